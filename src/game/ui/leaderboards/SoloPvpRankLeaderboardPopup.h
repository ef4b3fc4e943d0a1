/*
 * Declares a popup that extends the shared leaderboard popup with rewards and guild tabs. The
 * overrides are private, so they are reached through the base class, and the remaining methods
 * split into building reward lines, filling the guild list and locating the reached line. The
 * reward line state is rebuilt on each entry to the rewards tab and then read by the scrolling and
 * navigation code.
 */
#pragma once

#include "game/ui/leaderboards/AbstractSoloPvpLeaderboardPopup.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace Halberd {

class GearsConfigModel;
class GuildModel;
class ItemsConfigModel;
class LeaderboardRewardLinePoolWidget;
class LeaderboardRewardLineWidget;
class LootReward;
class SoloPvpLeaderboardFilteredByGuildModel;
class TabPanelWidget;
struct LeaderboardReward;

/// The leaderboard of the rank that the arena hub targets, in three tabs: the season's rewards of every elite tier and
/// rank, the rank's board, and the members of the player's guild on it.
class SoloPvpRankLeaderboardPopup final : public AbstractSoloPvpLeaderboardPopup<SoloPvpRankLeaderboardPopup>
{
    DECLARE_TYPE(SoloPvpRankLeaderboardPopup, AbstractSoloPvpLeaderboardPopup);

public:
    static void Describe(TypeBuilder<SoloPvpRankLeaderboardPopup>& type);

    // Initialize loops from the first of these to the last, so they have to stay consecutive.
    static constexpr int REWARDS_TAB_INDEX = 0;
    static constexpr int LEADERBOARD_TAB_INDEX = 1;
    static constexpr int GUILD_TAB_INDEX = 2;

private:
    void Initialize() override;
    void OnDestroy() override;
    std::string GetLeaderboardCode() const override;
    void RefreshAll() override;
    void DoOnLeaderboardTileReindexed(SoloPvpLeaderboardLineWidget& line, int index) override;
    void PopulatePlayerInfoArea() override;
    bool IsNeedToActivateFindPlayerButton() override;
    bool IsScrollViewOnTheTop() override;
    bool IsPlayerVisibleInScrollview() override;
    void GoToTop(int state) override;
    void FindMe(int state) override;
    void PopulateLeaderboard() override;

    void DoOnTabSwitched(int tabIndex);
    void RefreshSeasonReward();
    void PrepareRewards(std::vector<Ref<LootReward>> rewards);
    void PopulateEliteRewardLine(int index, int start, int end, const std::vector<Ref<LootReward>>& rewards);
    void PopulateRewardLine(int index, const PvpRank& rank, const std::vector<Ref<LootReward>>& rewards);
    void MarkIfReached(bool isMine, LeaderboardRewardLineWidget& line, int index);
    LeaderboardRewardLineWidget& GetRewardLine(int index);
    void PopulateGuildLeaderboard();
    void DoOnGuildLeaderboardTileReindexed(SoloPvpLeaderboardLineWidget& line, int index);
    void DoOnGuildLeaderboardUpdated();
    bool IsGuildTabAvailable() const;
    void GetTopGuildPlayers();
    Task<> CentreReachedRewardAfterFrame();
    void FindReachedReward();

    /// In normalised positions of the rewards' scroll, 1 at the top: where the reached line is seen.
    struct ReachedBounds
    {
        // The scroll position at which the line touches the viewport's upper edge, and the lower
        // number of the two when the list scrolls.
        float top = 0;
        // The scroll position at which the line touches the viewport's lower edge.
        float bottom = 0;
    };
    // Empty while no line is marked as reached.
    std::optional<ReachedBounds> GetReachedBounds() const;

    Handle<TabPanelWidget> _tabWidget;
    Handle<LeaderboardRewardLinePoolWidget> _rewardLinePool;
    Handle<SceneObject> _rewardsRoot;
    Handle<ScrollView> _rewardsScrollRect;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<GuildModel> _guildModel;
    Handle<SoloPvpLeaderboardFilteredByGuildModel> _leaderboardFilteredByGuildModel;
    // Scratch lists for the line being filled, matched by index and rewritten by PrepareRewards.
    std::vector<Ref<Sprite>> _rewardLineIcons;
    std::vector<int> _rewardLineQuantities;
    std::vector<uint32_t> _rewardLineitemIds;
    // Reset at the start of RefreshSeasonReward; once set, no further line can count as the
    // player's.
    bool _markedRewardLineWthichContainsPlayer = false;
    Handle<LeaderboardRewardLineWidget> _reachedRewardLine;
    // Meaningful only while _reachedRewardLine is set, as a reset clears the handle but leaves
    // this number.
    int _reachedRewardLineIndex = 0;
};

} // namespace Halberd
