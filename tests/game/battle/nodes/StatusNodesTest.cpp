/*
 * Checks the nodes that add, remove, await and test statuses on soldiers. Tests usually put
 * statuses on a soldier through its StatusModule, run a node, and read the module again; the
 * adding node is also stopped to see its undo. The bulk removals reach further, into the health
 * effects of the HealthModule, which are told apart by sign. All of it happens between a runner
 * and Red soldiers created by the fixture or the test.
 */
#include "ai/nodes/trees/StructureNodes.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/nodes/CombatNodeTest.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;

class StatusNodesTest : public CombatNodeTest
{
protected:
    StatusNodesTest() { enemy = Soldier("Kowal", "Red", {-5, 0, 0}); }

    static Ref<StatusModule> StatusesOf(const Agent& agent) { return agent.GetModule<StatusModule>(); }

    static std::vector<StatusKind> Kinds(const Agent& agent) { return StatusesOf(agent)->Statuses().Keys(); }

    Ref<Agent> enemy;
};

TEST_F(StatusNodesTest, AGivenStatusIsTakenAwayWhenTheTreeStops)
{
    const Ref<Agent> other = Soldier("Adeyemi", "Red", {-5, 0, 3});
    RunUndoable("Combat/Action/Status/Add Status", {Enum(StatusKind::BURN), 10.0f, SetOf({enemy, other})});
    EXPECT_TRUE(StatusesOf(*enemy)->HasStatus(StatusKind::BURN));
    EXPECT_TRUE(StatusesOf(*other)->HasStatus(StatusKind::BURN));
    EXPECT_EQ(me, StatusesOf(*enemy)->LastOriginAgent().Get());
    // No frame is run between adding and stopping, so the statuses go because of the stop and not
    // because their time ran out.
    tree->StopBehaviourTree(*me);
    EXPECT_FALSE(StatusesOf(*enemy)->HasStatus(StatusKind::BURN));
    EXPECT_FALSE(StatusesOf(*other)->HasStatus(StatusKind::BURN));

    EXPECT_EQ(FAILURE, Run("Combat/Action/Status/Add Status", {Enum(StatusKind::BURN), 10.0f, 3}));
    EXPECT_EQ(1, console.Take("AddStatusTargetActionNode param "));
}

TEST_F(StatusNodesTest, AStatusIsRemovedFromEachTarget)
{
    // The two soldiers root each other, so the set holds the runner as well as a foreign target.
    StatusesOf(*enemy)->AddStatus(StatusKind::ROOT, 10, *me);
    StatusesOf(*me)->AddStatus(StatusKind::ROOT, 10, *enemy);
    EXPECT_EQ(SUCCESS, Run("Combat/Action/Status/Remove Status", {Enum(StatusKind::ROOT), SetOf({me, enemy})}));
    EXPECT_TRUE(Kinds(*enemy).empty());
    EXPECT_TRUE(Kinds(*me).empty());
}

TEST_F(StatusNodesTest, WaitingLastsUntilThatStatusEnds)
{
    Build("Combat/Action/Status/Wait End Status", {Enum(StatusKind::STUN)});
    EXPECT_EQ(SUCCESS, Walk()) << "not stunned";

    StatusesOf(*me)->AddStatus(StatusKind::STUN, 10, *enemy);
    StatusesOf(*me)->AddStatus(StatusKind::BURN, 10, *enemy);
    // The first tree has already succeeded, so a new one is built now that the soldier is stunned.
    // BURN is there to show that the end of a different status does not finish the wait.
    Build("Combat/Action/Status/Wait End Status", {Enum(StatusKind::STUN)});
    EXPECT_EQ(IN_PROGRESS, Walk());
    StatusesOf(*me)->RemoveStatus(StatusKind::BURN);
    EXPECT_EQ(IN_PROGRESS, Walk()) << "another status ended";
    StatusesOf(*me)->RemoveStatus(StatusKind::STUN);
    EXPECT_EQ(SUCCESS, Walk());
}

TEST_F(StatusNodesTest, TheBulkRemovalsTakeTheStatusesAndEffectsOfTheirSign)
{
    for (const StatusKind kind : {StatusKind::STUN, StatusKind::BURN, StatusKind::INVINCIBLE}) {
        StatusesOf(*enemy)->AddStatus(kind, 10, *me);
    }
    const Ref<HealthModule> health = enemy->GetModule<HealthModule>();
    // The effects are looked up by the id of their origin, so each gets a different one: the
    // harmful -30 comes from the runner, the healing 30 from the enemy itself. With one origin the
    // checks below could not tell them apart.
    health->AddHealthEffect(-30, 5, *me, DamageType::ABILITY, 1, 0);
    health->AddHealthEffect(30, 5, *enemy, DamageType::HEAL, 1, 0);

    EXPECT_EQ(SUCCESS, Run("Combat/Action/Status/Remove All Negative Statuses", {enemy}));
    EXPECT_THAT(Kinds(*enemy), testing::ElementsAre(StatusKind::INVINCIBLE));
    EXPECT_FALSE(health->healthEffects.Contains(me->id));
    EXPECT_TRUE(health->healthEffects.Contains(enemy->id));

    EXPECT_EQ(SUCCESS, Run("Combat/Action/Status/Remove All Positive Statuses", {SetOf({enemy})}));
    EXPECT_TRUE(Kinds(*enemy).empty());
    EXPECT_TRUE(health->healthEffects.IsEmpty());
}

TEST_F(StatusNodesTest, AnImmuneSoldierFailsTheTest)
{
    // The node succeeds when the soldier can be affected and fails when it is immune. The general
    // immunity covers STUN but not STEALTH, and the runner's immuneToStun is enough by itself.
    StatOf(*enemy).immuneToNegativeEffects = 1;
    EXPECT_EQ(FAILURE, Run("Combat/Target/Is Immune", {enemy, Enum(StatusKind::STUN)}));
    EXPECT_EQ(SUCCESS, Run("Combat/Target/Is Immune", {enemy, Enum(StatusKind::STEALTH)}));
    EXPECT_EQ(SUCCESS, Run("Combat/Target/Is Immune", {me, Enum(StatusKind::STUN)}));
    StatOf(*me).immuneToStun = 1;
    EXPECT_EQ(FAILURE, Run("Combat/Target/Is Immune", {me, Enum(StatusKind::STUN)}));
}

} // namespace Halberd
