#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "framework/core/Game.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/helpers/battle/BlackboardHelper.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;

class BuffNodesTest : public CombatNodeTest
{
protected:
    BuffNodesTest() { mate = Soldier("Kowal", "Blue", {5, 0, 3}); }

    static Ref<StatModule> StatsOf(const Agent& agent) { return agent.GetModule<StatModule>(); }

    static std::vector<int> BuffIds(const Agent& agent) { return StatsOf(agent)->BuffIdToBuff().Keys(); }

    Ref<Agent> mate;
};

TEST_F(BuffNodesTest, TheBulkRemovalsTakeOnlyRemovableBuffsOfTheirSign)
{
    const auto dmg = static_cast<int>(StatType::BS_DMG);
    for (const Ref<Agent>& soldier : {me, mate}) {
        StatsOf(*soldier)->AddBuff(1, dmg, 10, 0, 0, true, true);
        StatsOf(*soldier)->AddBuff(2, dmg, -10, 0, 0, true, true);
        StatsOf(*soldier)->AddBuff(3, dmg, 10, 0, 0, false, true);
    }
    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Remove Buff or Debuff", {SetOf({me, mate}), 0, true}));
    EXPECT_THAT(BuffIds(*me), testing::ElementsAre(2, 3));
    EXPECT_THAT(BuffIds(*mate), testing::ElementsAre(2, 3));

    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Remove Buff or Debuff", {me, 0, false, true}));
    EXPECT_THAT(BuffIds(*me), testing::ElementsAre(3));

    // By its id, a buff goes whatever its flags.
    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Remove Buff or Debuff", {me, 3}));
    EXPECT_TRUE(BuffIds(*me).empty());
}

TEST_F(BuffNodesTest, TheFeedbackNodeRunsOnceForEveryAgent)
{
    Build("Combat/Buff/Show Buff Debuff Transition Feedback");
    Walk();
    EXPECT_EQ(SUCCESS, tree->Root()->State()) << "the first activation";
    Join(*mate);
    EXPECT_EQ(IGNORE, Walk(*mate));
}

TEST_F(BuffNodesTest, RemovingTheGridBuffFailsAfterARemoval)
{
    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Remove Grid Buff", {me}));
    StatsOf(*me)->AddBuff(7, static_cast<int>(StatType::BS_ARMOR), 5, 0, 0, false, false);
    me->GetModule<Quillon::BlackboardModule>()->data->Set<int>(BlackboardHelper::GRID_BUFF_ID, 7);
    EXPECT_EQ(FAILURE, Run("Combat/Buff/Remove Grid Buff", {me}));
    EXPECT_TRUE(BuffIds(*me).empty());
}

TEST_F(BuffNodesTest, AReflectionLastsAsLongAsItsTree)
{
    RunUndoable("Combat/Action/Damage reflection", {SetOf({me, mate}), 10.0f, 0.5f});
    EXPECT_TRUE(me->GetModule<SoldierHealthModule>()->IsReflectingDamage());
    EXPECT_TRUE(mate->GetModule<SoldierHealthModule>()->IsReflectingDamage());
    tree->StopBehaviourTree(*me);
    EXPECT_FALSE(me->GetModule<SoldierHealthModule>()->IsReflectingDamage());
    EXPECT_FALSE(mate->GetModule<SoldierHealthModule>()->IsReflectingDamage());
}

/// A battle on the sample game's grid "DUG_IN", whose blue line 2, row 1 raises the skill damage by 0.15.
class GridBuffNodeTest : public BuffNodesTest
{
protected:
    GridBuffNodeTest()
    {
        StartBattleContext();
        Game::Instance().models.CreateModel(TypeOf<GridsConfigModel>());
        grids = Vantor::GameAccessor::GetModel<GridsConfigModel>();
        grids->idToGridConfig = config.grids->idToGridConfig;
        grids->idToBonus = config.grids->idToBonus;
        const auto dugIn = New<BattleConfig>();
        dugIn->gridId = "DUG_IN";
        battle->SetCurrentConfig(dugIn);
    }

    ~GridBuffNodeTest() override { Game::Instance().models.Reset(); }

    Handle<GridsConfigModel> grids;
};

TEST_F(GridBuffNodeTest, TheBonusOfTheSoldiersSlotIsRead)
{
    const Ref<Quillon::DataContainer> data = me->GetModule<Quillon::BlackboardModule>()->data;
    data->Set<int>(BlackboardHelper::GRID_ROW, 1);
    EXPECT_EQ(FAILURE, Run("Combat/Buff/Get Grid Buff Info", {me}));
    EXPECT_EQ(1, console.Take("Okoro can't find blackboard key gridLine"));

    data->Set<int>(BlackboardHelper::GRID_LINE, 2);
    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Get Grid Buff Info", {me}));
    ASSERT_TRUE(Output<Quillon::AbstractEnumSymbol>());
    EXPECT_EQ(StatType::BS_SKILL_DMG, static_cast<StatType>(Output<Quillon::AbstractEnumSymbol>()->currentIndexEnum));
    EXPECT_FLOAT_EQ(0.15f, Output<float>(1));

    // A slot without a bonus.
    data->Set<int>(BlackboardHelper::GRID_ROW, 3);
    EXPECT_EQ(FAILURE, Run("Combat/Buff/Get Grid Buff Info", {me}));
}

} // namespace Halberd
