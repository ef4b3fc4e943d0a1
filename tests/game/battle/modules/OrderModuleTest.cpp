/*
 * Leads an order supervisor through the states of one order and checks what others can see of it:
 * the tags on its archetype, the tree that runs, the cooldown and the states announced to a
 * listener. The fixture fills the orders model for Blue and Red, spawns the supervisor from brain
 * files mounted in the test, puts it into Blue and then adds the module. State changes enter
 * through the module or straight through the model, and both ways must end in the same tags.
 * Durations and cooldowns pass as the tests run simulated seconds.
 */
#include "game/battle/modules/OrderModule.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "ai/runtime/trees/AbstractBTLoader.h"
#include "framework/tessel/ContextHandler.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "support/ai/BehaviourTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using testing::ElementsAre;
using enum OrderState;

constexpr uint32_t HOLD = 2;

class EndlessActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(EndlessActionNode, ActionBehaviourNode);

    // Since the action never ends, "Hold" can leave the running trees only because the order
    // stopped, not because the tree finished.
    bool Complete() override { return false; }
};

/// The blue order supervisor, whose archetype runs a tree while the order "Hold" runs. Hold lasts 2 seconds and
/// cools down for 12.
class OrderModuleTest : public Quillon::BehaviourTest
{
protected:
    OrderModuleTest()
    {
        const Ref<OrderConfig> config = New<OrderConfig>();
        config->id = HOLD;
        config->tagInit = "ORDER_INIT_HOLD";
        config->tagStart = "ORDER_START_HOLD";
        config->tagRunning = "ORDER_RUNNING_HOLD";
        config->tagStop = "ORDER_STOP_HOLD";
        config->duration = 2;
        config->cooldown = 12;
        configs.ordersById.Add(HOLD, config);
        // Blue's four numbers are what IsTacticActive is asked about later: of the pairs tried
        // there, only (0, 1) matches. Red selects the same order id without such numbers, so that
        // the id alone cannot tell the teams apart.
        orders.SetOrdersSelection(configs, "Blue", std::array{HOLD}, {{HOLD, {1, 0, -1, -1}}});
        orders.SetOrdersSelection(configs, "Red", std::array{HOLD});
        // Looked up after the selection, which is what gives Blue this order.
        hold = orders.FindOrder("Blue", HOLD);

        // The name has to be registered before a tree whose root is "Endless" is loaded.
        Quillon::AbstractBTLoader::LoadBTAction<EndlessActionNode>("Endless");
        // The rule Idle has neither a condition nor a tree. Hold outranks it with priority 5 while
        // the running tag is set, and once the tag goes no tree is left running.
        content.Mount({{"Hold.tree.yaml", "root: Endless"},
                       {"Supervisor.archetype.yaml",
                        "rules: {Idle: , Hold: {when: ORDER_RUNNING_HOLD, priority: 5, run: Hold}}"}});
        supervisor = SpawnArchetype(Quillon::BrainFiles::LoadArchetype("Supervisor"));
        // The team comes before the module: a supervisor that has no team when the module is added
        // gets an error and follows no order, as the last test shows.
        world->GetTeamByName("Blue")->Add(*supervisor);
        supervisor->AddModule(module);
        module->orderStateChanged.Bind(
            {module.Get(), [this](OrderModule&, const OrderConfig&, OrderState state) { heard.push_back(state); }});
    }

    /// A global model, so that the module finds it without a context.
    static OrdersModel& AddOrdersModel()
    {
        Tessel::ContextHandler::GetInstance().models.AddModel<OrdersModel>();
        return *GetTesselModel<OrdersModel>(nullptr);
    }

    // Gives the tags in the fixed order of the list below, not in the order in which they were
    // set, so the tests can compare exact sequences.
    std::vector<std::string> Tags() const
    {
        std::vector<std::string> tags;
        for (const char* tag : {"ORDER_INIT_HOLD", "ORDER_START_HOLD", "ORDER_RUNNING_HOLD", "ORDER_STOP_HOLD"}) {
            if (supervisor->GetModule<Quillon::ArchetypeModule>()->HasTag(tag)) {
                tags.emplace_back(tag);
            }
        }
        return tags;
    }

    std::vector<std::string> Trees() const
    {
        return supervisor->GetModule<Quillon::BehaviourModule>()->GetRunningBTNames();
    }

    OrdersConfigModel configs;
    // Initialised before the constructor's body, so the model is already registered when the
    // selections are set and the module is added.
    OrdersModel& orders = AddOrdersModel();
    Ref<Order> hold;
    Ref<Quillon::Agent> supervisor;
    const Ref<OrderModule> module = New<OrderModule>();
    std::vector<OrderState> heard;
};

TEST_F(OrderModuleTest, TheTagsFollowTheOrderThroughItsWholeLife)
{
    // The id makes Hold the playing order; the later calls without an id act on it.
    module->ChangeOrderState(INIT, HOLD);
    EXPECT_THAT(Tags(), ElementsAre("ORDER_INIT_HOLD"));
    EXPECT_EQ(orders.PlayingOrder("Blue"), hold);

    module->ChangeOrderState(TARGET_SELECTION);
    EXPECT_THAT(Tags(), ElementsAre());

    // The order's tree takes its first step at once.
    module->ChangeOrderState(ACTIVE);
    EXPECT_THAT(Tags(), ElementsAre("ORDER_START_HOLD", "ORDER_RUNNING_HOLD"));
    EXPECT_THAT(Trees(), ElementsAre("Hold"));

    // Just past the duration of 2 seconds: the order goes from ACTIVE to STOP by itself, and the
    // tree ends with the running tag.
    RunSeconds(2.1);
    EXPECT_EQ(module->GetPlayingOrderState(), STOP);
    EXPECT_THAT(Tags(), ElementsAre("ORDER_STOP_HOLD"));
    EXPECT_THAT(Trees(), ElementsAre());

    // The test itself starts the cooldown, while the return to READY after 12 seconds needs no
    // call.
    module->ChangeOrderState(COOLDOWN);
    EXPECT_THAT(Tags(), ElementsAre());
    EXPECT_FLOAT_EQ(module->GetTotalCooldownTime(HOLD), 12);
    RunSeconds(12.1);
    EXPECT_EQ(module->GetOrderState(HOLD), READY);
    // Four of these states were set by calls; STOP and READY came from the time that passed.
    EXPECT_THAT(heard, ElementsAre(INIT, TARGET_SELECTION, ACTIVE, STOP, COOLDOWN, READY));

    // A stop removes what is not there, and every state is announced, also those that change no tag.
    module->ChangeOrderState(STOP);
    module->ChangeOrderState(NONE);
    module->ChangeOrderState(TARGET_VALIDATION);
    EXPECT_THAT(Tags(), ElementsAre("ORDER_STOP_HOLD"));
    // The six states from before and the three just set.
    EXPECT_EQ(Count(heard), 9);
}

TEST_F(OrderModuleTest, OnlyTheOwnTeamsOrdersAndMainAgentsAreFollowed)
{
    const Ref<Quillon::Agent> soldier = SpawnAgent("Soldier", {}, "Blue");
    int mainAgentChanges = 0;
    module->mainAgentChanged.Bind(
        {module.Get(), [&](OrderModule&, Quillon::Agent* agent) { mainAgentChanges += agent == soldier.Get(); }});

    orders.SetOrderState(orders.FindOrder("Red", HOLD), INIT);
    orders.mainAgentChanged.Execute("Red", soldier->id);
    EXPECT_THAT(Tags(), ElementsAre());
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(module->mainAgent());

    // The model's event and the module's own setter each notify once, although the agent is the
    // same both times.
    orders.mainAgentChanged.Execute("Blue", soldier->id);
    module->SetMainAgent(soldier.Get());
    EXPECT_EQ(module->mainAgent(), soldier);
    EXPECT_EQ(mainAgentChanges, 2);

    // Listeners go at a reset; the bindings to the model stay.
    module->Reset();
    module->SetMainAgent(soldier.Get());
    // The count stays at 2 because the test's listener is gone, yet the tag still appears, which
    // shows that the module still hears the model.
    orders.SetOrderState(hold, INIT);
    EXPECT_EQ(mainAgentChanges, 2);
    EXPECT_THAT(Tags(), ElementsAre("ORDER_INIT_HOLD"));
}

TEST_F(OrderModuleTest, TheFacadeAnswersForThePlayingOrderOnly)
{
    EXPECT_FALSE(module->IsTacticActive(0, 1));
    EXPECT_EQ(module->orderConfig(), nullptr);
    EXPECT_EQ(module->GetOrderCandidates(), nullptr);

    module->ChangeOrderState(INIT, HOLD);
    EXPECT_TRUE(module->IsTacticActive(0, 1));
    EXPECT_FALSE(module->IsTacticActive(1, 1));
    EXPECT_FALSE(module->IsTacticActive(7, 1));
    EXPECT_EQ(module->orderConfig(), hold->config.Get());
    EXPECT_EQ(module->GetTeamConfigs("Red")->size(), 1u);
    EXPECT_EQ(module->GetTeamConfigs("Green"), nullptr);

    const auto candidates = New<Quillon::AgentSet>();
    module->SetOrderCandidates(candidates);
    EXPECT_EQ(module->GetOrderCandidates(), candidates.Get());

    // Lengthening works only while the order is active.
    module->ExpendOrderDuration(5);
    module->ChangeOrderState(ACTIVE);
    module->ExpendOrderDuration(3);
    // 2 + 3 makes 5 seconds, so the order is active at 4.9 and stopped at 5.1. Had the 5 asked for
    // before ACTIVE counted too, it would last until 10.
    RunSeconds(4.9);
    EXPECT_EQ(module->GetPlayingOrderState(), ACTIVE);
    RunSeconds(0.2);
    EXPECT_EQ(module->GetPlayingOrderState(), STOP);

    // Taken off before the cooldown starts: 12 - 4 gives 8. The second call shortens the running
    // cooldown by 3, to 5.
    module->ReduceOrderNextCooldown(4);
    module->ChangeOrderState(COOLDOWN);
    EXPECT_FLOAT_EQ(module->GetTotalCooldownTime(HOLD), 8);
    module->ReduceOrderCooldown(HOLD, 3);
    EXPECT_FLOAT_EQ(module->GetTotalCooldownTime(HOLD), 5);
    module->ReduceOrderCooldown(99, 3);
    EXPECT_EQ(console.Take("Could not find Order with id: 99"), 1);
}

TEST_F(OrderModuleTest, ASupervisorWithoutAKnownTeamFollowsNoOrder)
{
    const Ref<Quillon::Agent> stray = SpawnArchetype(Quillon::BrainFiles::LoadArchetype("Supervisor"));
    stray->AddModule(New<OrderModule>());
    EXPECT_EQ(console.Take("team name is null or empty for gameMode"), 1);

    const Ref<Quillon::Agent> green = SpawnArchetype(Quillon::BrainFiles::LoadArchetype("Supervisor"));
    // This team exists in the world but has no orders in the model, which gives a different
    // message from having no team at all.
    world->AddTeam(New<Quillon::Team>("Green"))->Add(*green);
    green->AddModule(New<OrderModule>());
    EXPECT_EQ(console.Take("Unknow team 'Green' for gameMode"), 1);
    EXPECT_EQ(green->GetModule<OrderModule>()->GetPlayingOrderState(), NONE);
}

} // namespace
} // namespace Halberd
