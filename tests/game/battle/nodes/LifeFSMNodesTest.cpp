/*
 * Runs small state machines written as text, to test the connections that ask whether an agent is
 * dead or alive and the action that kills one. The connection tests let a second agent watch the
 * first and read the index of the state it ends in. The kill tests run the machine on the agent
 * itself and look at its health module.
 */
#include "game/battle/registry/ProtoFSMLibrary.h"

#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/weapons/WeaponConfig.h"
#include "support/ai/BehaviourTest.h"

namespace Halberd {
namespace {

using Quillon::Agent;

class LifeFSMNodesTest : public Quillon::BehaviourTest
{
protected:
    LifeFSMNodesTest()
    {
        ProtoFSMLibrary().Load();
        // Members are initialised before the constructor's body runs, so the agent already exists
        // here.
        watched->AddModule(New<HealthModule>(10.0f));
    }

    /// A watcher that leaves "Wait" for "Met" once the connection fires on the watched agent.
    Ref<Agent> Watch(std::string_view connection, const Ref<Agent>& target)
    {
        const Ref<Agent> watcher = SpawnAgent("Watcher");
        // The machine finds its target under this blackboard key, so the entry is set before the
        // machine starts.
        Blackboard(*watcher).Set<Agent>("watched", target);
        // Doubled braces are fmt's way to write literal ones; the single pair in quotes is
        // replaced by the connection's name.
        RunMachine(*watcher, fmt::format(R"(
blackboard: {{watched: agent}}
states: {{Wait: {{to: {{Met: {{"{}": watched}}}}}}, Met: }}
)",
                                         connection));
        Tick(2);
        return watcher;
    }

    const Ref<Agent> watched = SpawnAgent("Watched");
};

TEST_F(LifeFSMNodesTest, TheConnectionsFollowTheWatchedAgentsLife)
{
    struct Case
    {
        std::string_view connection;
        std::string_view life;
        // States count from 0 in the order of the text: 0 means still in "Wait", 1 means that the
        // connection fired and led to "Met".
        int expectedState;
    };
    // Each condition is tried with both connections, and their expected states are opposites, so a
    // connection that fires regardless or not at all is caught.
    const Case cases[] = {
        {"Combat/Is Dead?", "alive", 0},       {"Combat/Is Alive?", "alive", 1},
        {"Combat/Is Dead?", "neutralised", 1}, {"Combat/Is Alive?", "neutralised", 0},
        {"Combat/Is Dead?", "dead", 1},        {"Combat/Is Alive?", "dead", 0},
        {"Combat/Is Dead?", "removed", 1},     {"Combat/Is Alive?", "removed", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} on an agent {}", test.connection, test.life));
        const Ref<Agent> target = SpawnAgent("Target");
        const auto health = New<HealthModule>(10.0f);
        target->AddModule(health);
        if (test.life == "neutralised") {
            health->Neutralize();
        } else if (test.life == "dead") {
            health->Kill();
        } else if (test.life == "removed") {
            // Whatever its health module says, an agent gone from the world counts as dead.
            world->RemoveAgent(*target);
            Tick();
        }
        EXPECT_EQ(StateOf(*Watch(test.connection, target)), test.expectedState);
    }
}

TEST_F(LifeFSMNodesTest, KillHoldsTheWeaponBeforeItKillsAndKillsAgainAtEveryUpdate)
{
    // The weapon module is required: without one the action does not kill, as the next test shows.
    watched->AddModule(New<WeaponModule>(New<WeaponConfig>()));
    const auto weapon = watched->GetModule<WeaponModule>();
    int kills = 0;
    bool wasHeld = false;
    // The blockers are read inside the event, at the moment of the kill. Read after the ticks,
    // they could not show that the weapon was held first.
    watched->GetModule<HealthModule>()->killed.Bind({weapon.Get(), [&](HealthModule&) {
                                                         ++kills;
                                                         wasHeld = weapon->ShootBlockers() & WeaponModule::BT_ACTION;
                                                     }});
    RunMachine(*watched, R"(states: {Die: {"Agent/Kill [HealthModule]": }})");
    Tick(4);

    EXPECT_TRUE(wasHeld);
    EXPECT_FALSE(watched->GetModule<HealthModule>()->IsAlive());
    // At least two kills in four ticks show the repeat; the exact number is left open.
    EXPECT_GE(kills, 2);
}

TEST_F(LifeFSMNodesTest, KillLeavesAnAgentWithoutAWeaponAlone)
{
    // The fixture gives this agent health but no weapon, so it stays alive over several updates.
    RunMachine(*watched, R"(states: {Die: {"Agent/Kill [HealthModule]": }})");
    Tick(3);
    EXPECT_TRUE(watched->GetModule<HealthModule>()->IsAlive());
}

} // namespace
} // namespace Halberd
