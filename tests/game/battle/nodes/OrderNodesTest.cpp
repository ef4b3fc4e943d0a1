/*
 * Runs the battle-order nodes by path and checks what they leave behind in the order module, the
 * two order models and the log. The fixture gives Blue's supervisor the order module and keeps a
 * reference to it, so a test can bring an order into a given state directly before a node runs.
 * Some nodes are run by `me`, who has no module, and must reach the supervisor; the relays are run
 * by the supervisor itself. INIT makes an order the playing one, and later state changes without
 * an id apply to that order.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/world/Environment.h"
#include "framework/tessel/ContextHandler.h"
#include "game/battle/modules/OrderModule.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/SoldierOrdersModel.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;
using enum OrderState;

/// Both teams have the sample game's first two orders; the first of the player's has the second tactic of its first
/// rank selected. Blue's order supervisor is registered under its agent key; `me` has no order module.
class OrderNodesTest : public CombatNodeTest
{
protected:
    OrderNodesTest()
    {
        // Takes the first two ids in the map's own order, so the tests depend on no particular
        // order id.
        for (const auto& [id, order] : config.orders->ordersById) {
            if (ids.size() < 2) {
                ids.push_back(id);
            }
        }
        // In the selection the 1 is a zero-based tactic index in the first rank. The tactic node
        // counts from one: {1, 2} names this tactic, {1, 1} the one before it.
        orders.SetOrdersSelection(*config.orders, "Blue", ids, {{ids[0], {1, 0, -1, -1}}});
        orders.SetOrdersSelection(*config.orders, "Red", ids);
        supervisor = Soldier("Kowal", "Blue");
        supervisor->AddModule(New<Quillon::BehaviourModule>());
        supervisor->AddModule(module);
        supervisor->agentKey = "OrderSupervisor";
        world->SetTag(supervisor->agentKey, *supervisor);
    }

    // Registers the model with the global context and hands back the registered instance. The
    // reference members call it while they are initialised, so both models exist before the
    // constructor body fills them.
    template <class T>
    static T& AddModel()
    {
        Tessel::ContextHandler::GetInstance().models.AddModel<T>();
        return *GetTesselModel<T>(nullptr);
    }

    // Looks the order up by id on each call. The index is zero-based and must be 0 or 1, as only
    // two ids are kept.
    Order& BlueOrder(int index) const { return *orders.FindOrder("Blue", ids[index]); }

    OrdersModel& orders = AddModel<OrdersModel>();
    SoldierOrdersModel& soldierOrders = AddModel<SoldierOrdersModel>();
    std::vector<uint32_t> ids;
    Ref<Agent> supervisor;
    const Ref<OrderModule> module = New<OrderModule>();
};

TEST_F(OrderNodesTest, StateRequestsReachTheSupervisorsModule)
{
    // The tests index both ids, so a configuration with fewer than two orders has to stop here.
    ASSERT_EQ(2u, ids.size());
    module->ChangeOrderState(INIT, ids[0]);
    EXPECT_EQ(SUCCESS, Run("Combat/Order/Start splash order"));
    EXPECT_EQ(SPLASH, module->GetPlayingOrderState());
    EXPECT_EQ(SUCCESS, Run("Combat/Order/Start target selection order"));
    EXPECT_EQ(TARGET_SELECTION, module->GetPlayingOrderState());
    EXPECT_EQ(SUCCESS, Run("Combat/Order/Start cooldown order"));
    EXPECT_EQ(COOLDOWN, module->GetPlayingOrderState());

    // A supervisor without module leaves nothing to do; without supervisor the node fails.
    supervisor->RemoveModule<OrderModule>();
    EXPECT_EQ(SUCCESS, Run("Combat/Order/Start splash order"));
    world->RemoveAgent(*supervisor);
    Tick();
    EXPECT_EQ(FAILURE, Run("Combat/Order/Start splash order"));
    EXPECT_EQ(1,
              console.Take("StartOrderSplashActionNode current agent was deemed invalid therefore the bt has failed."));
}

// The node's parameter counts from one: 2 is BlueOrder(1), while no parameter at all means both
// orders.
TEST_F(OrderNodesTest, ReadyOrderLiftsTheLocksOfOneOrEveryPlayersOrder)
{
    for (const int index : {0, 1}) {
        module->ChangeOrderState(COOLDOWN, ids[index]);
        module->SetLockForNewState(ids[index], 6);
    }
    EXPECT_EQ(SUCCESS, Run("Combat/Order/Ready order", {2}));
    EXPECT_EQ(COOLDOWN, BlueOrder(0).State());
    EXPECT_EQ(READY, BlueOrder(1).State());
    EXPECT_FALSE(BlueOrder(1).IsLocked()) << "every other lock is dropped";

    EXPECT_EQ(SUCCESS, Run("Combat/Order/Ready order"));
    EXPECT_EQ(READY, BlueOrder(0).State());
    EXPECT_FALSE(BlueOrder(0).IsLocked());

    // A single order stops the active playing order first.
    module->ChangeOrderState(INIT, ids[0]);
    module->ChangeOrderState(ACTIVE);
    // The second order cools down while the first stays the playing one, so readying the second
    // has an active order to stop.
    module->ChangeOrderState(COOLDOWN, ids[1]);
    EXPECT_EQ(SUCCESS, Run("Combat/Order/Ready order", {2}));
    EXPECT_EQ(STOP, BlueOrder(0).State());
    EXPECT_EQ(READY, BlueOrder(1).State());
}

TEST_F(OrderNodesTest, OnlyCoolingOrdersHaveTheirCooldownShortened)
{
    module->ChangeOrderState(COOLDOWN, ids[0]);
    module->ChangeOrderState(READY, ids[1]);
    const float cooldown = module->GetTotalCooldownTime(ids[0]);
    const float readyCooldown = module->GetTotalCooldownTime(ids[1]);
    // Guards the subtraction below: a total of 20 must read 17 afterwards, but one of 3 or less
    // would leave nothing to compare.
    ASSERT_GT(cooldown, 3);
    EXPECT_EQ(SUCCESS, Run("Combat/Order/Reduce Order Active Cooldown", {0, 3.0f}));
    EXPECT_FLOAT_EQ(cooldown - 3, module->GetTotalCooldownTime(ids[0]));
    EXPECT_EQ(READY, BlueOrder(1).State());
    EXPECT_FLOAT_EQ(readyCooldown, module->GetTotalCooldownTime(ids[1]));

    // The amount is left out, which fails the node before any cooldown is touched.
    EXPECT_EQ(FAILURE, Run("Combat/Order/Reduce Order Active Cooldown", {1}));
    EXPECT_EQ(1, console.Take("The node ReduceOrderCooldownActionNode parameters are not set correctly, therefore the "
                              "bt has failed."));
    // Unlike the state requests above, which succeed when the supervisor has no module, this node
    // fails and logs it. Both parameters are given, so the failure can't come from the parameter
    // check.
    supervisor->RemoveModule<OrderModule>();
    EXPECT_EQ(FAILURE, Run("Combat/Order/Reduce Order Active Cooldown", {1, 3}));
    EXPECT_EQ(1, console.Take("Cant find OrderModule on agent "));
}

TEST_F(OrderNodesTest, RelaysActOnTheOwnTeamsPlayingOrder)
{
    // Builds a fresh tree, puts the supervisor into it and steps it once. These nodes look for the
    // module on the agent that runs them, so running them as `me` would fail.
    const auto runAsSupervisor = [this](std::string_view path, const Arguments& arguments = {}) {
        Build(path, arguments);
        Join(*supervisor);
        return Walk(*supervisor);
    };
    EXPECT_EQ(FAILURE, runAsSupervisor("Combat/Order/Is tactic active", {1, 2})) << "no playing order";
    module->ChangeOrderState(INIT, ids[0]);
    EXPECT_EQ(SUCCESS, runAsSupervisor("Combat/Order/Is tactic active", {1, 2}));
    EXPECT_EQ(FAILURE, runAsSupervisor("Combat/Order/Is tactic active", {1, 1}));

    const Ref<Quillon::AgentSet> candidates = SetOf({me});
    EXPECT_EQ(SUCCESS, runAsSupervisor("Combat/Order/Set order candidates", {candidates}));
    EXPECT_EQ(SUCCESS, runAsSupervisor("Combat/Order/Get order candidates"));
    EXPECT_EQ(candidates, Output<Quillon::AgentSet>());

    // The main agent set by the node is held apart from the model's order: the getter returns
    // `me`, yet the order's own id must stay as it was.
    const Quillon::AgentId modelsMainAgent = BlueOrder(0).mainAgentId;
    EXPECT_EQ(SUCCESS, runAsSupervisor("Combat/Order/Set order main agent", {me}));
    EXPECT_EQ(SUCCESS, runAsSupervisor("Combat/Order/Get order main agent"));
    EXPECT_EQ(me, Output<Agent>());
    EXPECT_EQ(modelsMainAgent, BlueOrder(0).mainAgentId);

    EXPECT_EQ(SUCCESS, runAsSupervisor("Combat/Order/Reduce order next cooldown", {2.0f}));
    EXPECT_FLOAT_EQ(2, BlueOrder(0).nextCooldownReduction);

    module->ChangeOrderState(ACTIVE);
    EXPECT_EQ(SUCCESS, runAsSupervisor("Combat/Order/Expend order duration", {3.0f}));
    // With a duration of 10 s the order is still active at 12 s and has stopped at 13.1 s, which
    // brackets the extended end at 13 s.
    RunSeconds(BlueOrder(0).config->duration + 2);
    EXPECT_EQ(ACTIVE, module->GetPlayingOrderState()) << "three seconds longer";
    RunSeconds(1.1);
    EXPECT_EQ(STOP, module->GetPlayingOrderState());

    // `me` has no module of its own.
    EXPECT_EQ(FAILURE, Run("Combat/Order/Get order main agent"));
}

TEST_F(OrderNodesTest, FlagsSwitchThePlayersControls)
{
    std::vector<std::pair<int, bool>> heard;
    orders.disableOrder.Bind(
        {supervisor.Get(), [&heard](int button, bool disable) { heard.emplace_back(button, disable); }});
    // The node's flag means enable and the model's means disable, so false arrives as true. The
    // second call must leave the first order disabled.
    EXPECT_EQ(SUCCESS, Run("Combat/Order/Enable-Disable battle order", {0, false}));
    EXPECT_EQ(SUCCESS, Run("Combat/Order/Enable-Disable battle order", {3, true}));
    EXPECT_TRUE(orders.disableFirstOrder);
    EXPECT_FALSE(orders.disableSecondOrder);
    EXPECT_THAT(heard, testing::ElementsAre(std::pair(0, true), std::pair(1, false)));

    EXPECT_EQ(SUCCESS, Run("Combat/Order/Enable-Disable Order Cancel", {false}));
    EXPECT_FALSE(orders.allowCancel);
    // Cancelling is stored as an allowance and takes the flag unchanged; the two soldier-order
    // switches are stored as disables and invert it.
    EXPECT_EQ(SUCCESS, Run("Combat/SoldierOrders/Enable-Disable Individual Auto", {false}));
    EXPECT_TRUE(soldierOrders.disableIndividualAuto);
    EXPECT_EQ(SUCCESS, Run("Combat/SoldierOrders/Enable-Disable Switch Mode Button", {false}));
    EXPECT_TRUE(soldierOrders.disableSwitchModeButton);

    int autoModes = 0;
    soldierOrders.setAutoMode.Bind({supervisor.Get(), [&autoModes](bool) { ++autoModes; }});
    EXPECT_EQ(SUCCESS, Run("Combat/SoldierOrders/Set All Auto Mode"));
    EXPECT_EQ(1, autoModes);
}

} // namespace Halberd
