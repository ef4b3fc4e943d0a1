/*
 * Lists the soldiers with their guild ranks and tokens while GuildEnlistmentCollectionState is
 * current. The code here does no sorting or filtering: it dispatches events that ask for them, and
 * when the session raises soldierIdsSorted, RefreshAll reads the session's sorted ids and fills
 * one tile for each. RefreshAll also ties the countdown in the subtitle to the clock. Outside its
 * state the view hides, drops both bindings and puts the shared collection back to campaign mode
 * without a filter.
 */
#include "game/ui/guild-war/GuildEnlistmentCollectionView.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/helpers/ui/TimerHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/tabs/SwitchPanelWidget.h"
#include "game/ui/collection/SoldierFilterPopup.h"
#include "game/ui/guild-war/GuildEnlistmentCollectionTileWidget.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr int SORT_BY_RANK_SWITCH = 0;
constexpr int SORT_BY_NAME_SWITCH = 1;
constexpr int PORTRAIT_SUBASSET_INDEX = 1;

// Picks one sprite out of an asset by its position and names the default image as the fallback.
Ref<Sprite> LoadSubSprite(const std::string& path, int index)
{
    return GameAccessor::Assets().LoadSubassetByIndex<Sprite>(path, index,
                                                              AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

} // namespace

void GuildEnlistmentCollectionView::Describe(TypeBuilder<GuildEnlistmentCollectionView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("headerTitles", &Self::_headerTitles).Required();
    type.Field("sortingSwitchWidget", &Self::_sortingSwitchWidget).Required();
    type.Field("tilePool", &Self::_tilePool).Required();
    type.Field("filterButton", &Self::_filterButton).Required();
}

// The number appears when the filter hides something: 12 of 40 soldiers add "(12)" to the title,
// while 40 of 40 leave it plain.
std::string GuildEnlistmentCollectionView::FilterTitle(int shown, int all)
{
    std::string title = "FILTERS"_key.Get();
    if (shown != all) {
        title += fmt::format("({})", shown);
    }
    return title;
}

void GuildEnlistmentCollectionView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _constantsModel = GetModel<ConstantsConfigModel>();
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _guildModel = GetModel<GuildModel>();
    _timeModel = GetModel<TimeModel>();
    _dateModel = GetTesselModel<DateModel>(this);

    // The switches must be set up before CheckViewActivate at the end, which may select one of
    // them.
    _sortingSwitchWidget->InitSwitchs();
    // Replacing the rank's placeholder with nothing leaves the bare label for the switch.
    _sortingSwitchWidget->SetSwitch(SORT_BY_RANK_SWITCH,
                                    Unicode::ToUpper("SOLDIER_RANK"_key.Replace("{:SoldierRank}", "")),
                                    {this, &Self::OnSortByPowerButtonClick});
    _sortingSwitchWidget->SetSwitch(SORT_BY_NAME_SWITCH, {this, &Self::OnSortByNameButtonClick});

    _filterButton->InitButton();
    _filterButton->SetState(ButtonStateEnum::NORMAL,
                            {.callback = {this, &Self::OnFilterButtonClick}, .title = "FILTERS"_key.GetReadable(true)});
    _filterButton->ChangeState(ButtonStateEnum::NORMAL);

    _tilePool->Init();
    _headerTitles->SetHeader("GUILD_COLLECTION_TITLE"_key.GetReadable(), std::nullopt);
    RefreshSubTitle();

    // CheckViewActivate below settles this binding: it renews it when the collection is the
    // current state and drops it otherwise.
    _playerSessionModel->soldierIdsSorted.Bind({this, &Self::RefreshAll});
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // There may be no current state yet. The null pointer then counts as any other state, so the
    // view hides.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void GuildEnlistmentCollectionView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    // The models are fetched in OnCustomTesselReady, so the handles may still be empty here.
    if (_playerSessionModel) {
        _playerSessionModel->soldierIdsSorted.UnbindAll(this);
    }
    if (_timeModel) {
        _timeModel->clockTicked.UnbindAll(this);
    }
}

void GuildEnlistmentCollectionView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckViewActivate(&to);
}

/// In its state the collection is in the guild war's mode, sorted by guild rank; at every other change it goes back.
void GuildEnlistmentCollectionView::CheckViewActivate(const StateController* state)
{
    PlayerSessionModel& session = *_playerSessionModel;
    if (state && state->Is<GuildEnlistmentCollectionState>()) {
        _root->SetActive(true);
        // Keeps the selected switch in step with the sort by guild rank that is dispatched below.
        _sortingSwitchWidget->Switch(SORT_BY_RANK_SWITCH);
        // Unbinding first leaves a single binding, whether or not one was there. It is in place
        // before the events go out, so a sort that they set off reaches RefreshAll.
        session.soldierIdsSorted.Unbind({this, &Self::RefreshAll});
        session.soldierIdsSorted.Bind({this, &Self::RefreshAll});
        Dispatch(New<GameModeEvent>(GameModeEvent::UPDATE_SOLDIER_COLLECTION, GameMode::GUILD_PVP));
        Dispatch(New<SortPlayerSoldiersEvent>(SortPlayerSoldiersEvent::SORT_COLLECTION, SoldierSorting::GUILD_RANK));
        // Sends the filter that the session holds, so the collection opens with that one and not
        // with an empty filter.
        Dispatch(New<FilterPlayerSoldiersEvent>(FilterPlayerSoldiersEvent::FILTER_COLLECTION,
                                                session.soldierCollectionFilterLayerIds,
                                                session.soldierCollectionFilterLock));
        return;
    }
    // Reached at a change between any two other states too, not just on leaving the collection, so
    // each step here must bear being repeated.
    _root->SetActive(false);
    session.soldierIdsSorted.Unbind({this, &Self::RefreshAll});
    // RefreshAll binds this tick, not the branch above, but it has to end here or the hidden view
    // would go on counting.
    _timeModel->clockTicked.Unbind({this, &Self::RefreshSubTitle});
    ResetSoldierCollection();
}

// No layers and no lock mean an empty filter. The sort order is not sent back, so the collection
// keeps the last one asked for.
void GuildEnlistmentCollectionView::ResetSoldierCollection()
{
    Dispatch(New<GameModeEvent>(GameModeEvent::UPDATE_SOLDIER_COLLECTION, GameMode::CAMPAIGN));
    Dispatch(
        New<FilterPlayerSoldiersEvent>(FilterPlayerSoldiersEvent::FILTER_COLLECTION, std::vector<uint32_t>{}, false));
}

void GuildEnlistmentCollectionView::RefreshAll()
{
    // RefreshTiles dereferences the war without a test of its own, so it must not be called
    // without one.
    if (!_guildModel->OwnWar()) {
        return;
    }
    RefreshTiles();
    // This runs after every sort or filter, so the old binding is removed first; otherwise each
    // pass would add one more update per tick.
    _timeModel->clockTicked.Unbind({this, &Self::RefreshSubTitle});
    _timeModel->clockTicked.Bind({this, &Self::RefreshSubTitle});
    RefreshFilterButton();
}

// Fills tile i with the soldier at place i of the sorted ids, so a tile changes its soldier
// whenever the order changes.
void GuildEnlistmentCollectionView::RefreshTiles()
{
    const GuildPvpWarConfig& war = *_guildModel->OwnWar();
    const SoldiersConfigModel& soldiers = *_soldiersConfigModel;
    const float rankMax = _constantsModel->constantsById.At(ConstantsIdHelper::SOLDIER_RANK_MAX);
    const std::vector<uint32_t>& ids = _playerSessionModel->SortedSoldierIds();
    for (int index = 0; index < Count(ids); ++index) {
        const uint32_t soldierId = ids[index];
        const SoldierProgression& progression = *_playerProgressionModel->soldierIdToSoldierProgression.At(soldierId);
        const SoldierConfig& soldier = *soldiers.GetSoldierConfigById(soldierId);
        const TierConfig& tier = soldiers.tiersById.At(soldier.tierId);

        // A soldier that is absent from the war's counts has no tokens yet.
        const int tokens = war.shardCountBySoldierId.GetOr(soldierId, 0);
        const int cost = SoldierConfigHelper::GetGuildPvpNextRankTokenCost(soldiers, progression);
        // A guild rank of 0 stands for none so far, and the tile shows the rank at which the
        // soldier's tier starts: with a start rank of 3, rank 0 shows as 3 and rank 5 as 5. The
        // player's rank below goes by the unlock flag instead of the number.
        const int guildRank = progression.guildRank > 0 ? progression.guildRank : tier.startRank;
        const int playerRank = progression.ownUnlocked ? progression.ownRank : tier.startRank;

        // Asked before GetTile, after which the tile exists and can no longer be told from an old
        // one. Setup and binding then happen once per tile, so no unbinding is needed on reuse.
        const bool isNewTile = _tilePool->IsMissing(index);
        GuildEnlistmentCollectionTileWidget& tile = _tilePool->GetTile(index);
        if (isNewTile) {
            tile.InitTile();
            tile.onTileClicked.Bind({this, &Self::OnTileClicked});
        }

        // These two values are for a soldier at the highest rank: the maximum label and a full
        // gauge. Below that rank they are replaced.
        ReadableText tokenText = "LABEL_MAX"_key.GetReadable();
        float completion = 1;
        // Compares the stored guild rank, not the start rank put in its place for display. With a
        // maximum of 10, rank 9 still shows tokens and rank 10 shows the label.
        if (rankMax > static_cast<float>(progression.guildRank)) {
            tokenText = StringFormatHelper::GetFractionFormat(std::to_string(tokens), std::to_string(cost));
            // 15 tokens toward a cost of 60 fill a quarter of the gauge. A cost of 0 or less gives
            // an empty gauge and avoids dividing by zero; a negative one is also logged, as a sign
            // of missing data.
            completion = cost > 0 ? static_cast<float>(tokens) / static_cast<float>(cost) : 0;
            if (cost < 0) {
                LiveLogger::LogWarning(
                    fmt::format("Negative token cost. Is it missing in the soldier {} tier token GD data ?",
                                soldier.FullNameSystem()));
            }
        }
        const std::string& factionIcon = soldiers.GetSoldierFaction(soldierId).icon;
        // As in the player's own collection, the second name is the small one above.
        tile.SetSoldierTile(soldierId, progression.IsGuildUnlocked(), progression.ownUnlocked, soldier.SecondName(),
                            soldier.FirstName(), tokenText, guildRank, playerRank, completion,
                            LoadSubSprite(soldier.portrait, PORTRAIT_SUBASSET_INDEX),
                            AssetBundlesHelper::LoadSpriteOrFallback(factionIcon));
    }
    _tilePool->EndOfRefresh(Count(ids));
}

/// Until the battles the countdown is to them, then to the war's end. Once the battles have begun while the war is
/// still enlisting, the guild missed its matchmaking, and the player goes back to the guild's hub.
void GuildEnlistmentCollectionView::RefreshSubTitle()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    if (!war) {
        return;
    }
    const DateTime now = _dateModel->GetCurrentServerUtcDateTime();
    const std::optional<DateTime> battle = DateTime::TryParse(war->battleDate);
    const std::optional<DateTime> end = DateTime::TryParse(war->endDate);
    // The matchmaking date remains the target when the battle or the end date does not parse.
    std::optional<DateTime> target = DateTime::TryParse(war->matchmakingDate);
    LocalizationKey text = "GUILD_COLLECTION_SUBTITLE"_key;
    if (battle && end && now < *battle) {
        target = battle;
    } else if (battle && end) {
        // The method goes on after the state change, so the subtitle is still set to the time
        // until the war's end.
        if (war->state == GuildPvpState::ENLISTMENT) {
            StateMachine().ChangeState<GuildHUBState>();
        }
        target = end;
        text = "GUILD_WAR_MAP_TITLE"_key;
    }
    // Without a target the countdown shows 0. The cast drops the fraction, so 90.8 seconds show as
    // 90, and a target that has passed gives a negative number.
    const int seconds = target ? static_cast<int>((*target - now).TotalSeconds()) : 0;
    _headerTitles->SetSubTitle(
        text.ToUpperReplace(LocalizationHelper::TIMER, StringFormatHelper::SecondToTime(seconds)));
    // Uses the same seconds as the text, so the colour turns at the very tick that shows the
    // matching time.
    RefreshSubTitleColor(seconds);
}

void GuildEnlistmentCollectionView::RefreshSubTitleColor(int remainingTime)
{
    _headerTitles->SetSubTitleColor(TimerHelper::IsTimerEnding(remainingTime) ? CustomColorHelper::ALERT_RED
                                                                              : CustomColorHelper::PUR_WHITE);
}

// The sorted ids are those left after filtering, so comparing their number with all soldiers tells
// whether the filter hides any.
void GuildEnlistmentCollectionView::RefreshFilterButton()
{
    PlayerSessionModel& session = *_playerSessionModel;
    const std::string title = FilterTitle(Count(session.SortedSoldierIds()), Count(session.allSoldiers));
    // Title and callback are handed over together, so the callback is given again although just
    // the title changes.
    _filterButton->SetState(ButtonStateEnum::NORMAL,
                            {.callback = {this, &Self::OnFilterButtonClick}, .title = Unicode::ToUpper(title)});
    _filterButton->ChangeState(ButtonStateEnum::NORMAL);
}

// Sorts by guild rank, not by a power value. The tiles are not touched here; they follow when the
// session reports the new order.
void GuildEnlistmentCollectionView::OnSortByPowerButtonClick(int)
{
    Dispatch(New<SortPlayerSoldiersEvent>(SortPlayerSoldiersEvent::SORT_COLLECTION, SoldierSorting::GUILD_RANK));
}

void GuildEnlistmentCollectionView::OnSortByNameButtonClick(int)
{
    Dispatch(New<SortPlayerSoldiersEvent>(SortPlayerSoldiersEvent::SORT_COLLECTION, SoldierSorting::NAME));
}

void GuildEnlistmentCollectionView::OnFilterButtonClick(int)
{
    SoldierFilterPopup::Open();
}

/// A tap opens the soldier's sheet, as in the player's own collection.
void GuildEnlistmentCollectionView::OnTileClicked(uint32_t soldierID)
{
    // The soldier is selected before the sheet's state starts, and the state's context carries the
    // same id.
    Dispatch(New<SoldierEvent>(SoldierEvent::SELECT_SOLDIER, soldierID));
    StateMachine().ChangeState<SoldierSheetState>(New<SoldierSheetStateContext>(soldierID));
}

} // namespace Halberd
