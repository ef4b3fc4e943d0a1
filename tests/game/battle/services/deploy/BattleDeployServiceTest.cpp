/*
 * Checks where the player's soldiers are placed at deployment and how their tags change when the
 * fight starts. Soldiers are picked, spawned as a wave and then placed by the deploy service,
 * which turns a grid slot into one of the arena's spawn positions. Results are read from the
 * actor's position, the agent's blackboard and the battle model.
 */
#include "game/battle/services/deploy/BattleDeployService.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "support/game/BattleServicesTest.h"
#include "support/game/FixedBattleState.h"

namespace Testing {
namespace {

/// The player's soldiers, placed by the slots that the deployment screen gave them.
class BattleDeployServiceTest : public BattleServicesTest
{
protected:
    // Replaces the arena's spawn positions with nine distinct points: index i lies at (i + 1, 0,
    // -i), so index 3 is (4, 0, -3). A position seen in a test therefore tells which index was
    // used.
    BattleDeployServiceTest()
    {
        FinishStartup();
        std::vector<Vector3>& spawns = Get<ArenaConfigModel>().spawnPositions;
        spawns.clear();
        for (int index = 0; index < 9; ++index) {
            spawns.emplace_back(static_cast<float>(index + 1), 0.0f, static_cast<float>(-index));
        }
    }

    static Vector3 PositionOf(const SoldierAgent& soldier) { return soldier.quilAgent->actor->position; }

    static int SpawnIndexOf(const SoldierAgent& soldier)
    {
        // The fallback of -1 is not a valid slot, so a soldier that was never placed cannot be
        // mistaken for one on slot 0.
        return soldier.GetModule<Quillon::BlackboardModule>()->data->Get<int>(BlackboardHelper::SPAWN_INDEX, -1);
    }

    BattleDeployService& deploy = Get<BattleDeployService>();
};

TEST_F(BattleDeployServiceTest, EachSoldierStandsOnTheSpawnPositionOfItsSlot)
{
    Pick("Okoro");
    Pick("Haddad");
    const BattleModel& battle = Get<BattleModel>();
    // Maps slots to soldier ids. Progressions follow the order of picking, so Okoro gets slot 4
    // and Haddad slot 0; neither slot equals its spawn index, which exposes code that skips the
    // conversion.
    Get<TacticalDeployModel>().selectedSoldiersGridPositions = {
        {4, battle.pickedSoldierProgressions[0]->soldierId},
        {0, battle.pickedSoldierProgressions[1]->soldierId},
    };
    ASSERT_TRUE(SpawnWave());
    // Spawning the wave logs this line once in this setup, and the other tests here expect it too.
    EXPECT_EQ(console.Take("Game mode not handled in battle soldier service"), 1);

    const BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    deploy.PlaceTeamSoldiers(soldiers.BlueTeam());
    const SoldierAgent& okoro = *soldiers.BlueTeam()[0];
    const SoldierAgent& haddad = *soldiers.BlueTeam()[1];
    // Slot 4 takes spawn position 3, slot 0 position 7.
    EXPECT_EQ(PositionOf(okoro), Vector3(4, 0, -3));
    EXPECT_EQ(PositionOf(haddad), Vector3(8, 0, -7));
    // What is stored is the slot, 4, and not the spawn position index, 3. The battle model keeps
    // the same kind of number by agent id.
    EXPECT_EQ(SpawnIndexOf(okoro), 4);
    EXPECT_EQ(battle.agentIdToSpawnIndex.At(haddad.Id()), 0);
}

TEST_F(BattleDeployServiceTest, ASoldierWithoutASlotTakesAFreeOneAndSaysSo)
{
    Pick("Okoro");
    ASSERT_TRUE(SpawnWave());
    EXPECT_EQ(console.Take("Game mode not handled in battle soldier service"), 1);

    const BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    deploy.PlaceTeamSoldiers(soldiers.BlueTeam());
    EXPECT_EQ(console.Take("Don't find any grid position for soldier id"), 1);
    // The test accepts any of the nine slots because none was requested. The lower bound also
    // rules out the -1 that stands for a missing entry.
    const int slot = SpawnIndexOf(*soldiers.BlueTeam()[0]);
    EXPECT_GE(slot, 0);
    EXPECT_LT(slot, 9);
}

TEST_F(BattleDeployServiceTest, TheFightTakesTheDeployAndIdleTagsOffTheSoldiers)
{
    Pick("Okoro");
    ASSERT_TRUE(SpawnWave());
    EXPECT_EQ(console.Take("Game mode not handled in battle soldier service"), 1);
    const Ref<SoldierAgent> okoro = Get<BattleSoldiersModel>().BlueTeam()[0];
    // The tags are put on by hand, since this test never places the soldiers. The state change
    // alone must remove both and add the running tag.
    okoro->AddTag("DEPLOY");
    okoro->AddTag("IDLE");

    const auto running = New<FixedBattleState>(BattleStateType::BATTLE_RUNNING);
    Get<BattleModel>().ChangeBattleState(*running);
    const Quillon::ArchetypeModule& tags = *okoro->GetModule<Quillon::ArchetypeModule>();
    EXPECT_FALSE(tags.HasTag("DEPLOY"));
    EXPECT_FALSE(tags.HasTag("IDLE"));
    EXPECT_TRUE(tags.HasTag("BATTLE_RUNNING"));
}

} // namespace
} // namespace Testing
