/*
 * Drives the solo PvP hub: it shows or hides the screen as the application state changes, asks for
 * leaderboard data, and draws its widgets from the models. After the first frame SetUp subscribes
 * to state changes and passes the current state to CheckViewActivate, which binds the model
 * listeners, starts the loads and asks for a redraw. Model signals then come back through
 * TryRefreshAll, with RefreshAll doing the drawing. The Refresh methods read the models afresh, so
 * they can run repeatedly and for different signals. The leaderboard buttons write the wanted
 * board's code to the shared session model before they open a popup.
 */
#include "game/ui/pvp/PvpHubView.h"

#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "base/time/DateTime.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/states/StateMachine.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/kinds/UnlockableType.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootReward.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/BuyContext.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/BuyEvent.h"
#include "game/flow/events/PvpEvents.h"
#include "game/flow/header/HeaderCommands.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_BasicPriceButton.h"
#include "game/kit/toolkit/buttons/standard/HB_LoadingButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/ui/gacha/GachaLinkWidget.h"
#include "game/ui/profile/PlayerPortraitWidget.h"
#include "game/ui/pvp/PvpHubLeaderboardWidgets.h"
#include "game/ui/pvp/PvpHubSeasonProgressLine.h"
#include "game/ui/pvp/PvpHubWidgets.h"
#include "game/ui/results/chapters/MilestoneRewardsPopup.h"

namespace Halberd {

namespace {

using ItemIdHelper::ARENA_ENERGY;

// Shared by the three methods that open a leaderboard popup, so they are all measured under one
// name.
constexpr char LEADERBOARD_MEASURE[] = "LEADERBOARD";
constexpr char BONUS_MISSION_ICON[] = "UI/DailyActivities/DailyObjectivesIcon04";
constexpr char PVP_GACHA_CURRENCY_ICON[] = "UI/CurrencyIcons/CurrencyIconGachaPvp";
constexpr char ARENA_GACHA_ICON[] = "UI/Store/StoreIcons/StoreIconBoxTier2_Arena";
constexpr float FLOATING_TEXT_SECONDS = 1;

} // namespace

// seasonObjectives and gachaLinkWidget are the two fields not marked Required, which is why
// RefreshBonusPointsObjectives checks the list's size and SetUp and RefreshGacha check the widget
// for null. A field that loses Required needs the same guards where it is used.
void PvpHubView::Describe(TypeBuilder<PvpHubView>& type)
{
    type.Field("contentRoot", &Self::_contentRoot).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("ordinaryBox", &Self::_ordinaryBox).Required();
    type.Field("seasonObjectives", &Self::_seasonObjectives);
    type.Field("buttonLeaderboards", &Self::_buttonLeaderboards).Required();
    type.Field("buttonSeason", &Self::_buttonSeason).Required();
    type.Field("buttonDeploy", &Self::_buttonDeploy).Required();
    type.Field("leaderboardPosition", &Self::_leaderboardPosition).Required();
    type.Field("progressLine", &Self::_progressLine).Required();
    type.Field("background", &Self::_background).Required();
    type.Field("backgroundObject", &Self::_backgroundObject).Required();
    type.Field("playerPortrait", &Self::_playerPortrait).Required();
    type.Field("gachaLinkWidget", &Self::_gachaLinkWidget);
}

// A running request wins over validity, so a board that is valid from an earlier answer still
// gives LOADING while it is asked for again.
ButtonStateEnum PvpHubView::GetLeaderboardButtonState(const SoloPvpLeaderboard& leaderboard)
{
    if (leaderboard.tracker.IsRequestsInProgress()) {
        return ButtonStateEnum::LOADING;
    }
    return leaderboard.isValid ? ButtonStateEnum::NORMAL : ButtonStateEnum::LOCK;
}

void PvpHubView::OnCreate()
{
    Super::OnCreate();
    _root->SetActive(true);
    Initialize();
}

// The handles are filled before SetUp is started, because SetUp and the methods it leads to use
// them without fetching them. _pvpModel, timeModel and the other handles used but not fetched here
// are inherited.
void PvpHubView::Initialize()
{
    Super::Initialize();
    itemsModel = GetModel<ItemsConfigModel>();
    gearsConfigModel = GetModel<GearsConfigModel>();
    constantModel = GetModel<ConstantsConfigModel>();
    playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    storeModel = GetTesselModel<StoreModel>(this);
    stateProxyService = GetTesselService<ApplicationStateProxyService>();
    kPITrackingService = GetTesselService<KPITrackingService>();
    StartRoutine(SetUp());
}

// Runs as a routine and does its work only after the end of the frame. Until then the view is not
// subscribed to state changes and has not judged the current state.
Task<> PvpHubView::SetUp()
{
    co_await EndOfFrame();
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    if (_gachaLinkWidget) {
        _gachaLinkWidget->Initialize(*storeModel, *playerSessionModel, *_playerProgressionModel, *stateProxyService);
    } else {
        LiveLogger::LogError("No gacha widget for the guild hub view.");
    }
    _buttonDeploy->InitButton();
    _buttonDeploy->RefreshTitle("FIGHT"_key.GetReadable(true));
    _buttonLeaderboards->InitButton();
    // NORMAL and LOCK share one callback, and ShowLeaderboard tells them apart by the state it is
    // given. Only the callbacks are registered here; RefreshLeaderboardButton picks the state,
    // since that depends on the board's requests.
    _buttonLeaderboards->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::ShowLeaderboard}});
    _buttonLeaderboards->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::ShowLeaderboard}});
    _buttonSeason->InitButton();
    _buttonSeason->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OpenSeasonLeaderboard}});
    _buttonSeason->ChangeState(ButtonStateEnum::NORMAL);
    // The subscription reports only later changes, so the state that is already current has to be
    // checked by hand. Without this call a hub entered before SetUp ran would stay without data
    // until the next change of state.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void PvpHubView::OnDestroy()
{
    Super::OnDestroy();
    // The state machine and the models hold callbacks bound to this object, so both sets have to
    // go before it does.
    StateMachine().onStateChanged.RemoveAll(this);
    UnbindListeners();
    if (_background) {
        _background->SetSprite(nullptr);
    }
}

// Either model that is not READY keeps the hub loading, since the gacha link and the key count
// need the store as well as the season data.
bool PvpHubView::IsLoading() const
{
    return _pvpModel->State() != Tessel::ModelState::READY || storeModel->State() != Tessel::ModelState::READY;
}

// Dereferences currentRank, so a rank must be set before this is called. The code changes when the
// player moves to another rank.
std::string PvpHubView::GetLeaderboardCode() const
{
    return _pvpModel->currentRank->leaderboardCode;
}

std::string PvpHubView::EliteCode() const
{
    const Ref<PvpRank> elite = _pvpModel->EliteRank();
    return elite ? elite->leaderboardCode : std::string();
}

void PvpHubView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckViewActivate(&to);
}

// Handles both entering and leaving the screen; a null state counts as leaving. On entry the order
// matters: the battle context is switched to PVP first, the listeners are bound before Load so
// that an early answer is not missed, and the root is made active last.
void PvpHubView::CheckViewActivate(const StateController* state)
{
    if (!state || !state->Is<SoloPVPMainState>()) {
        SetIsVisible(false);
        _root->SetActive(false);
        UnbindListeners();
        _progressLine->keepScrollingProgress = false;
        return;
    }
    Execute(UpdateBattleContextCommand{.updatedContext = New<BattleContext>(GameMode::PVP, 0)});
    SetIsVisible(true);
    // The content stays hidden until RefreshAll has filled it and switches it on as its last step,
    // so values from an earlier visit are not shown.
    _contentRoot->SetActive(false);
    BindListeners();
    Load();
    TryRefreshAll();
    _root->SetActive(true);
}

void PvpHubView::BindListeners()
{
    _pvpModel->infoUpdated.Bind({this, &Self::OnInfoUpdated});
    storeModel->stateChanged.Bind({this, &Self::OnStoreStateChanged});
    // Drops this view's earlier clock handlers first, so that RefreshTimer runs once per tick even
    // if the view was bound already.
    timeModel->clockTicked.UnbindAll(this);
    timeModel->clockTicked.Bind({this, &Self::RefreshTimer});
    _playerProgressionModel->itemStock.itemQuantitiesChanged.Bind({this, &Self::OnItemQuantityChanged});
    _pvpModel->leaderboardPlaceUpdated.Bind({this, &Self::RefreshLeaderboardPosition});
    _pvpModel->milestoneCollectedSignal.Bind({this, [this] { TryRefreshAll(); }});
    _pvpModel->topPlayersUpdated.Bind({this, [this] { TryRefreshAll(); }});
}

// Runs on each change to another state as well as on destruction, so it can meet handles that are
// not set and signals that are not bound. A signal added to BindListeners needs its counterpart
// here.
void PvpHubView::UnbindListeners()
{
    if (_pvpModel) {
        _pvpModel->infoUpdated.UnbindAll(this);
        _pvpModel->leaderboardPlaceUpdated.UnbindAll(this);
        _pvpModel->milestoneCollectedSignal.UnbindAll(this);
        _pvpModel->topPlayersUpdated.UnbindAll(this);
    }
    if (storeModel) {
        storeModel->stateChanged.UnbindAll(this);
    }
    if (timeModel) {
        timeModel->clockTicked.UnbindAll(this);
    }
    if (_playerProgressionModel) {
        _playerProgressionModel->itemStock.itemQuantitiesChanged.UnbindAll(this);
    }
}

// Redraws only once neither model is loading. If the season data is READY before the store, this
// signal merely keeps the loading display on; the store's own change to READY then arrives through
// OnStoreStateChanged and brings the redraw.
void PvpHubView::OnInfoUpdated(bool hasBeenResync)
{
    _uiModel->SetInGameLoadingDisplayed(IsLoading());
    if (!IsLoading() && hasBeenResync) {
        TryRefreshAll();
    }
}

void PvpHubView::OnStoreStateChanged(Tessel::ModelState)
{
    OnInfoUpdated(true);
}

// Neither the item nor the amount is looked at: the deploy button depends on the energy owned and
// the bonus mission on the keys owned, so a change of stock asks for a full redraw.
void PvpHubView::OnItemQuantityChanged(uint32_t, int)
{
    TryRefreshAll();
}

// Loading

void PvpHubView::Load()
{
    // An elite player's own board is the elite board, so the requests below already cover it and
    // only the top three are added here. For other players the elite board is loaded separately,
    // because the end of the progress line shows it.
    if (_pvpModel->currentRank == _pvpModel->EliteRank()) {
        LoadTop3ElitePlayers();
    } else {
        LoadEliteData();
    }
    LoadStats();
    LoadTopOrAround(false);
    // Comes after the requests, since the button's state depends on whether the board's tracker
    // has requests in progress.
    RefreshLeaderboardButton();
}

void PvpHubView::LoadEliteData()
{
    LoadStats(EliteCode());
    LoadTop3ElitePlayers();
    LoadTopPlayers(EliteCode(), false);
    // Redraws the line right after the requests, so the elite board at its end can show that it is
    // loading.
    RefreshProgressLine();
    RefreshLeaderboardPosition();
}

void PvpHubView::LoadTop3ElitePlayers()
{
    DispatchTessel(this, GetLeaderboardEvent::CreateTopFirstRank(LeaderboardTypeEnum::PLAYER, EliteCode()));
}

ButtonStateEnum PvpHubView::GetEliteLeaderboardButtonState()
{
    return GetLeaderboardButtonState(_soloPvpLeaderboardModel->GetLeaderboard(EliteCode()));
}

// Ties the gacha currency in the header to SoloPVPMainState. Without sale data nothing is added,
// and TryRefreshAll still goes on with the redraw.
void PvpHubView::TryAddCurrencyToHeader()
{
    if (!_pvpModel->gachaSaleRewardInfos) {
        LiveLogger::LogError("Invalid arena season data. It doesn't contain gacha sale info");
        return;
    }
    Dispatch(AddCurrencyToHeaderCommand{.state = &TypeOf<SoloPVPMainState>(),
                                        .currencyIds = {_pvpModel->gachaSaleRewardInfos->currencyType}});
}

void PvpHubView::TryRefreshAll()
{
    TryAddCurrencyToHeader();
    Super::TryRefreshAll();
}

// Drawing

void PvpHubView::RefreshAll()
{
    RefreshTitle();
    RefreshBackground();
    RefreshProgressLine();
    RefreshGacha();
    RefreshBonusPointsObjectives();
    RefreshLeaderboardButton();
    RefreshLeaderboardPosition();
    RefreshPlayerPortrait();
    RefreshBonusMission();
    RefreshDeployButton();
    _contentRoot->SetActive(true);
}

void PvpHubView::RefreshGacha()
{
    Ref<StoreOffer> offer;
    if (!_pvpModel->gachaSaleRewardInfos) {
        LiveLogger::LogWarning("The pvp gacha reference is not set or doesn't exist in the storeModel");
    } else {
        offer = storeModel->FindOfferByReference(_pvpModel->gachaSaleRewardInfos->reference);
    }
    if (!_gachaLinkWidget) {
        return;
    }
    // The validity check must stay first: offer is null when there is no sale data, and endDate is
    // read only after IsOfferDataValid has accepted the offer. A refused or ended offer hides the
    // link, so an earlier one does not stay on screen.
    if (!storeModel->IsOfferDataValid(offer.Get()) || IsGachaExpired(offer->endDate)) {
        _gachaLinkWidget->Owner().SetActive(false);
        return;
    }
    _gachaLinkWidget->Owner().SetActive(true);
    _gachaLinkWidget->SetOffer(offer, AssetBundlesHelper::LoadSpriteOrFallback(ARENA_GACHA_ICON), nullptr, false);
    _gachaLinkWidget->SetGachaText("ARENA_HUB_STORE_LINK_HEADER"_key.Get());
}

bool PvpHubView::IsGachaExpired(const std::string& date) const
{
    if (date.empty()) {
        return true;
    }
    // The end moment itself counts as expired. With an end at 12:00:00, a server time of 11:59:59
    // leaves 1 second and the offer is open, while 12:00:00 gives 0 and it is closed.
    return (DateTime::Parse(date) - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds() <= 0;
}

void PvpHubView::RefreshTitle()
{
    // The quantity placeholder is emptied before the text is upper-cased; the other way round it
    // would become {:QUANTITY} and no longer match.
    _title->SetHeader(Unicode::ToUpper("PVP_TITLE"_key.Replace("{:Quantity}", "")));
}

void PvpHubView::RefreshBackground()
{
    const std::string& path = _pvpModel->screenBackground;
    _background->SetSprite(path.empty() ? nullptr : AssetBundlesHelper::LoadSpriteOrFallback(path));
    // Follows the sprite that was set, so an empty path hides the object too instead of leaving an
    // image without a picture.
    _backgroundObject->SetActive(_background->GetSprite() != nullptr);
}

// Represents a season reward by the first entry of its list; further entries do not affect the
// icon. An empty list gives the fallback image silently, while an item that cannot be found gives
// it with a logged error.
std::string PvpHubView::RewardIconPath(const PvpRank& rank)
{
    const std::vector<Ref<LootReward>>& rewards = GetRewards(rank.seasonReward);
    if (rewards.empty()) {
        return DEFAULT_FALLBACK_IMAGE_PATH;
    }
    const uint32_t itemId = rewards.front()->itemId;
    const Ref<ItemConfig> item = ItemHelper::GetItem(itemId, *itemsModel, *gearsConfigModel);
    if (!item) {
        LiveLogger::LogError(fmt::format("Missing item {0} for Pvp hub season rewards.", itemId));
        return DEFAULT_FALLBACK_IMAGE_PATH;
    }
    return item->iconPath;
}

// Rebuilds the whole line on each call: a node for each rank, a stretch between neighbours, and
// the elite board at the end. With no ranks it returns before Clear and leaves the line as it was.
void PvpHubView::RefreshProgressLine()
{
    const PvpModel& pvp = *_pvpModel;
    const std::vector<Ref<PvpRank>>& ranks = pvp.ranks;
    if (ranks.empty()) {
        return;
    }
    PvpHubSeasonProgressLine& line = *_progressLine;
    const int points = pvp.rankingPoints;
    // Has to come before Clear, while the line still holds the previous drawing.
    line.TryStoreScrollingParameters();
    line.Clear();
    line.isPlayerElite = pvp.currentRank == pvp.EliteRank();
    // Index of the player's rank, up to which the nodes count as reached. With three ranks and the
    // player in the second it is 1, so the first two are reached and the second is marked as the
    // last reached. A rank that is not in the list gives ranks.size().
    const int current = static_cast<int>(std::ranges::find(ranks, pvp.currentRank) - ranks.begin());
    const PvpHubProgressNodeData::ClaimCallback claim = {this, &Self::GoToMilestoneRewardPopup};
    const auto isCollected = [&](const PvpRank& rank) {
        return std::ranges::find(pvp.milestonesCollected, rank.milestoneReward) != pvp.milestonesCollected.end();
    };

    // The first rank stands outside the loop because no stretch leads to it. It is created as
    // reached, and a milestoneReward of 0 counts as claimed, since there is nothing to collect.
    const PvpRank& first = *ranks.front();
    const bool firstClaimed = first.milestoneReward == 0 || isCollected(first);
    PvpHubProgressNodeWidget& firstNode =
        line.AddNode(PvpHubProgressNodeData::CreateReached(ranks.front(), 0, firstClaimed, current == 0, claim));
    firstNode.Root().Owner().SetName("Node" + first.name);
    ProgressLine::ConnectableBehaviour* focus = &firstNode;
    // Tells the next stretch whether the rank before it already lies at or above the player's
    // points. With ranks at 0, 100 and 200 and a player at 100 points, it is false for the stretch
    // to 100 and true for the stretch to 200.
    bool full = first.points >= points;

    for (int index = 1; index < std::ssize(ranks); ++index) {
        const PvpRank& previous = *ranks[index - 1];
        const PvpRank& rank = *ranks[index];
        // A non-null result is taken as the player's position on the stretch and takes the focus
        // from the rank nodes before it.
        if (PvpHubProgressNodeWidget* position = line.AddStretch(previous.points, rank.points, points, full)) {
            focus = position;
        }
        PvpHubProgressNodeData data{.rank = ranks[index],
                                    .reached = current >= index,
                                    .claimed = isCollected(rank),
                                    .index = index,
                                    .lastReached = index == current,
                                    .claimCallback = claim,
                                    .rewardIcon = RewardIconPath(rank)};
        PvpHubProgressNodeWidget& node = line.AddNode(data);
        node.Root().Owner().SetName("Node" + rank.name);
        full = rank.points >= points;
        // Reached ranks take the focus in turn. With current at 1 and a position node on the
        // stretch after it, the focus ends on that node; without one it stays on the node of rank
        // 1.
        if (index <= current) {
            focus = &node;
        }
    }

    const SoloPvpLeaderboard& elite = _soloPvpLeaderboardModel->GetLeaderboard(EliteCode());
    line.AddLeaderboard({.data = &pvp.Lb(),
                         .ranks = ranks,
                         .eliteLeaderboardClicked = {this, &Self::OpenEliteLeaderboard},
                         .isLeaderboardValid = elite.isValid,
                         .invalidLeaderboardFloadingText = "FLOATING_GENERIC_FORBIDDEN"_key.Get(),
                         .buttonState = static_cast<int>(GetEliteLeaderboardButtonState()),
                         .isTopElitePlayersLoading = elite.tracker.IsRequestsInProgress()});
    line.focusedObject = focus;
}

void PvpHubView::RefreshBonusPointsObjectives()
{
    const PvpModel& pvp = *_pvpModel;
    const Ref<Sprite> pointsIcon = GetCommonSprite(PathHelper::POINTS_ICON_PATH);
    // Objectives are matched to widgets by position, the win streak first and the daily win
    // second, and one without a widget is skipped.
    if (_seasonObjectives.size() >= 1) {
        const int capacity =
            static_cast<int>(constantModel->constantsById.At(ConstantsIdHelper::SPVP_WINS_TO_ACTIVATE_WINSTREAK));
        // A running streak counts as full whatever currentWinsInARow says: with a capacity of 3 it
        // passes 3 of 3, which makes Populate show the description in place of the numbers.
        // completed stays false, so the row is highlighted, not greyed out. winStreak is the flag,
        // while winningStreak is the multiplier shown.
        const int done = pvp.winStreak ? capacity : pvp.currentWinsInARow;
        _seasonObjectives[0]->Populate("OBJECTIVE_PVP_WIN_STREAK"_key.ToUpper(),
                                       "PVP_HUB_OBJECTIVE_ACTIVE_UNTIL_DEATH"_key.Get(), done, capacity,
                                       pvp.winningStreak, false, pointsIcon);
    }
    if (_seasonObjectives.size() >= 2) {
        const bool completed = pvp.firstDailyWin;
        _seasonObjectives[1]->Populate("OBJECTIVE_PVP_FIRST_WIN"_key.ToUpper(), "COMPLETED"_key.Get(),
                                       completed ? 1 : 0, 1, pvp.firstWinOfTheDay, completed, pointsIcon);
    }
}

void PvpHubView::RefreshLeaderboardButton()
{
    _buttonLeaderboards->ChangeState(GetLeaderboardButtonState(GetLeaderboard()));
}

void PvpHubView::RefreshLeaderboardPosition()
{
    // Place 0 stands for a player without a rank; place 5 is shown as #5.
    const int place = _pvpModel->LeaderboardPlace();
    _leaderboardPosition->SetHeader(place == 0 ? "NO_RANK"_key.GetReadable(true)
                                               : ReadableText(fmt::format(LEADERBOARD_POSITION_FORMAT, place)));
}

// The border and the icon are worked out from the ranking points and the rank list, not from
// currentRank.
void PvpHubView::RefreshPlayerPortrait()
{
    const PvpModel& pvp = *_pvpModel;
    const PlayerProgressionModel& player = *_playerProgressionModel;
    _playerPortrait->SetPlayerPortrait(
        player.id, PortraitHelper::LoadPortrait(player.portrait),
        GetCommonSprite(PvpHelper::GetRankBorderPathFromRankingPoints(pvp.rankingPoints, pvp.ranks, GameMode::PVP)),
        GetCommonSprite(
            PvpHelper::GetRankIconPathFromRankingPoints(pvp.rankingPoints, pvp.ranks, GameMode::PVP, false)),
        player.playerLevel, 0, true);
}

void PvpHubView::RefreshBonusMission()
{
    const PvpModel& pvp = *_pvpModel;
    PvpHubOrdinaryBoxItemProgressWidget& item = _ordinaryBox->Item(0);
    const Ref<Sprite> icon = AssetBundlesHelper::LoadSpriteOrFallback(BONUS_MISSION_ICON);
    const Ref<Sprite> currencyIcon = AssetBundlesHelper::LoadSpriteOrFallback(PVP_GACHA_CURRENCY_ICON);
    // Without valid daily data the row is still shown, but inactive and with a text saying so. The
    // return keeps the code below from reading the mission.
    if (!pvp.IsDailyChallengeDataValid()) {
        item.Populate(icon, "", "GENERIC_NOT_AVAILABLE"_key.ToUpper(), 0, 0, 0, false, currencyIcon);
        item.Show();
        return;
    }
    const PvpBonusMission& challenge = pvp.dailyChallenge;
    const std::vector<Ref<LootReward>>& rewards = GetRewards(challenge.rewardReference);
    const int multiplier = rewards.empty() ? 0 : rewards.front()->minQuantity;
    // Stays 0 without sale data or a matching offer, so the cap then does not count as reached as
    // long as maxKeys is above 0.
    int keys = 0;
    if (pvp.gachaSaleRewardInfos) {
        if (const Ref<StoreOffer> offer = storeModel->FindOfferByReference(pvp.gachaSaleRewardInfos->reference)) {
            keys = _playerProgressionModel->GetItemQuantity(offer->currencyType);
        }
    }
    const int maxKeys = static_cast<int>(constantModel->constantsById.At(ConstantsIdHelper::SPVP_GACHA_ATTEMPT_MAX));
    // The row is active only below the cap. With a cap of 10, a player with 9 keys sees the
    // progress, while 10 keys grey the row out and put the cap text in place of the numbers.
    item.Populate(icon, Localization::Get(challenge.descriptionKey), "KEY_CAP_REACHED"_key.Get(),
                  challenge.currentQuantity, challenge.quantity, multiplier, keys < maxKeys, currencyIcon);
    item.Show();
}

bool PvpHubView::IsPvpUnlocked() const
{
    return _playerProgressionModel->HasPlayerUnlockable(UnlockableType::PVP);
}

bool PvpHubView::CanDeploy() const
{
    return IsPvpUnlocked() && _playerProgressionModel->CanAfford(ARENA_ENERGY, _pvpModel->energy);
}

void PvpHubView::RefreshDeployButton()
{
    HB_BasicPriceButton& button = *_buttonDeploy;
    const Ref<ItemConfig> energy = ItemHelper::GetItem(ARENA_ENERGY, *itemsModel, *gearsConfigModel);
    button.RefreshCurrency(energy ? GetCommonSprite(energy->iconPath) : nullptr, _pvpModel->energy);
    // Removes the state set by the last redraw, so the button holds only the one chosen below with
    // its callback.
    button.ClearStates();
    if (CanDeploy()) {
        button.SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::Deploy}});
        button.ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    } else {
        button.SetState(ButtonStateEnum::LOCK_NOT_ENOUGH, {.callback = {this, &Self::ShowNotEnoughEnergyFloatingText}});
        button.ChangeState(ButtonStateEnum::LOCK_NOT_ENOUGH);
    }
    button.RefreshTitle("FIGHT"_key.GetReadable(true));
}

// Runs on each clock tick while the hub is shown. At exactly 0 seconds nothing is asked for; below
// 0 each tick asks for the season info until a later endDate is in the model, and the subtitle
// stays at zero time meanwhile.
void PvpHubView::RefreshTimer()
{
    const int seconds =
        static_cast<int>((_pvpModel->endDate - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
    if (seconds < 0) {
        DispatchTessel(this, New<PvpEvent>(PvpEvent::PVP_GET_INFO));
    }
    _title->SetSubTitle(
        "PVP_SUBTITLE"_key.ToUpperReplace("{:Timer}", StringFormatHelper::SecondToTime(std::max(seconds, 0))));
}

// Actions

void PvpHubView::ShowLeaderboard(int state)
{
    if (state == static_cast<int>(ButtonStateEnum::NORMAL)) {
        kPITrackingService->StartMeasuring(LEADERBOARD_MEASURE);
        // Set before the popup is opened, so the code is already in the shared session model when
        // the popup needs it. The measure starts earlier still and so includes the opening.
        playerSessionModel->targetLeaderboardCode = GetLeaderboardCode();
        MissingScreenGuard::TryOpenPopup("SoloPvpRankLeaderboardPopup");
    } else if (state == static_cast<int>(ButtonStateEnum::LOCK)) {
        Dispatch(DisplayFloatingTextCommand{.transform = &_buttonLeaderboards->Owner(),
                                            .text = "FLOATING_GENERIC_FORBIDDEN"_key.GetReadable(),
                                            .duration = FLOATING_TEXT_SECONDS});
    }
}

void PvpHubView::OpenEliteLeaderboard(int)
{
    kPITrackingService->StartMeasuring(LEADERBOARD_MEASURE);
    playerSessionModel->targetLeaderboardCode = EliteCode();
    MissingScreenGuard::TryOpenPopup("SoloPvpEliteLeaderboardPopup");
}

// Targets the same elite board as OpenEliteLeaderboard, but opens a different popup.
void PvpHubView::OpenSeasonLeaderboard(int)
{
    kPITrackingService->StartMeasuring(LEADERBOARD_MEASURE);
    playerSessionModel->targetLeaderboardCode = EliteCode();
    MissingScreenGuard::TryOpenPopup("PvpLeaderboardPopup");
}

// The nodes of the line share this callback, and the rank passed in does not affect what is
// opened.
void PvpHubView::GoToMilestoneRewardPopup(PvpRank&)
{
    MilestoneRewardsPopup::Open();
}

void PvpHubView::Deploy(int)
{
    Dispatch(OpenTeamDeploymentScreenCommand{.mode = GameMode::PVP});
}

// Sends the cost and the amount owned as a buy event instead of displaying the text itself; the
// message carries the deploy button as its place on screen.
void PvpHubView::ShowNotEnoughEnergyFloatingText(int)
{
    const Price cost{ARENA_ENERGY, _pvpModel->energy};
    const BuyMessage message{&_buttonDeploy->Owner(), "FLOATING_NOT_ENOUGH_ITEMS"_key.Get()};
    DispatchTessel(this, New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT,
                                       New<DefaultBuyContext>(
                                           cost, _playerProgressionModel->GetItemQuantity(ARENA_ENERGY), message)));
}

} // namespace Halberd
