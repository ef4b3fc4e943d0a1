/*
 * Reads health, stats and logged health changes through the query nodes and compares their
 * outputs. The first tests set the modules of an agent directly and then take modules away to see
 * the node fail. The recount tests share a fixture that logs four changes between three agents,
 * and then vary the agents, the direction and the time window of the query.
 */
#include "ai/runtime/agents/Agent.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/BattleModel.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;

using CombatQueryNodesTest = CombatNodeTest;

TEST_F(CombatQueryNodesTest, HealthIsAFractionOrHitPoints)
{
    const Ref<Agent> enemy = Soldier("Kowal", "Red");
    const Ref<HealthModule> health = enemy->GetModule<HealthModule>();
    // A quarter of the maximum gives 0.25 by default, and the hit points themselves once the
    // second parameter is true.
    health->SetHealth(health->MaxHealth() / 4);
    EXPECT_EQ(SUCCESS, Run("Agent/Get/Current Health", {enemy}));
    EXPECT_FLOAT_EQ(0.25f, Output<float>());
    EXPECT_EQ(SUCCESS, Run("Agent/Get/Current Health", {enemy, true}));
    EXPECT_FLOAT_EQ(health->MaxHealth() / 4, Output<float>());

    EXPECT_EQ(SUCCESS, Run("Agent/Get/Current Health"));
    EXPECT_FLOAT_EQ(1, Output<float>()) << "the runner's";

    enemy->RemoveModule<HealthModule>();
    EXPECT_EQ(FAILURE, Run("Agent/Get/Current Health", {enemy}));
}

TEST_F(CombatQueryNodesTest, AStatIsReadWithItsBuffs)
{
    StatOf(*me).bsDmg = 100;
    // The base of 100 and the buff of 20 are read as 120; the base field alone would give 100.
    me->GetModule<StatModule>()->AddBuff(9, static_cast<int>(StatType::BS_DMG), 20, 0, 0, true, true);
    EXPECT_EQ(SUCCESS, Run("Agent/Get/Stat", {Enum(StatType::BS_DMG)}));
    EXPECT_FLOAT_EQ(120, Output<float>());

    const Ref<Agent> enemy = Soldier("Kowal", "Red");
    StatOf(*enemy).bsArmor = 7;
    EXPECT_EQ(SUCCESS, Run("Agent/Get/Stat", {Enum(StatType::BS_ARMOR), enemy}));
    EXPECT_FLOAT_EQ(7, Output<float>());

    // A plain number instead of a stat symbol makes the node fail and log once.
    EXPECT_EQ(FAILURE, Run("Agent/Get/Stat", {5}));
    EXPECT_EQ(1, console.Take("GetAgentStatActionNode current agent was deemed invalid therefore the bt has failed."));
    enemy->RemoveModule<StatModule>();
    EXPECT_EQ(FAILURE, Run("Agent/Get/Stat", {Enum(StatType::BS_ARMOR), enemy}));
    EXPECT_EQ(1, console.Take("Kowal has no stat module."));

    Build("Agent/Get/Stat", {Enum(StatType::BS_DMG)});
    // Build leaves the node unrun, so its outputs can be removed before the walk. The node then
    // has nowhere to write and fails with a message.
    node->dataProxy->outputs.clear();
    EXPECT_EQ(FAILURE, Walk());
    EXPECT_EQ(1, console.Take("GetAgentStatActionNode : Node should have an ouput float member at 0."));
}

/// A log of three blows of the same moment: Blue's me and mate hit Red's enemy for 30 and 20, the enemy hits me for 5,
/// and the mate heals me by 7.
class RecountNodesTest : public CombatNodeTest
{
protected:
    // The soldiers are spawned before the entries are logged, because each entry stores their ids.
    RecountNodesTest()
    {
        StartBattleContext();
        mate = Soldier("Kowal", "Blue");
        enemy = Soldier("Adeyemi", "Red");
        Log(*enemy, *me, -30);
        Log(*enemy, *mate, -20);
        Log(*me, *enemy, -5);
        Log(*me, *mate, 7);
    }

    // The first agent is the one whose health changes, the second the one who causes it. A
    // negative change is damage and a positive one a heal.
    void Log(const Agent& changed, const Agent& causer, float change)
    {
        // The entry is filed under the side of the agent that was changed: my blow of -30 on the
        // enemy goes under RED.
        const int side = changed.teamName == "Blue" ? LoggerClassifierMask::BLUE : LoggerClassifierMask::RED;
        const auto log =
            New<HealthChangeLog>(std::vector{LoggerClassifierMask::HEALTH_CHANGE, side}, changed.id, causer.id);
        log->healthChange = change;
        battleLog->data.AddEntry(log);
    }

    Ref<Agent> mate;
    Ref<Agent> enemy;
};

TEST_F(RecountNodesTest, TheDamageThatAgentsCausedOrReceived)
{
    // The blows of 30 and 20 add up to 50; the heal of 7 isn't counted as damage.
    EXPECT_EQ(SUCCESS, Run("Combat/Get Recount/Damage", {SetOf({me, mate}), 5.0f}));
    EXPECT_FLOAT_EQ(50, Output<float>());
    // The third parameter switches from damage caused to damage received, here the enemy's 5 on
    // me.
    EXPECT_EQ(SUCCESS, Run("Combat/Get Recount/Damage", {SetOf({me, mate}), 5.0f, true}));
    EXPECT_FLOAT_EQ(5, Output<float>());
    EXPECT_EQ(SUCCESS, Run("Combat/Get Recount/Damage", {enemy, 5.0f}));
    EXPECT_FLOAT_EQ(5, Output<float>()) << "each run counts only its own agents";

    EXPECT_EQ(SUCCESS, Run("Combat/Get Recount/Heal", {mate, 5.0f}));
    EXPECT_FLOAT_EQ(7, Output<float>());
    EXPECT_EQ(SUCCESS, Run("Combat/Get Recount/Heal", {me, 5.0f, true}));
    EXPECT_FLOAT_EQ(7, Output<float>());
}

TEST_F(RecountNodesTest, OnlyTheChangesWithinTheWindowCount)
{
    // The blows were logged at 0 s; the battle has now run 10 s.
    battle->timeSpent = 10;
    // The window starts at 10 - 10 = 0, the very time of the blows, and its start is excluded.
    // With 10.5 it starts at -0.5 and my blow of 30 counts.
    EXPECT_EQ(SUCCESS, Run("Combat/Get Recount/Damage", {me, 10.0f}));
    EXPECT_FLOAT_EQ(0, Output<float>()) << "exactly at the window's start";
    EXPECT_EQ(SUCCESS, Run("Combat/Get Recount/Damage", {me, 10.5f}));
    EXPECT_FLOAT_EQ(30, Output<float>());
}

using EmptyRecountTest = CombatNodeTest;

TEST_F(EmptyRecountTest, WithoutAnyChangeLoggedTheNodeFails)
{
    StartBattleContext();
    // An empty log is a failure without output. This differs from a log whose entries fall outside
    // the window, where the node succeeds with 0.
    Build("Combat/Get Recount/Damage", {me, 5.0f});
    EXPECT_EQ(FAILURE, Walk());
    EXPECT_FALSE(HasOutput<float>());
}

} // namespace Halberd
