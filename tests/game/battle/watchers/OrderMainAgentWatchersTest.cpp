/*
 * Checks the watchers that follow the main agent of a team's order: one tags the supervisor when
 * that agent dies, the other sums the damage it takes. A supervisor is an agent that runs the
 * watchers and carries an order module. The tests name a main agent on that module, hurt or kill
 * the soldier, and raise the event that ends an order. The results are read from the supervisor's
 * tags and blackboard, never from the soldier.
 */
#include "game/battle/watchers/OrderMainAgentWatchers.h"
#include "WatcherTest.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "game/data/orders/OrderConfig.h"
#include "game/helpers/battle/TagHelper.h"

namespace Halberd {

using Quillon::Agent;

/// The order supervisors of both teams, which run the archetype "Supervisor", and a soldier of each team.
class OrderMainAgentWatchersTest : public WatcherTest
{
protected:
    void SpawnSupervisors(const std::string& watchers)
    {
        MountArchetype("Supervisor", "watchers: {" + watchers + "}\nrules: {Wait: }");
        for (const char* team : {"Blue", "Red"}) {
            const Ref<Agent> supervisor = SpawnArchetype(Quillon::BrainFiles::LoadArchetype("Supervisor"));
            world->GetTeamByName(team)->Add(*supervisor);
            Blackboard(*supervisor);
            const auto orders = New<OrderModule>();
            supervisor->AddModule(orders);
            // Both lists grow together, so one index serves for both: 0 is Blue and 1 is Red.
            supervisors.push_back(supervisor);
            ordersOf.push_back(orders);
        }
    }

    static void Hit(Agent& soldier, float damage)
    {
        // The damage has no attacker and no team. A sum can therefore only come from who was hit.
        soldier.GetModule<HealthModule>()->DeltaHealth(-damage, DamageType::TRUE_DAMAGE, HealthModule::NO_AGENT, "",
                                                       false, 0, {});
    }

    static void Stop(OrderModule& orders)
    {
        OrderConfig order;
        order.name = "Hold";
        // Raises the event directly, with the module as sender, so no order has to be played. The
        // event always carries the name "Hold".
        orders.orderStateChanged.Execute(orders, order, OrderState::STOP);
    }

    std::vector<Ref<Agent>> supervisors;
    std::vector<Ref<OrderModule>> ordersOf;
    // The two soldiers are created with the fixture, so they exist before any supervisor and its
    // watchers.
    Ref<Agent> okoro = SpawnSoldier({.name = "Okoro", .team = "Blue"});
    Ref<Agent> kowal = SpawnSoldier({.name = "Kowal", .team = "Red"});
};

TEST_F(OrderMainAgentWatchersTest, TheSupervisorIsToldOfItsMainAgentsDeathUntilAnotherIsNamed)
{
    SpawnSupervisors("orderMainAgentWatcher: {OrderName: Elsewhere}");
    Agent& blue = *supervisors[0];
    ordersOf[0]->SetMainAgent(okoro.Get());
    okoro->GetModule<HealthModule>()->Neutralize();
    EXPECT_FALSE(HasTag(blue, TagHelper::MAIN_AGENT_KILLED)) << "the order is not the one watched";

    // This watcher has no order name and so accepts any order. It needs an archetype of its own,
    // as "Supervisor" already holds the other parameters.
    MountArchetype("Any", "watchers: {orderMainAgentWatcher: }\nrules: {Wait: }");
    const Ref<Agent> red = SpawnArchetype(Quillon::BrainFiles::LoadArchetype("Any"));
    world->GetTeamByName("Red")->Add(*red);
    const auto orders = New<OrderModule>();
    red->AddModule(orders);
    orders->SetMainAgent(kowal.Get());
    kowal->GetModule<HealthModule>()->Neutralize();
    EXPECT_TRUE(HasTag(*red, TagHelper::MAIN_AGENT_KILLED));
    // Naming nobody keeps the tag. It goes only when an agent is named, here the supervisor
    // itself.
    orders->SetMainAgent(nullptr);
    EXPECT_TRUE(HasTag(*red, TagHelper::MAIN_AGENT_KILLED)) << "no main agent yet";
    orders->SetMainAgent(red.Get());
    EXPECT_FALSE(HasTag(*red, TagHelper::MAIN_AGENT_KILLED));

    // The tag goes with any naming, even for a watcher of another order.
    blue.GetModule<Quillon::ArchetypeModule>()->AddTag(TagHelper::MAIN_AGENT_KILLED);
    ordersOf[0]->SetMainAgent(kowal.Get());
    EXPECT_FALSE(HasTag(blue, TagHelper::MAIN_AGENT_KILLED));
}

TEST_F(OrderMainAgentWatchersTest, EachSupervisorSumsTheRawDamageOfItsMainAgentUntilTheOrderStops)
{
    SpawnSupervisors("orderHoldDamageAbsorbtionWatcher: {BlackboardKey: Absorbed}");
    ordersOf[0]->SetMainAgent(okoro.Get());
    ordersOf[1]->SetMainAgent(kowal.Get());
    // The three hits add up to 100 + 50 + 70 = 220, and the sum is on the blackboard before the
    // order ends.
    for (const float damage : {100.0f, 50.0f, 70.0f}) {
        Hit(*okoro, damage);
    }
    EXPECT_FLOAT_EQ(220, Blackboard(*supervisors[0]).Get<float>("Absorbed"));
    Hit(*kowal, 30);
    EXPECT_FLOAT_EQ(30, Blackboard(*supervisors[1]).Get<float>("Absorbed")) << "the other team's sum is its own";

    // Overwrites the sum, so that the 220 read after the stop can only come from a new write by
    // the watcher.
    Blackboard(*supervisors[0]).Set<float>("Absorbed", -1);
    Stop(*ordersOf[0]);
    EXPECT_FLOAT_EQ(220, Blackboard(*supervisors[0]).Get<float>("Absorbed")) << "written once more";
    Hit(*okoro, 10);
    EXPECT_FLOAT_EQ(220, Blackboard(*supervisors[0]).Get<float>("Absorbed")) << "no main agent any more";

    // Naming the same soldier again starts a new sum: 10, and not 230. Red's order was never
    // stopped, so its sum goes on from 30 to 35.
    ordersOf[0]->SetMainAgent(okoro.Get());
    Hit(*okoro, 10);
    EXPECT_FLOAT_EQ(10, Blackboard(*supervisors[0]).Get<float>("Absorbed")) << "the next order starts from 0";
    Hit(*kowal, 5);
    EXPECT_FLOAT_EQ(35, Blackboard(*supervisors[1]).Get<float>("Absorbed"));
}

TEST_F(OrderMainAgentWatchersTest, AnotherOrdersMainAgentAndStopAreLeftAlone)
{
    SpawnSupervisors("orderHoldDamageAbsorbtionWatcher: {OrderName: Hold, BlackboardKey: Absorbed}");
    // Marks the key with a value no sum can give. Neither the 40 damage nor the stop event may
    // replace it.
    Blackboard(*supervisors[0]).Set<float>("Absorbed", -1);
    ordersOf[0]->SetMainAgent(okoro.Get());
    Hit(*okoro, 40);
    Stop(*ordersOf[0]);
    EXPECT_FLOAT_EQ(-1, Blackboard(*supervisors[0]).Get<float>("Absorbed")) << "the team plays no order Hold";
}

} // namespace Halberd
