/*
 * Checks watchers that a Blue order supervisor runs on behalf of its team's soldiers. One counts
 * the debuffs and statuses cleared from each soldier between the start and the stop of a named
 * order, then writes the count to that soldier's blackboard. The other tags the main agent when
 * its tenacity succeeds. The tests raise the order and tenacity events directly on the modules.
 * SpawnTeam has to run first, since it fills the members the other helpers use.
 */
#include "game/battle/watchers/OrderWatchers.h"
#include "WatcherTest.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "game/data/orders/OrderConfig.h"

namespace Halberd {
namespace {

using Quillon::Agent;

} // namespace

/// The Blue team's order supervisor, which runs the archetype "Supervisor", and two of its soldiers.
class OrderWatchersTest : public WatcherTest
{
protected:
    void SpawnTeam(const std::string& watchers)
    {
        MountArchetype("Supervisor", "watchers: {" + watchers + "}\nrules: {Wait: }");
        // The troopers have a rule for TENACITY_SUCCEED, so a tag given to a soldier shows as
        // "Again".
        MountArchetype("Trooper", "rules: {Wait: , Again: {when: TENACITY_SUCCEED, priority: 5}}");
        supervisor = SpawnArchetype(Quillon::BrainFiles::LoadArchetype("Supervisor"));
        world->GetTeamByName("Blue")->Add(*supervisor);
        orders = New<OrderModule>();
        supervisor->AddModule(orders);
        okoro = SpawnSoldier({.name = "Okoro", .team = "Blue", .archetype = "Trooper"});
        kowal = SpawnSoldier({.name = "Kowal", .team = "Blue", .archetype = "Trooper"});
    }

    void ChangeOrderState(const std::string& orderName, OrderState state)
    {
        OrderConfig order;
        order.name = orderName;
        orders->orderStateChanged.Execute(*orders, order, state);
    }

    static void ClearDebuff(Agent& soldier, int buffId, float value, bool endedNaturally)
    {
        StatModule& stats = *soldier.GetModule<StatModule>();
        // The sign of the value separates a debuff (-5) from a buff (5). The buff is removed at
        // once, and endedNaturally tells whether it ran out or was taken away.
        stats.AddBuff(buffId, 1, value, 0, 5, true, false);
        stats.RemoveBuff(buffId, endedNaturally);
    }

    static void ClearStatus(Agent& soldier, StatusKind status)
    {
        StatusModule& statuses = *soldier.GetModule<StatusModule>();
        statuses.AddStatus(status, 5, soldier);
        statuses.RemoveStatus(status);
    }

    Ref<Agent> supervisor;
    Ref<OrderModule> orders;
    Ref<Agent> okoro;
    Ref<Agent> kowal;
};

TEST_F(OrderWatchersTest, TheOrderWritesWhatWasClearedFromEachSoldierWhenItStops)
{
    SpawnTeam("orderCombatAidCleanseCountWatcher: {OrderName: Aid, BlackboardKey: Cleansed}");
    // Starting values that can be told from a count. Kowal's 7 would turn into 0 if the watcher
    // also wrote for soldiers with nothing cleared.
    Blackboard(*okoro).Set<float>("Cleansed", -1);
    Blackboard(*kowal).Set<float>("Cleansed", 7);
    // Cleared before the order starts, and the start of another order doesn't open the count
    // either.
    ClearDebuff(*okoro, 1, -5, false);
    ChangeOrderState("Other", OrderState::INIT);
    ChangeOrderState("Aid", OrderState::INIT);

    // Six removals follow, but the count at the stop is 3. They differ in the way the buff ended,
    // the sign of its value and the kind of status.
    ClearDebuff(*okoro, 2, -5, false);
    ClearDebuff(*okoro, 3, -5, true);
    ClearDebuff(*okoro, 4, 5, false);
    ClearStatus(*okoro, StatusKind::STUN);
    ClearStatus(*okoro, StatusKind::STEALTH);
    ClearStatus(*okoro, StatusKind::INVINCIBLE);
    ChangeOrderState("Other", OrderState::STOP);
    EXPECT_FLOAT_EQ(Blackboard(*okoro).Get<float>("Cleansed"), -1) << "another order's end";

    ChangeOrderState("Aid", OrderState::STOP);
    EXPECT_FLOAT_EQ(Blackboard(*okoro).Get<float>("Cleansed"), 3);
    EXPECT_FLOAT_EQ(Blackboard(*kowal).Get<float>("Cleansed"), 7) << "nothing was cleared from it";

    // Cleared between two runs of the order. If it were counted, the second stop would write 1
    // over the 3.
    ClearDebuff(*okoro, 5, -5, false);
    ChangeOrderState("Aid", OrderState::INIT);
    ChangeOrderState("Aid", OrderState::STOP);
    EXPECT_FLOAT_EQ(Blackboard(*okoro).Get<float>("Cleansed"), 3) << "the listeners went with the order";
}

TEST_F(OrderWatchersTest, ASoldierThatDiesDuringTheOrderStillCounts)
{
    SpawnTeam("orderCombatAidCleanseCountWatcher: {OrderName: Aid, BlackboardKey: Cleansed}");
    ChangeOrderState("Aid", OrderState::INIT);
    // The soldier dies after the order has begun. The burn cleared from it afterwards must still
    // be counted, so its death may not end the listening.
    SetHealthRatio(*kowal, 0);
    kowal->GetModule<HealthModule>()->Neutralize();
    ClearStatus(*kowal, StatusKind::BURN);
    ChangeOrderState("Aid", OrderState::STOP);
    EXPECT_FLOAT_EQ(Blackboard(*kowal).Get<float>("Cleansed"), 1);
}

TEST_F(OrderWatchersTest, OnlyTheCurrentMainAgentIsTaggedForItsTenacity)
{
    SpawnTeam("orderAgainTenacityWatcher: ");
    orders->SetMainAgent(okoro.Get());
    // Naming Kowal moves the watcher from Okoro to Kowal, so Okoro's success below must tag
    // neither of them.
    orders->SetMainAgent(kowal.Get());
    okoro->GetModule<StatModule>()->tenacitySuccess.Execute(*okoro->GetModule<StatModule>());
    EXPECT_EQ(RuleOf(*okoro), "Wait") << "the former main agent is let go";
    EXPECT_EQ(RuleOf(*kowal), "Wait");

    kowal->GetModule<StatModule>()->tenacitySuccess.Execute(*kowal->GetModule<StatModule>());
    EXPECT_EQ(RuleOf(*kowal), "Again");
    // The supervisor runs the watcher, but the tag belongs to the soldier that succeeded.
    EXPECT_FALSE(HasTag(*supervisor, OrderAgainTenacityWatcher::TENACITY_SUCCEED_TAG));
}

} // namespace Halberd
