#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/battle/arena/EnvironmentAgentsInstantiateView.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/orders/OrdersModel.h"
#include "game/helpers/battle/TeamHelper.h"
#include "support/game/GameTest.h"
// After GameTest, which brings the names it leans on.
#include "support/game/FixedBattleState.h"

namespace Testing {
namespace {

using Quillon::ArchetypeModule;

/// The battle scene of the game's content, stepped through the battle's states by hand.
class SupervisorsTest : public GameTest
{
protected:
    SupervisorsTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        // The player's orders are chosen before the battle; none is needed here.
        Get<OrdersModel>().teamToConfigs.Set(TeamHelper::BLUE, {});
        battle.supervisorsInstantiated.Bind(Signal<>::Listener::Unowned([this] { ++announcements; }));
        Global<Scenes>().Load("GameplayStory");
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("GameplayStory")->IsLoaded(); }));
        RunFrames(1);
    }

    void Enter(BattleStateType state)
    {
        _states.push_back(New<FixedBattleState>(state));
        battle.ChangeBattleState(*_states.back());
    }

    static Ref<Quillon::Agent> Supervisor(std::string_view key)
    {
        return Quillon::EnvironmentManager::Instance().GetEnvironment(0)->GetAgentByTag(key);
    }

    static ArchetypeModule& OrderSupervisorTags()
    {
        return *Supervisor("OrderSupervisor")->GetModule<ArchetypeModule>();
    }

    BattleModel& battle = Get<BattleModel>();
    int announcements = 0;

private:
    std::vector<Ref<FixedBattleState>> _states;
};

TEST_F(SupervisorsTest, TheArenaSetUpRaisesEverySupervisorAndAnnouncesThemAtTheFramesEnd)
{
    Enter(BattleStateType::ARENA_SETUP);
    ASSERT_TRUE(RunUntil([&] { return announcements > 0; }));
    for (const char* key :
         {"OrderTargeting", "Deployer", "CoverFinder", "OrderSupervisor", "TeamBonuses", "EnemyTeamBonuses"}) {
        EXPECT_TRUE(Supervisor(key)) << key;
    }
    EXPECT_FALSE(Supervisor("BattleTech")) << "only a mission with battle techs has their agent";
    RunFrames(3);
    EXPECT_EQ(announcements, 1);
}

TEST_F(SupervisorsTest, SyncedSupervisorsFollowTheStateAndKeepTheirWaveTags)
{
    battle.waveCount = 3;
    Enter(BattleStateType::ARENA_SETUP);
    ASSERT_TRUE(RunUntil([&] { return announcements > 0; }));
    Enter(BattleStateType::SOLDIER_SETUP);
    EXPECT_TRUE(OrderSupervisorTags().HasTag("SOLDIER_SETUP"));

    Enter(BattleStateType::INTRO);
    EXPECT_TRUE(OrderSupervisorTags().HasTag("WAVE_1"));
    EXPECT_TRUE(OrderSupervisorTags().HasTag("INTRO"));
    EXPECT_FALSE(OrderSupervisorTags().HasTag("SOLDIER_SETUP"));
    EXPECT_FALSE(OrderSupervisorTags().HasTag("LAST_WAVE"));

    battle.EndWave(true);
    battle.EndWave(true);
    Enter(BattleStateType::END_TRANSITION);
    EXPECT_TRUE(OrderSupervisorTags().HasTag("LAST_WAVE"));
    EXPECT_TRUE(OrderSupervisorTags().HasTag("WAVE_3"));
    EXPECT_TRUE(OrderSupervisorTags().HasTag("WAVE_1")) << "wave tags are never taken away";
    EXPECT_TRUE(OrderSupervisorTags().HasTag("END_TRANSITION"));
    EXPECT_FALSE(OrderSupervisorTags().HasTag("INTRO"));
    EXPECT_FALSE(Supervisor("Deployer")->GetModule<ArchetypeModule>()) << "only the chosen supervisors are tagged";
}

TEST_F(SupervisorsTest, TheBattlesEndForgetsTheAgentsAndTheScenesEndTakesTheirObjects)
{
    Enter(BattleStateType::ARENA_SETUP);
    ASSERT_TRUE(RunUntil([&] { return announcements > 0; }));
    const Ref<Quillon::Agent> deployer = Supervisor("Deployer");
    Enter(BattleStateType::BATTLE_END);
    Global<Scenes>().FindComponent<EnvironmentAgentsInstantiateView>()->Owner().Destroy();
    RunFrames(2);
    EXPECT_FALSE(deployer->actor->sceneObject) << "the instance goes with the view";
}

} // namespace
} // namespace Testing
