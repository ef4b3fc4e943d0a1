/*
 * Checks the state that a battle setup passes through: the mission being prepared, the game mode,
 * the slots that soldiers take on the grid and the team that is sent. The tests build the models
 * directly and need no loaded game data. Grid slots are numbered 0 to 8, and "Blue" reads the
 * player's positions and bonuses while "Red" reads the enemy's.
 */
#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/SoldierTeamData.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/battle/DeployHelper.h"
#include "game/helpers/soldiers/SoldierLayerHelper.h"
#include "support/Throws.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using testing::ElementsAre;

using DeploymentTest = Testing::EngineTest;

Ref<BattleContext> Mission(uint32_t id)
{
    return New<BattleContext>(GameMode::CAMPAIGN, id);
}

TEST_F(DeploymentTest, ADetourForAnItemReturnsToWhereItBegan)
{
    TeamDeploymentModel model;
    model.SetBattleContext(Mission(1));
    model.SetBattleContext(Mission(2));
    const Ref<BattleContext> detour = Mission(3);
    detour->isFindItem = true;
    model.AddBattleContext(detour);
    // After this call the current context still has isFindItem set, so setting a mission does not
    // end the detour. Only Restore does, and it goes back to mission 2. A second Restore stays
    // there, because mission 2 had replaced mission 1 instead of being stacked on it.
    model.SetBattleContext(Mission(4));
    EXPECT_TRUE(model.CurrentBattleContext()->isFindItem);

    model.Restore();
    EXPECT_EQ(model.CurrentBattleContext()->missionId, 2);
    model.Restore();
    EXPECT_EQ(model.CurrentBattleContext()->missionId, 2);
}

TEST_F(DeploymentTest, OnlyARealChangeOfModeIsAnnounced)
{
    TeamDeploymentModel model;
    std::vector<GameMode> heard;
    // Each announcement adds two values, the old mode and the new one. Two values at the end
    // therefore mean one announcement: the repeated PVP_DEFENSE is silent, and so is Clear,
    // although it moves the mode to CAMPAIGN.
    model.currentModeChanged.Bind({&model, [&](GameMode from, GameMode to) { heard.insert(heard.end(), {from, to}); }});
    model.SetCurrentGameMode(GameMode::PVP_DEFENSE);
    model.SetCurrentGameMode(GameMode::PVP_DEFENSE);
    EXPECT_FALSE(model.IsPvpMode());
    model.Clear();
    EXPECT_THAT(heard, ElementsAre(GameMode::DEFAULT, GameMode::PVP_DEFENSE));
    EXPECT_EQ(model.CurrentGameMode(), GameMode::CAMPAIGN);
}

TEST_F(DeploymentTest, SoldiersFillTheGridByRoleAndThenByBonus)
{
    GridsConfigModel grids;
    GridConfig& grid = *grids.idToGridConfig.Add("", New<GridConfig>(""));
    // Slots 2 and 7 carry a bonus, so each comes first within its own row of three. A tank takes
    // 7, 6, 8 and a Blue soldier reaching the first row takes 2, 0, 1. Red gets the plain order,
    // as these are player bonuses.
    grid.playerGridBonuses[2] = grid.playerGridBonuses[7] = "armor";
    BattleModel battle;
    battle.SetCurrentConfig(New<BattleConfig>());

    const auto fill = [&](uint32_t roleId, std::string_view team) {
        const DeployHelper::GridPriority& priority = DeployHelper::GetPriorityArrayByRoleId(roleId);
        SelectedGrid occupied;
        std::vector<int> slots;
        while (slots.size() < occupied.size()) {
            slots.push_back(DeployHelper::GetGridPointIndexForSoldier(priority, occupied, team, grids, battle));
            // The slot must be marked as taken before the next call, or the helper would have no
            // reason to choose another one and the expected orders could not come out.
            occupied.at(static_cast<size_t>(slots.back())).emplace();
        }
        return slots;
    };
    EXPECT_THAT(fill(SoldierLayerHelper::ROLE_TANK, "Blue"), ElementsAre(7, 6, 8, 3, 4, 5, 2, 0, 1));
    EXPECT_THAT(fill(SoldierLayerHelper::ROLE_DPS, "Blue"), ElementsAre(3, 4, 5, 2, 0, 1, 7, 6, 8));
    EXPECT_THAT(fill(SoldierLayerHelper::ROLE_SUPPORT, "Red"), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(Testing::ThrownMessage([&] { fill(12345, "Blue"); }), "Priority array is not defined for role 12345");
}

TEST_F(DeploymentTest, PlacesAreKeptForEveryWaveOrDrawnWithoutRepeats)
{
    TacticalDeployModel model;
    model.selectedSoldiersGridPositions = {{4, 100}};
    // The outer list is indexed by wave from 0, so wave 1 is the entry with slot 8. Blue has a
    // single layout that serves any wave, and a wave past the end of the enemy list gives an empty
    // map.
    model.enemySoldiersGridPositions = {{{0, 200}}, {{8, 201}}};
    EXPECT_EQ(model.GetSoldierGridPositions("Blue", 1).At(4), 100);
    EXPECT_EQ(model.GetSoldierGridPositions("Red", 1).At(8), 201);
    EXPECT_TRUE(model.GetSoldierGridPositions("Red", 2).IsEmpty());

    model.ResetFakeGridPosition();
    std::vector<int> slots(GridHelper::SLOT_COUNT);
    std::ranges::generate(slots, [&] { return model.GetFakeGridPosition("Blue"); });
    EXPECT_THAT(slots, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    // Nine draws use up Blue's slots and a tenth throws. Red still draws, so each team has its own
    // pool.
    EXPECT_THROW(model.GetFakeGridPosition("Blue"), IndexError);
    EXPECT_NO_THROW(model.GetFakeGridPosition("Red"));
}

TEST_F(DeploymentTest, ASquadsPowerFollowsItsMembersAndItsOrderTheLastSort)
{
    SoldierTeamData team;
    // The repeated id 5 must not count twice: the power is 200, not 300.
    for (const uint32_t id : {5, 6, 5}) {
        const auto element = New<SoldierTeamElement>();
        element->progression = New<SoldierProgression>();
        element->progression->soldierId = id;
        element->progression->power = 100;
        team.AddSoldier(element);
    }
    EXPECT_EQ(team.Power(), 200);
    team.SortTeamSoldiers([](const auto& ids) { return SoldierTeamData::SoldierIdList(ids.rbegin(), ids.rend()); });

    // The power changes after the soldier was added. Had the team subtracted 150 from a stored
    // 200, 50 would remain. The expected 100 is what soldier 6 alone gives.
    team.GetSoldierTeamElement(5)->progression->power = 150;
    team.RemoveSoldier(5);
    EXPECT_EQ(team.Power(), 100);
    // The id list keeps the order of the last sort, including the removed soldier 5, while the
    // elements begin with 6.
    EXPECT_THAT(team.SoldierIds(), ElementsAre(6, 5));
    EXPECT_EQ(team.SoldierElements().at(0)->progression->soldierId, 6);
}

} // namespace
} // namespace Halberd
