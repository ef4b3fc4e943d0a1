#include "ai/runtime/agents/Agent.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/nodes/CombatNodeTest.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;

using CombatQueryNodesTest = CombatNodeTest;

TEST_F(CombatQueryNodesTest, HealthIsAFractionOrHitPoints)
{
    const Ref<Agent> enemy = Soldier("Kowal", "Red");
    const Ref<HealthModule> health = enemy->GetModule<HealthModule>();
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
    me->GetModule<StatModule>()->AddBuff(9, static_cast<int>(StatType::BS_DMG), 20, 0, 0, true, true);
    EXPECT_EQ(SUCCESS, Run("Agent/Get/Stat", {Enum(StatType::BS_DMG)}));
    EXPECT_FLOAT_EQ(120, Output<float>());

    const Ref<Agent> enemy = Soldier("Kowal", "Red");
    StatOf(*enemy).bsArmor = 7;
    EXPECT_EQ(SUCCESS, Run("Agent/Get/Stat", {Enum(StatType::BS_ARMOR), enemy}));
    EXPECT_FLOAT_EQ(7, Output<float>());

    EXPECT_EQ(FAILURE, Run("Agent/Get/Stat", {5}));
    EXPECT_EQ(1, console.Take("GetAgentStatActionNode current agent was deemed invalid therefore the bt has failed."));
    enemy->RemoveModule<StatModule>();
    EXPECT_EQ(FAILURE, Run("Agent/Get/Stat", {Enum(StatType::BS_ARMOR), enemy}));
    EXPECT_EQ(1, console.Take("Kowal has no stat module."));
}

} // namespace Halberd
