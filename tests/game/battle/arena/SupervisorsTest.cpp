/*
 * Checks the agents that supervise a battle: that the arena set-up creates them, that tags drive
 * them, and that they vanish with their view. The fixture loads the scene and counts the
 * supervisorsInstantiated signal. Each test prepares its models, enters ARENA_SETUP and waits for
 * that count before it looks supervisors up by tag in environment 0. From there the tests change
 * battle states, order states or tags and read the reactions from the archetype modules.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/archetypes/ArchetypeRule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/scene/Scenes.h"
#include "game/battle/arena/EnvironmentAgentsInstantiateView.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/helpers/battle/TeamHelper.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

using Quillon::ArchetypeModule;

/// The battle scene of the game's content, stepped through the battle's states by hand.
class SupervisorsTest : public ArenaBattleTest
{
protected:
    SupervisorsTest()
    {
        // The listener comes before the scene and its first frame, so announcements counts from
        // the very beginning.
        battle.supervisorsInstantiated.Bind(Signal<>::Listener::Unowned([this] { ++announcements; }));
        EXPECT_TRUE(LoadScene("GameplayStory"));
        RunFrames(1);
    }

    static Ref<Quillon::Agent> Supervisor(std::string_view key)
    {
        // The key is a tag of the agent, not the name of an object. Tests check the result for
        // null before they rely on it, or wait for the announcement first.
        return Quillon::EnvironmentManager::Instance().GetEnvironment(0)->GetAgentByTag(key);
    }

    // Dereferences the lookup without a check, so it may only be called once the supervisors have
    // been announced.
    static ArchetypeModule& OrderSupervisorTags()
    {
        return *Supervisor("OrderSupervisor")->GetModule<ArchetypeModule>();
    }

    BattleModel& battle = Get<BattleModel>();
    int announcements = 0;
};

TEST_F(SupervisorsTest, TheArenaSetUpRaisesEverySupervisorAndAnnouncesThemAtTheFramesEnd)
{
    Enter(BattleStateType::ARENA_SETUP);
    ASSERT_TRUE(RunUntil([&] { return announcements > 0; }));
    for (const char* key :
         {"OrderTargeting", "Deployer", "CoverFinder", "OrderSupervisor", "TeamBonuses", "EnemyTeamBonuses"}) {
        EXPECT_TRUE(Supervisor(key)) << key;
    }
    // Unlike the six above, this supervisor depends on the mission. Its children are the techs in
    // use, so an empty list means that the agent is there with nothing to grant.
    ASSERT_TRUE(Supervisor("BattleTech")) << "a mission whose objectives are all still to be met grants its techs";
    EXPECT_TRUE(Supervisor("BattleTech")->actor->sceneObject->Children().empty()) << "the first mission has none";
    // Further frames would show a repeated announcement, which listeners would take for a second
    // set of supervisors.
    RunFrames(3);
    EXPECT_EQ(announcements, 1);
}

TEST_F(SupervisorsTest, SyncedSupervisorsFollowTheStateAndKeepTheirWaveTags)
{
    // Set before the set-up so that the last wave is the third.
    battle.waveCount = 3;
    Enter(BattleStateType::ARENA_SETUP);
    ASSERT_TRUE(RunUntil([&] { return announcements > 0; }));
    Enter(BattleStateType::SOLDIER_SETUP);
    EXPECT_TRUE(OrderSupervisorTags().HasTag("SOLDIER_SETUP"));

    Enter(BattleStateType::INTRO);
    // Two kinds of tag live side by side: the state's tag replaces that of the state before, while
    // wave tags pile up.
    EXPECT_TRUE(OrderSupervisorTags().HasTag("WAVE_1"));
    EXPECT_TRUE(OrderSupervisorTags().HasTag("INTRO"));
    EXPECT_FALSE(OrderSupervisorTags().HasTag("SOLDIER_SETUP"));
    EXPECT_FALSE(OrderSupervisorTags().HasTag("LAST_WAVE"));

    // The battle starts in wave 1, so ending two waves leads to wave 3, the last of the three.
    battle.EndWave(true);
    battle.EndWave(true);
    // The tags are read after a new state is entered, which is when the supervisor is brought up
    // to date with the wave.
    Enter(BattleStateType::END_TRANSITION);
    EXPECT_TRUE(OrderSupervisorTags().HasTag("LAST_WAVE"));
    EXPECT_TRUE(OrderSupervisorTags().HasTag("WAVE_3"));
    EXPECT_TRUE(OrderSupervisorTags().HasTag("WAVE_1")) << "wave tags are never taken away";
    EXPECT_TRUE(OrderSupervisorTags().HasTag("END_TRANSITION"));
    EXPECT_FALSE(OrderSupervisorTags().HasTag("INTRO"));
    EXPECT_FALSE(Supervisor("Deployer")->GetModule<ArchetypeModule>()->HasTag("INTRO"))
        << "only the chosen supervisors are tagged";
}

TEST_F(SupervisorsTest, TheDeployerSendsBothTeamsOffAndDropsItsTagAtOnce)
{
    Enter(BattleStateType::ARENA_SETUP);
    ASSERT_TRUE(RunUntil([&] { return announcements > 0; }));
    ArchetypeModule& deployer = *Supervisor("Deployer")->GetModule<ArchetypeModule>();
    deployer.AddTag("DEPLOY");
    // The test does not take DEPLOY off itself. The wait ends only once the battle has dropped it,
    // so the tag works as a request that is used up and can be made again.
    EXPECT_TRUE(RunUntil([&] { return !deployer.HasTag("DEPLOY"); }, 1));
}

TEST_F(SupervisorsTest, TheOrderSupervisorLaunchesAnOrderAndStartsItsCooldownWhenItStops)
{
    const OrdersConfigModel& configs = *GameAccessor::GetModel<OrdersConfigModel>();
    std::vector<uint32_t> ids;
    for (const auto& [id, config] : configs.ordersById) {
        // Picked by their initial tags rather than by id, so the test does not depend on how the
        // content numbers its orders.
        if (config->tagInit == "ORDER_INIT_HOLD" || config->tagInit == "ORDER_INIT_FOCUS_FIRE") {
            ids.push_back(id);
        }
    }
    ASSERT_EQ(ids.size(), 2u);
    OrdersModel& orders = Get<OrdersModel>();
    // Chosen before the set-up, and for the blue team only, so FindOrder below has both orders to
    // return.
    orders.SetOrdersSelection(configs, TeamHelper::BLUE, ids);
    Enter(BattleStateType::ARENA_SETUP);
    ASSERT_TRUE(RunUntil([&] { return announcements > 0; }));

    for (const uint32_t id : ids) {
        const Ref<Order> order = orders.FindOrder(TeamHelper::BLUE, id);
        SCOPED_TRACE(order->config->tagInit);
        // The test only sets INIT. Leaving that state is the supervisor's work, and the wait
        // watches for it.
        orders.SetOrderState(order, OrderState::INIT);
        ASSERT_TRUE(RunUntil([&] { return order->State() != OrderState::INIT; }, 1));
        const bool targeted = order->config->tagInit == "ORDER_INIT_FOCUS_FIRE";
        // Focus fire needs a target and goes to TARGET_SELECTION first; the hold order has nothing
        // to choose and goes straight to SPLASH.
        EXPECT_EQ(order->State(), targeted ? OrderState::TARGET_SELECTION : OrderState::SPLASH);

        // Set by hand, which skips the target selection and the splash. The two frames let the
        // supervisor pick up the running tag.
        orders.SetOrderState(order, OrderState::ACTIVE);
        RunFrames(2);
        EXPECT_TRUE(OrderSupervisorTags().HasTag(order->config->tagRunning));
        orders.SetOrderState(order, OrderState::STOP);
        // STOP is a passing state: the supervisor moves the order on to COOLDOWN and must have
        // dropped the stop tag by then, or it would linger into the next order of the loop.
        ASSERT_TRUE(RunUntil([&] { return order->State() == OrderState::COOLDOWN; }, 1));
        EXPECT_FALSE(OrderSupervisorTags().HasTag(order->config->tagStop));
    }
}

TEST_F(SupervisorsTest, TheBattleTechAgentUsesTheMissionsTechsAndTheirRulesFollowTheBattle)
{
    const CampaignsConfigModel& campaigns = *GameAccessor::GetModel<CampaignsConfigModel>();
    const BattlesConfigModel& battles = *GameAccessor::GetModel<BattlesConfigModel>();
    Ref<MissionConfig> reinforced;
    for (const Ref<MissionConfig>& mission : campaigns.missionsById.Values()) {
        // Takes the first mission whose battle lists a tech, so the content may move techs between
        // missions without breaking the test.
        if (!battles.battlesById.At(mission->battleId)->battleTechIds.empty()) {
            reinforced = mission;
            break;
        }
    }
    ASSERT_TRUE(reinforced) << "the sample game has a mission with a battle tech";
    // Context and battle config must describe the same mission. The fixture has already loaded the
    // scene, so both are replaced just before ARENA_SETUP.
    Get<TeamDeploymentModel>().AddBattleContext(
        New<BattleContext>(GameMode::CAMPAIGN, reinforced->missionId, reinforced->chapterId));
    battle.SetCurrentConfig(battles.battlesById.At(reinforced->battleId));

    Enter(BattleStateType::ARENA_SETUP);
    ASSERT_TRUE(RunUntil([&] { return announcements > 0; }));
    const Ref<Quillon::Agent> tech = Supervisor("BattleTech");
    const auto used = tech->GetModule<Quillon::SmartObjectModule>()->GetCurrentSmartObject("REINFORCED");
    ASSERT_TRUE(used);
    // The tech's object hangs below the agent that uses it, which is the child that the first
    // mission lacks in the set-up test.
    EXPECT_EQ(used->actor->Parent(), tech->actor->sceneObject.Get());

    Enter(BattleStateType::BATTLE_RUNNING);
    RunFrames(3);
    // The rule is expected to be current once the battle is running. It is asserted first because
    // the next line reads its name.
    ASSERT_TRUE(tech->GetModule<ArchetypeModule>()->CurrentRule());
    EXPECT_EQ(tech->GetModule<ArchetypeModule>()->CurrentRule()->name, "Reinforced");
}

TEST_F(SupervisorsTest, TheBattlesEndForgetsTheAgentsAndTheScenesEndTakesTheirObjects)
{
    Enter(BattleStateType::ARENA_SETUP);
    ASSERT_TRUE(RunUntil([&] { return announcements > 0; }));
    // Looked up before the battle ends and held to the last line, which still reads the agent
    // after its view has been destroyed.
    const Ref<Quillon::Agent> deployer = Supervisor("Deployer");
    Enter(BattleStateType::BATTLE_END);
    // Destroying the view's object stands in for the scene's end. The frames that follow let the
    // destruction take effect before the handle is read.
    Global<Scenes>().FindComponent<EnvironmentAgentsInstantiateView>()->Owner().Destroy();
    RunFrames(2);
    EXPECT_FALSE(deployer->actor->sceneObject) << "the instance goes with the view";
}

} // namespace
} // namespace Testing
