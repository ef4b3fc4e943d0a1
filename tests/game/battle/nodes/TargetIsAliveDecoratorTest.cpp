/*
 * Checks a decorator that lets a node run while at least one of its targets is alive. A long wait
 * is decorated and walked, soldiers are killed between the walks, and the returned state shows
 * whether the wait was kept going, ended or never started.
 */
#include "ai/foundation/registries/Provider.h"
#include "game/battle/nodes/combat/TargetIsAliveBehaviourNodeDecorator.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "support/game/BattleNodeTest.h"

namespace Halberd {

using Quillon::Agent;

/// A long wait of the running soldier, held back or ended once none of its targets lives.
class TargetIsAliveDecoratorTest : public Testing::BattleNodeTest
{
protected:
    TargetIsAliveDecoratorTest() { ProtoBehaviourNodeLibrary().Load(); }

    /// Walks the decorated wait for the first time.
    BehaviourState StartWaitWhileAlive(const Argument& targets)
    {
        // The wait is far longer than the few walks of a test, so a SUCCESS comes from the
        // decorator and not from the wait running out.
        Build("Structure/HB Wait", {60.0f});
        const Ref<Quillon::AbstractBehaviourNodeDecorator> decorator =
            Quillon::Provider<Quillon::AbstractBehaviourNodeDecorator>::Instance()
                .Get("Combat/Target/Target Is Alive?")
                ->Clone();
        // The decorator is a clone, so the targets added to it do not reach the registered
        // prototype. Both steps come before the first walk, because the condition must already
        // hold back the start.
        node->AddDecorator(decorator);
        decorator->dataProxy->parameters.push_back(targets.symbol);
        return Walk();
    }

    // Acts on the health module directly, neutralising before killing, so no other node takes
    // part.
    static void Kill(Agent& soldier)
    {
        HealthModule& health = *soldier.GetModule<HealthModule>();
        health.Neutralize();
        health.Kill();
    }

    Ref<Agent> kowal = SpawnSoldier({.name = "Kowal", .team = "Red"});
    Ref<Agent> haddad = SpawnSoldier({.name = "Haddad", .team = "Red"});
};

TEST_F(TargetIsAliveDecoratorTest, TheNodeRunsWhileOneTargetOfTheSetLivesAndEndsAtTheNextUpdateAfterTheLastDies)
{
    // With two targets the first death changes nothing; the second ends the wait, at the next walk
    // and with SUCCESS, not FAILURE.
    EXPECT_EQ(IN_PROGRESS, StartWaitWhileAlive(SetOf({kowal, haddad})));
    Kill(*kowal);
    EXPECT_EQ(IN_PROGRESS, Walk());
    Kill(*haddad);
    EXPECT_EQ(SUCCESS, Walk());
}

TEST_F(TargetIsAliveDecoratorTest, NoLivingTargetKeepsTheNodeFromStarting)
{
    Kill(*kowal);
    EXPECT_EQ(SUCCESS, StartWaitWhileAlive(kowal));

    haddad->RemoveModule<HealthModule>();
    EXPECT_EQ(SUCCESS, StartWaitWhileAlive(haddad)) << "without health";
    EXPECT_EQ(SUCCESS, StartWaitWhileAlive(3)) << "neither an agent nor a set";
    // The same wait does start for a living target, so the successes above come from the targets.
    EXPECT_EQ(IN_PROGRESS, StartWaitWhileAlive(me));
}

} // namespace Halberd
