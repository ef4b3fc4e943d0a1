/*
 * Fills a season panel from the guild model and keeps it current through events.
 * OnCustomTesselReady fetches the models, then InitializationComplete binds the handlers, sets up
 * the two buttons and runs a first full refresh. After that, a guild update redraws the whole
 * panel, PvP info and realtime messages redraw the rewards, rank line and board place, and the
 * clock rewrites the countdown. The refresh methods share no state beyond the models, and most of
 * them return early and leave the old display in place when their data is absent.
 */
#include "game/ui/guild-war/SeasonView.h"

#include "base/time/DateTime.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_LoadingButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/ui/guild-war/WarRequirementWidget.h"
#include "game/ui/guild/GuildGatchaWidget.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/leaderboards/GuildSeasonLeaderboardPopup.h"
#include "game/ui/pvp/PvpHubSeasonProgressLine.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// ShowLeaderboard starts a measure under this name right before it opens the popup, so the opening
// itself falls within the measured time.
constexpr char LEADERBOARD_MEASURE[] = "LEADERBOARD";
constexpr float FLOATING_TEXT_SECONDS = 1;
/// Reward tiles show the quantity and count as found.
constexpr int REWARD_TILE_MASK = 5;

} // namespace

// The requirement and the gatcha widget are optional, and the code tests both before use. The
// widgets marked Required are used without a test, so dropping that mark from one means adding a
// null check where it is used.
void SeasonView::Describe(TypeBuilder<SeasonView>& type)
{
    type.Field("seasonDetails", &Self::_seasonDetails).Required();
    type.Field("requirement", &Self::_requirement);
    type.Field("backgroundSolider", &Self::_backgroundSolider).Required();
    type.Field("itemPoolWidget", &Self::_itemPoolWidget).Required();
    type.Field("progressLine", &Self::_progressLine).Required();
    type.Field("diamondLeaderboard", &Self::_diamondLeaderboard).Required();
    type.Field("diamondLeaderboardHeading", &Self::_diamondLeaderboardHeading).Required();
    type.Field("diamondLeaderboardSubHeading", &Self::_diamondLeaderboardSubHeading).Required();
    type.Field("diamondLeaderboardButton", &Self::_diamondLeaderboardButton).Required();
    type.Field("pointIcon", &Self::_pointIcon).Required();
    type.Field("seasonRewardsButton", &Self::_seasonRewardsButton).Required();
    type.Field("guildGatchaWidget", &Self::_guildGatchaWidget);
    type.Field("forceHidden", &Self::_forceHidden);
}

// The models have to be fetched before InitializationComplete, which binds to two of them and
// refreshes from the others at once.
void SeasonView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _guildModel = GetModel<GuildModel>();
    _timeModel = GetModel<TimeModel>();
    _lootTableModel = GetModel<LootTablesConfigModel>();
    _itemsModel = GetModel<ItemsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _kPITrackingService = GetTesselService<KPITrackingService>();
    _itemPoolWidget->Init(false, true, false);
    // The icon comes from a fixed path, so it is set once here and left out of the refresh
    // methods.
    _pointIcon->SetSprite(AssetBundlesHelper::LoadSpriteOrFallback(PathHelper::POINTS_ICON_PATH));
    InitializationComplete();
}

// This touches no model, so it does not matter whether the view is enabled before or after
// OnCustomTesselReady has fetched them.
void SeasonView::OnEnable()
{
    Super::OnEnable();
    if (_guildGatchaWidget) {
        _guildGatchaWidget->Refresh(_forceHidden);
    }
}

// Releases what InitializationComplete bound, so the models do not call into a destroyed view. The
// null checks cover a view that is destroyed before OnCustomTesselReady has set the handles. A
// handler bound to a further event needs its release here too.
void SeasonView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_guildModel) {
        _guildModel->ownGuildUpdated.UnbindAll(this);
        _guildModel->guildPvpInfoUpdated.UnbindAll(this);
        _guildModel->realTimeMessageReceived.UnbindAll(this);
    }
    if (_timeModel) {
        _timeModel->clockTicked.UnbindAll(this);
    }
}

void SeasonView::InitializationComplete()
{
    _guildModel->ownGuildUpdated.Bind({this, &Self::RefreshAll});
    _guildModel->guildPvpInfoUpdated.Bind({this, &Self::RefreshPVP});
    _guildModel->realTimeMessageReceived.Bind({this, &Self::RealtimeMessageReceivedHandler});
    // Unbinding first keeps a repeated run from leaving the clock handler bound twice, which would
    // rewrite the countdown twice per tick.
    _timeModel->clockTicked.Unbind({this, &Self::ClockTicked});
    _timeModel->clockTicked.Bind({this, &Self::ClockTicked});

    _seasonRewardsButton->InitButton();
    _seasonRewardsButton->SetState(ButtonStateEnum::NORMAL,
                                   BaseButtonStateContext({this, &Self::OnSeasonRewardsButtonClick},
                                                          CustomColorHelper::PUR_WHITE, CustomColorHelper::PUR_BLACK));
    _seasonRewardsButton->ChangeState(ButtonStateEnum::NORMAL);
    _seasonRewardsButton->RefreshTitle("PVP_LEADERBOARD_REWARD_TAB"_key.GetReadable(true));

    _diamondLeaderboardButton->InitButton();
    // Both states lead to the same callback, and ShowLeaderboard tells them apart by the state
    // number it receives.
    _diamondLeaderboardButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::ShowLeaderboard}});
    _diamondLeaderboardButton->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::ShowLeaderboard}});
    _diamondLeaderboardButton->RefreshTitle("EVENT_TYPE_LEADERBOARD"_key.GetReadable(true));
    // The events bound above report later changes, so the data already in the models has to be
    // drawn once here.
    RefreshAll();
}

// Bound to ownGuildUpdated and also used for the first draw. The first three steps run even while
// the panel is inactive; RefreshPVP makes its own check and may do nothing.
void SeasonView::RefreshAll()
{
    RefreshBackground();
    RefreshSeasonDetailsText();
    RefreshRequirements();
    RefreshPVP();
}

void SeasonView::ClockTicked()
{
    RefreshSeasonDetailsText();
}

// Redraws the parts that follow the guild's progress in the season. It is reached from three
// events, as RealtimeMessageReceivedHandler and RefreshAll both call it.
void SeasonView::RefreshPVP()
{
    // An update that comes while the panel is inactive is dropped, not queued. The next event that
    // arrives while the panel is active draws the then current data.
    if (!Owner().IsActiveInHierarchy()) {
        return;
    }
    RefreshRewards();
    RefreshProgressLine();
    RefreshDiamondLeaderboard();
}

// Without season info, or with an end date that does not parse, the text stays as it was.
void SeasonView::RefreshSeasonDetailsText()
{
    const Ref<GuildPvpSeasonInfoConfig>& season = _guildModel->seasonInfo;
    if (!season) {
        return;
    }
    const std::optional<DateTime> end = DateTime::TryParse(season->endDate);
    if (!end) {
        return;
    }
    // The end date is compared with the server's UTC time, so a wrong device clock does not shift
    // the countdown. The cast drops fractions: 90.7 seconds left are passed on as 90.
    const auto seconds = static_cast<int>((*end - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
    _seasonDetails->SetText(
        "PVP_SUBTITLE"_key.ToUpperReplace(LocalizationHelper::TIMER, StringFormatHelper::SecondToTime(seconds)));
}

void SeasonView::RefreshBackground()
{
    const Ref<GuildPvpSeasonInfoConfig>& season = _guildModel->seasonInfo;
    if (!season || season->screenBackground.empty()) {
        _backgroundSolider->Owner().SetActive(false);
        return;
    }
    // An earlier refresh may have hidden the object for want of a background, so it is switched on
    // again before the sprite is set.
    _backgroundSolider->Owner().SetActive(true);
    _backgroundSolider->SetSprite(AssetBundlesHelper::LoadSpriteOrFallback(season->screenBackground));
}

// One victory in the season meets the requirement: 0 shows it as unmet, 1 or more as met. A player
// with no guild, or a guild with no season data, sees it as unmet.
void SeasonView::RefreshRequirements()
{
    if (!_requirement) {
        return;
    }
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    const bool met = guild && guild->season && guild->season->victories >= 1;
    _requirement->IntialiseRequirement(met, "GUILD_HUB_SEASON_REWARDS_REQUIREMENTS"_key.ToUpper());
}

void SeasonView::RefreshRewards()
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    // A seasonReward of 0 means the rank has no loot table, so it stops here and does not reach
    // the error log in GetRewards.
    if (!guild || !guild->season || !guild->season->currentRank || guild->season->currentRank->seasonReward == 0) {
        return;
    }
    std::vector<Ref<LootReward>> rewards = GetRewards(guild->season->currentRank->seasonReward);
    // SortRewards gives a signed result, and a negative one puts x ahead of y. The stable sort
    // keeps rewards that compare equal in the table's order. GetRewards returns its own vector, so
    // the config's list is not reordered.
    std::ranges::stable_sort(rewards, [&](const Ref<LootReward>& x, const Ref<LootReward>& y) {
        return LootTableHelper::SortRewards(*x, *y, *_itemsModel, *_gearsConfigModel) < 0;
    });
    for (int index = 0; index < std::ssize(rewards); ++index) {
        const LootReward& reward = *rewards[index];
        const Ref<ItemConfig> item = ItemHelper::GetItem(reward.itemId, *_itemsModel, *_gearsConfigModel);
        if (!item) {
            LiveLogger::LogWarning(fmt::format("Missing item {}", reward.itemId));
            continue;
        }
        _itemPoolWidget->GetTile(index).SetItemTile(AssetBundlesHelper::LoadSpriteOrFallback(item->iconPath),
                                                    reward.maxQuantity, reward.itemId, REWARD_TILE_MASK, true);
    }
    _itemPoolWidget->EndOfRefresh(static_cast<int>(rewards.size()));
}

// An unknown table is logged and gives an empty list, with which RefreshRewards still goes on to
// report 0 tiles to the pool.
std::vector<Ref<LootReward>> SeasonView::GetRewards(uint32_t lootTableId) const
{
    if (const LootTable* table = _lootTableModel->FindTable(lootTableId)) {
        return table->singleLootRewards;
    }
    LiveLogger::LogError(fmt::format("Missing loot table {0}, so no rewards.", lootTableId));
    return {};
}

/// As the arena's line, but every rank is one the guild has nothing to claim of, and the line ends on an empty board.
void SeasonView::RefreshProgressLine()
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    const Ref<GuildPvpSeasonInfoConfig>& season = _guildModel->seasonInfo;
    // The check for empty ranks also protects the call to ranks.front() below.
    if (!guild || !guild->season || !season || season->ranks.empty()) {
        return;
    }
    const std::vector<Ref<PvpRank>>& ranks = season->ranks;
    const int points = guild->season->trophies;
    // Position of the guild's rank in the season's list. With the rank at index 2 of 5, nodes 0 to
    // 2 are marked reached, node 2 is also lastReached, and nodes 3 and 4 are neither.
    const int current = static_cast<int>(std::ranges::find(ranks, guild->season->currentRank) - ranks.begin());
    const PvpHubProgressNodeData::ClaimCallback claim = {this, &Self::GoToMilestoneRewardPopup};
    PvpHubSeasonProgressLine& line = *_progressLine;
    // The scroll parameters are stored before Clear, while the line from the previous refresh is
    // still there.
    line.TryStoreScrollingParameters();
    line.Clear();
    line.AddLine({true, 0});

    // Ends up on the furthest point the guild has got to. Take ranks at 0, 100 and 200 points and
    // a guild with 150 at index 1: node 0 takes the focus, then node 1, then the position that the
    // stretch from 100 to 200 may return. Node 2 lies past current and does not take it back.
    ProgressLine::ConnectableBehaviour* focus = nullptr;
    bool full = ranks.front()->points >= points;
    for (int index = 0; index < std::ssize(ranks); ++index) {
        const PvpRank& rank = *ranks[index];
        // A stretch joins two neighbouring ranks, so the first rank has none before it.
        if (index > 0) {
            if (PvpHubProgressNodeWidget* position =
                    line.AddStretch(ranks[index - 1]->points, rank.points, points, full)) {
                focus = position;
            }
        }
        PvpHubProgressNodeData data{.rank = ranks[index],
                                    .reached = current >= index,
                                    .claimed = true,
                                    .index = index,
                                    .lastReached = index == current,
                                    .claimCallback = claim};
        PvpHubProgressNodeWidget& node = line.AddNode(data);
        node.Root().Owner().SetName("Node" + rank.name);
        // Tells the next stretch whether it starts at or above the guild's points. With 150
        // points, the stretch starting at 100 gets false and one starting at 200 gets true.
        full = rank.points >= points;
        if (index == 0 || index <= current) {
            focus = &node;
        }
    }
    line.AddLeaderboardEmpty();
    // Set after the loop, since a later stretch or node can still take the focus over.
    line.focusedObject = focus;
}

// The board is shown even without season data; its heading and subheading then keep their earlier
// text.
void SeasonView::RefreshDiamondLeaderboard()
{
    _diamondLeaderboard->SetActive(true);
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    if (!guild || !guild->season) {
        return;
    }
    _diamondLeaderboardHeading->SetText(std::to_string(guild->season->leaderboardPlace));
    _diamondLeaderboardSubHeading->SetText(StringFormatHelper::ToThousandSeparatorFormat(guild->season->trophies));
}

// Opens the same popup as ShowLeaderboard, but starts no measure and leaves targetLeaderboardCode
// as it was.
void SeasonView::OnSeasonRewardsButtonClick(int)
{
    GuildSeasonLeaderboardPopup::Open();
}

void SeasonView::ShowLeaderboard(int state)
{
    if (state == ButtonNormalState) {
        _kPITrackingService->StartMeasuring(LEADERBOARD_MEASURE);
        const Ref<GuildConfig>& guild = _guildModel->ownGuild;
        if (guild && guild->season && guild->season->currentRank) {
            // Set before the popup opens, so the code of the guild's rank is already in the
            // session model by then. Without a rank the earlier code stays.
            _playerSessionModel->targetLeaderboardCode = guild->season->currentRank->leaderboardCode;
        }
        GuildSeasonLeaderboardPopup::Open();
    } else if (state == ButtonLockState) {
        Dispatch(DisplayFloatingTextCommand{.transform = &_diamondLeaderboardButton->Owner(),
                                            .text = "FLOATING_GENERIC_FORBIDDEN"_key.GetReadable(),
                                            .duration = FLOATING_TEXT_SECONDS});
    }
}

} // namespace Halberd
