/*
 * Checks which rows the milestone popup makes from a list of PvP ranks. The popup is opened with
 * no arguments and takes what it shows from the models, so a test sets the ranks, the points, the
 * collected milestones and the game mode first and opens it last. A row stands at its rank's place
 * in the list, even when a rank before it has nothing to show.
 */
#include "engine/scene/Scenes.h"
#include "framework/popups/PopupManager.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/results/chapters/MilestoneRewardsPopup.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

// The reward is the id of a loot table, and 0 stands for a rank without a milestone.
Ref<PvpRank> Rank(int points, uint32_t milestoneReward)
{
    Ref<PvpRank> rank = New<PvpRank>();
    rank->points = points;
    rank->milestoneReward = milestoneReward;
    return rank;
}

/// The PvP ranks' milestones, on the game's content, without a server.
class MilestoneRewards : public SystemScreenTest
{
protected:
    MilestoneRewards() { EXPECT_TRUE(LoadConfiguration()); }

    MilestoneRewardsPopup& Open()
    {
        MilestoneRewardsPopup::Open();
        EXPECT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() != nullptr; }));
        RunSeconds(0.5);
        return static_cast<MilestoneRewardsPopup&>(*Game::Instance().popup.CurrentPopup());
    }

    // Null past the last child, so a test can tell a row that was not made from one that is there
    // but inactive.
    static SceneObject* Row(MilestoneRewardsPopup& popup, int position)
    {
        SceneObject& content = *popup.Owner().Find("Root/List/Viewport/Content");
        return position < content.ChildCount() ? &content.Child(position) : nullptr;
    }

    static ButtonStateEnum StateOf(SceneObject& row)
    {
        const auto& button = *row.Find("Button")->GetComponentInChildren<HB_StandardButton>();
        return static_cast<ButtonStateEnum>(button.CurrentStateId().value);
    }
};

TEST_F(MilestoneRewards, EachRankWithAMilestoneHasItsRowAtItsOwnPosition)
{
    const uint32_t table = Get<LootTablesConfigModel>().lootTablesById.Keys().front();
    PvpModel& pvp = Get<PvpModel>();
    // The second rank has no milestone; the third one names a table that does not exist.
    pvp.ranks = {Rank(100, table), Rank(200, 0), Rank(400, 12345), Rank(800, table)};
    // With 450 points the ranks at 100, 200 and 400 are reached and the one at 800 is not.
    // Collected milestones are kept by table, not by rank.
    pvp.rankingPoints = 450;
    pvp.milestonesCollected = {table};
    Get<TeamDeploymentModel>().SetCurrentGameMode(GameMode::PVP);

    MilestoneRewardsPopup& popup = Open();
    SceneObject* first = Row(popup, 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Find("Collected")->IsActiveInHierarchy());
    // The row exists but is switched off, which keeps the third rank at position 2.
    EXPECT_FALSE(Row(popup, 1)->IsActiveSelf());

    // Reached and claimable, without a reward tile of its own.
    SceneObject& third = *Row(popup, 2);
    EXPECT_TRUE(third.IsActiveSelf());
    EXPECT_EQ(StateOf(third), ButtonStateEnum::HIGHLIGHT);
    EXPECT_EQ(third.Find("Info/Text/Progression/Current")->RequireComponent<CustomText>().GetText(), "400");
    int tiles = 0;
    for (const Ref<SceneObject>& tile : third.Find("RewardsArea/Rewards/Scroll/Content")->Children()) {
        tiles += tile->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(tiles, 0);

    // Collected as the same table as the first, and so shown collected too; short of its points otherwise.
    EXPECT_TRUE(Row(popup, 3)->Find("Collected")->IsActiveInHierarchy());
}

// The rank is a valid one with a real table, so the game mode alone keeps the list empty.
TEST_F(MilestoneRewards, AnotherModeListsNothing)
{
    Get<PvpModel>().ranks = {Rank(100, Get<LootTablesConfigModel>().lootTablesById.Keys().front())};
    Get<TeamDeploymentModel>().SetCurrentGameMode(GameMode::CAMPAIGN);
    MilestoneRewardsPopup& popup = Open();
    EXPECT_FALSE(Row(popup, 0));
}

} // namespace
} // namespace Testing
