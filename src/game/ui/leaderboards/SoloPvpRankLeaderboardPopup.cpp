/*
 * Fills the popup's rewards tab line by line and reuses one scrolling board for the leaderboard
 * and guild tabs. A tab switch drives everything: the rewards tab rebuilds its lines, notes which
 * one the player has reached and scrolls to it a frame later, while the other two tabs refill the
 * shared board from their own records. Navigation overrides branch on the current tab, falling
 * back to the base popup everywhere except on the rewards tab. Guild records are requested on a
 * full refresh and arrive later through the model's update signal, so they are drawn at once only
 * if the guild tab is then open.
 */
#include "game/ui/leaderboards/SoloPvpRankLeaderboardPopup.h"

#include "engine/scene/SceneObject.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/leaderboards/LeaderboardResponseModels.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/TextRecipe.h"
#include "game/data/loot/LootReward.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/ui/leaderboards/LeaderboardRewardLineWidget.h"

namespace Halberd {

namespace {

/// How close a position may come to a bound and still count as seen.
constexpr float VISIBILITY_TOLERANCE = 0.01f;

} // namespace

void SoloPvpRankLeaderboardPopup::Describe(TypeBuilder<SoloPvpRankLeaderboardPopup>& type)
{
    type.Field("tabWidget", &Self::_tabWidget).Required();
    type.Field("rewardLinePool", &Self::_rewardLinePool).Required();
    type.Field("rewardsRoot", &Self::_rewardsRoot).Required();
    type.Field("rewardsScrollRect", &Self::_rewardsScrollRect).Required();
}

void SoloPvpRankLeaderboardPopup::Initialize()
{
    Super::Initialize();
    _itemsModel = GetModel<ItemsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _guildModel = GetModel<GuildModel>();
    _leaderboardFilteredByGuildModel = GetTesselModel<SoloPvpLeaderboardFilteredByGuildModel>(this);
    _tabWidget->InitTabs();
    // InitTabs comes before the buttons, and the loop relies on the three tab indices being
    // consecutive, with rewards lowest and guild highest.
    for (int tab = REWARDS_TAB_INDEX; tab <= GUILD_TAB_INDEX; ++tab) {
        _tabWidget->InitTabButton(tab, {});
    }
    _tabWidget->onTabSwitched.Bind({this, &Self::DoOnTabSwitched});
    _leaderboardFilteredByGuildModel->updated.Bind({this, &Self::DoOnGuildLeaderboardUpdated});
}

void SoloPvpRankLeaderboardPopup::OnDestroy()
{
    Super::OnDestroy();
    // Each handle is tested first, so teardown also copes with one that is empty. Everything bound
    // with this object as owner is released here, including the scroll listener that only the
    // rewards tab adds.
    if (_tabWidget) {
        _tabWidget->onTabSwitched.UnbindAll(this);
    }
    if (_leaderboardFilteredByGuildModel) {
        _leaderboardFilteredByGuildModel->updated.UnbindAll(this);
    }
    if (_rewardsScrollRect) {
        _rewardsScrollRect->valueChanged.RemoveAll(this);
    }
}

std::string SoloPvpRankLeaderboardPopup::GetLeaderboardCode() const
{
    return _playerSessionModel->targetLeaderboardCode;
}

void SoloPvpRankLeaderboardPopup::RefreshAll()
{
    Super::RefreshAll();
    // GetTopGuildPlayers dereferences the player's own guild, so it may run only behind this
    // check.
    if (IsGuildTabAvailable()) {
        GetTopGuildPlayers();
    } else {
        _tabWidget->LockTab(GUILD_TAB_INDEX, true);
        _tabWidget->HideTab(GUILD_TAB_INDEX, false);
    }
    // Every full refresh brings the player back to the board.
    _tabWidget->SwitchTab(LEADERBOARD_TAB_INDEX);
}

void SoloPvpRankLeaderboardPopup::DoOnTabSwitched(int tabIndex)
{
    if (tabIndex == REWARDS_TAB_INDEX) {
        _rewardsRoot->SetActive(true);
        _leaderboard->Deactivate();
        // Removing before adding keeps a single listener when the rewards tab is entered
        // repeatedly; otherwise one scroll would refresh the buttons several times.
        _rewardsScrollRect->valueChanged.RemoveAll(this);
        _rewardsScrollRect->valueChanged.Add({this, [this](Vector2) { RefreshNavigationButtons(); }});
        // The lines come before the buttons, because the find-me button depends on the reached
        // line that RefreshSeasonReward sets.
        RefreshSeasonReward();
        RefreshNavigationButtons();
        StartRoutine(CentreReachedRewardAfterFrame());
        return;
    }
    _rewardsRoot->SetActive(false);
    _leaderboard->Activate();
    _rewardsScrollRect->valueChanged.RemoveAll(this);
    PopulateLeaderboard();
    // The guild's records go in last, so that they replace the capacity and lines of the general
    // board.
    if (tabIndex == GUILD_TAB_INDEX) {
        PopulateGuildLeaderboard();
    }
}

Task<> SoloPvpRankLeaderboardPopup::CentreReachedRewardAfterFrame()
{
    if (!_reachedRewardLine) {
        co_return;
    }
    // GetReachedBounds works from the content's height, so the scroll is moved one frame after the
    // lines were filled rather than in the same call. The reached line is tested again there,
    // since it may have been reset in between.
    co_await NextFrame();
    FindReachedReward();
}

// The rewards

void SoloPvpRankLeaderboardPopup::PrepareRewards(std::vector<Ref<LootReward>> rewards)
{
    _rewardLineIcons.clear();
    _rewardLineQuantities.clear();
    _rewardLineitemIds.clear();
    // A negative result puts x before y, and the stable sort keeps the given order for rewards
    // that compare equal.
    std::ranges::stable_sort(rewards, [&](const Ref<LootReward>& x, const Ref<LootReward>& y) {
        return LootTableHelper::SortRewards(*x, *y, *_itemsModel, *_gearsConfigModel) < 0;
    });
    for (const Ref<LootReward>& reward : rewards) {
        const Ref<ItemConfig> item = ItemHelper::GetItem(reward->itemId, *_itemsModel, *_gearsConfigModel);
        // A reward whose item isn't found still gets an entry, a null icon, or the later icons
        // would slip against their quantities and ids.
        _rewardLineIcons.push_back(item ? GetCommonSprite(item->iconPath) : nullptr);
        _rewardLineQuantities.push_back(reward->maxQuantity);
        _rewardLineitemIds.push_back(reward->itemId);
    }
}

// Elite tiers come first, then the ranks from the highest index down to 1, leaving out rank 0. One
// running index spans both loops, so the pool's lines follow without gaps.
void SoloPvpRankLeaderboardPopup::RefreshSeasonReward()
{
    _markedRewardLineWthichContainsPlayer = false;
    _reachedRewardLine.Reset();
    const PvpModel& pvp = *_pvpModel;
    int index = 0;
    int start = 1;
    // Each tier stores just its last place, and the first place follows from the tier before.
    // Tiers ending at 10, 50 and 100 give 1 to 10, 11 to 50 and 51 to 100, which needs them in
    // ascending order.
    for (const LeaderboardReward& tier : pvp.leaderboards) {
        PopulateEliteRewardLine(index++, start, tier.position, GetRewards(tier.seasonReward));
        start = tier.position + 1;
    }
    for (int rank = std::ssize(pvp.ranks) - 1; rank >= 1; --rank) {
        const PvpRank& config = *pvp.ranks[rank];
        PopulateRewardLine(index++, config, GetRewards(config.seasonReward));
    }
}

// The callers compute isMine with the flag still unset, so at most one line per refresh is marked,
// and the first match wins.
void SoloPvpRankLeaderboardPopup::MarkIfReached(bool isMine, LeaderboardRewardLineWidget& line, int index)
{
    if (isMine) {
        _markedRewardLineWthichContainsPlayer = true;
        _reachedRewardLine = &line;
        _reachedRewardLineIndex = index;
    }
}

void SoloPvpRankLeaderboardPopup::PopulateEliteRewardLine(int index, int start, int end,
                                                          const std::vector<Ref<LootReward>>& rewards)
{
    PrepareRewards(rewards);
    const PvpModel& pvp = *_pvpModel;
    const int place = pvp.LeaderboardPlace();
    // Being of the elite rank isn't enough: the place must lie within this tier, both ends
    // included. With place 12, the tier from 11 to 50 matches and the one from 1 to 10 doesn't.
    const bool isMine = !_markedRewardLineWthichContainsPlayer && pvp.currentRank == pvp.EliteRank() && place != 0 &&
                        place >= start && place <= end;
    const PvpRank& elite = *pvp.EliteRank();
    const ReadableText name = Localization::GetReadable(elite.LocalizationFriendlyName());
    LeaderboardRewardLineWidget& line = GetRewardLine(index);
    line.SetContent(isMine, GetCommonSprite(elite.GetIconPath(GameMode::PVP, true)),
                    TextRecipe::InCapitals(name, Unicode::ToUpper(name.text)), "", start, end, _rewardLineIcons,
                    _rewardLineQuantities, _rewardLineitemIds);
    MarkIfReached(isMine, line, index);
}

void SoloPvpRankLeaderboardPopup::PopulateRewardLine(int index, const PvpRank& rank,
                                                     const std::vector<Ref<LootReward>>& rewards)
{
    PrepareRewards(rewards);
    const bool isMine = !_markedRewardLineWthichContainsPlayer && _pvpModel->currentRank.Get() == &rank;
    // The clamp precedes the cast because a negative value would wrap: -1 would become 4294967295
    // points.
    const ReadableText description = "MINIMUM_POINTS_FOR_RANK"_key.Replace(
        "{:Quantity}", LeaderboardUserInfoWidget::FormatPoints(static_cast<uint32_t>(std::max(rank.points, 0))));
    const ReadableText name = Localization::GetReadable(rank.LocalizationFriendlyName());
    LeaderboardRewardLineWidget& line = GetRewardLine(index);
    line.SetContent(isMine, GetCommonSprite(rank.GetIconPath(GameMode::PVP, true)),
                    TextRecipe::InCapitals(name, Unicode::ToUpper(name.text)), description, 0, 0, _rewardLineIcons,
                    _rewardLineQuantities, _rewardLineitemIds);
    MarkIfReached(isMine, line, index);
}

LeaderboardRewardLineWidget& SoloPvpRankLeaderboardPopup::GetRewardLine(int index)
{
    // Asked before GetTile, which may fill the index, so that Initialize runs just for a line the
    // pool did not have yet.
    const bool isNew = _rewardLinePool->IsMissing(index);
    LeaderboardRewardLineWidget& line = _rewardLinePool->GetTile(index);
    if (isNew) {
        line.Initialize();
    }
    return line;
}

// Assumes lines of equal height. With 10 lines of which 4 fit, one step is 1/6; for index 5 the
// top is 1 - 5/6, about 0.17, and the bottom is 1 - 2/6, about 0.67. Between those positions the
// whole line is in view.
std::optional<SoloPvpRankLeaderboardPopup::ReachedBounds> SoloPvpRankLeaderboardPopup::GetReachedBounds() const
{
    if (!_reachedRewardLine) {
        return std::nullopt;
    }
    const float lines = static_cast<float>(_rewardLinePool->GetAllTiles().size());
    const float contentHeight = _rewardsScrollRect->content->Size().y;
    const float lineHeight = contentHeight / lines;
    const float visible = _rewardsScrollRect->Viewport().Size().y / lineHeight;
    if (lines <= visible) {
        return ReachedBounds{.top = 1, .bottom = 0};
    }
    // The divisor is positive here, as lists that fit the viewport have already returned.
    const float step = 1 / (lines - visible);
    const float index = static_cast<float>(_reachedRewardLineIndex);
    return ReachedBounds{.top = 1 - step * index, .bottom = 1 - step * (index - visible + 1)};
}

// The middle of the two bounds puts the line halfway down the viewport: about 0.42 in the case of
// 10 lines, 4 visible and index 5. Without a reached line the scroll stays where it is.
void SoloPvpRankLeaderboardPopup::FindReachedReward()
{
    if (const std::optional<ReachedBounds> bounds = GetReachedBounds()) {
        _rewardsScrollRect->SetVerticalNormalizedPosition((bounds->top + bounds->bottom) / 2);
    }
}

// Navigation, which on the rewards tab follows the reached line

bool SoloPvpRankLeaderboardPopup::IsNeedToActivateFindPlayerButton()
{
    if (_tabWidget->GetCurrentTabIndex() != REWARDS_TAB_INDEX) {
        return Super::IsNeedToActivateFindPlayerButton();
    }
    return _reachedRewardLine && !IsPlayerVisibleInScrollview();
}

bool SoloPvpRankLeaderboardPopup::IsScrollViewOnTheTop()
{
    if (_tabWidget->GetCurrentTabIndex() != REWARDS_TAB_INDEX) {
        return Super::IsScrollViewOnTheTop();
    }
    return _rewardsScrollRect->VerticalNormalizedPosition() == 1;
}

bool SoloPvpRankLeaderboardPopup::IsPlayerVisibleInScrollview()
{
    if (_tabWidget->GetCurrentTabIndex() != REWARDS_TAB_INDEX) {
        return Super::IsPlayerVisibleInScrollview();
    }
    const std::optional<ReachedBounds> bounds = GetReachedBounds();
    const float position = _rewardsScrollRect->VerticalNormalizedPosition();
    // The top bound is the smaller number, since positions fall as the list scrolls down. The
    // tolerance lets a position of 0.16 still pass for a bound of 0.1667.
    return bounds && position + VISIBILITY_TOLERANCE >= bounds->top &&
           position - VISIBILITY_TOLERANCE <= bounds->bottom;
}

void SoloPvpRankLeaderboardPopup::GoToTop(int state)
{
    if (_tabWidget->GetCurrentTabIndex() != REWARDS_TAB_INDEX) {
        Super::GoToTop(state);
        return;
    }
    _rewardsScrollRect->SetVerticalNormalizedPosition(1);
    RefreshNavigationButtons();
}

void SoloPvpRankLeaderboardPopup::FindMe(int state)
{
    if (_tabWidget->GetCurrentTabIndex() != REWARDS_TAB_INDEX) {
        Super::FindMe(state);
        return;
    }
    FindReachedReward();
    RefreshNavigationButtons();
}

void SoloPvpRankLeaderboardPopup::PopulatePlayerInfoArea()
{
    PopulatePlayerInfoAreaWithPlayerData();
}

void SoloPvpRankLeaderboardPopup::PopulateLeaderboard()
{
    // Holds back the general board while loading. The guild list has no such guard and shows
    // whatever its model holds.
    if (!IsLoading()) {
        Super::PopulateLeaderboard();
    }
}

// The board and the guild's members on it

void SoloPvpRankLeaderboardPopup::DoOnLeaderboardTileReindexed(SoloPvpLeaderboardLineWidget& line, int index)
{
    // Both board tabs share the same line widgets, so the open tab decides which records fill a
    // line; on the rewards tab the call is ignored.
    switch (_tabWidget->GetCurrentTabIndex()) {
    case LEADERBOARD_TAB_INDEX:
        Super::DoOnLeaderboardTileReindexed(line, index);
        break;
    case GUILD_TAB_INDEX:
        DoOnGuildLeaderboardTileReindexed(line, index);
        break;
    default:
        break;
    }
}

bool SoloPvpRankLeaderboardPopup::IsGuildTabAvailable() const
{
    return DoesTargetLeaderboardContainThePlayer() && _guildModel->ownGuild;
}

void SoloPvpRankLeaderboardPopup::GetTopGuildPlayers()
{
    DispatchTessel(this,
                   GetLeaderboardEvent::Create(
                       {.code = GetLeaderboardCode(), .group = _guildModel->ownGuild->name, .showLoading = true}));
}

void SoloPvpRankLeaderboardPopup::PopulateGuildLeaderboard()
{
    _leaderboard->SetCapacity(static_cast<int>(_leaderboardFilteredByGuildModel->lb.size()));
    // Lines already in view are filled directly, so new records appear even if the capacity is
    // unchanged and nothing scrolls.
    for (const auto& [index, line] : _leaderboard->GetActiveArea()) {
        DoOnGuildLeaderboardTileReindexed(*line, index);
    }
}

void SoloPvpRankLeaderboardPopup::DoOnGuildLeaderboardTileReindexed(SoloPvpLeaderboardLineWidget& line, int index)
{
    const auto& records = _leaderboardFilteredByGuildModel->lb;
    // An index outside the records yields null, which hides the portrait and skips the rest
    // instead of reading past the end.
    const Ref<SoloPvpLeaderboardRecord> record = index >= 0 && index < std::ssize(records) ? records[index] : nullptr;
    line.Portrait().Owner().SetActive(record != nullptr);
    if (record) {
        PopulateWidgetByRecord(line, *record);
        CacheOrClearPlayerWidget(line, index);
    }
}

void SoloPvpRankLeaderboardPopup::DoOnGuildLeaderboardUpdated()
{
    // Nothing is lost on another tab: switching to the guild tab fills it from the model again.
    if (_tabWidget->GetCurrentTabIndex() == GUILD_TAB_INDEX) {
        PopulateGuildLeaderboard();
    }
}

} // namespace Halberd
