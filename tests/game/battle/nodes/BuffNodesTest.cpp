/*
 * Checks the nodes that add, remove and copy buffs, reflect damage and look up the bonus of a grid
 * slot. Most results are read from the soldiers' StatModule, which keeps its buffs by id, and from
 * the stats that those buffs change. One fixture on the common base adds the ability modules
 * through which buffs are handed out, another a battle log from which buffs are copied, and a
 * third a grid configuration. Values go in as node parameters or through the blackboard, and what
 * a node did is then compared by buff ids and values.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "framework/core/GameAccessor.h"
#include "framework/game/Game.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;

class BuffNodesTest : public CombatNodeTest
{
protected:
    BuffNodesTest() { mate = Soldier("Kowal", "Blue", {5, 0, 3}); }

    static Ref<StatModule> StatsOf(const Agent& agent) { return agent.GetModule<StatModule>(); }

    // The ids come in the order in which the buffs were received, which the ElementsAre checks
    // below rely on.
    static std::vector<int> BuffIds(const Agent& agent) { return StatsOf(agent)->BuffIdToBuff().Keys(); }

    Ref<Agent> mate;
};

/// Soldiers that hand buffs out through an ability module of their own, with their abilities switched off.
class AddBuffNodeTest : public BuffNodesTest
{
protected:
    AddBuffNodeTest()
    {
        // The base constructor has already spawned mate, so both soldiers can be armed here.
        GiveAbilities(*me, "Okoro");
        GiveAbilities(*mate, "Kowal");
    }

    void GiveAbilities(Agent& soldier, std::string_view name)
    {
        soldier.AddModule(
            New<AbilityModule>(config.Soldier(name).abilityConfigs, config.constants->abilityModuleById, false, false));
    }

    /// Target, stat BS_DMG, values, removable, not duplicable, 20 seconds, then the optional parameters.
    static Arguments BuffOf(Argument target, float flatValue, float percentValue, Arguments optional = {})
    {
        Arguments arguments = {std::move(target), Enum(StatType::BS_DMG), flatValue, percentValue, true, false, 20.0f};
        // Parameters go by position, so an id can be given only together with the three optional
        // ones before it: {0, false, false, 500} makes 500 the eleventh argument.
        arguments.insert(arguments.end(), optional.begin(), optional.end());
        return arguments;
    }

    static const Buff& OnlyBuff(const Agent& agent)
    {
        EXPECT_EQ(1u, BuffIds(agent).size());
        return *StatsOf(agent)->BuffIdToBuff().Values().front();
    }
};

TEST_F(AddBuffNodeTest, ASetSharesOneNewBuffThatTheInterruptionTakesBack)
{
    // Taken before the buff, so that the sum with the flat 10 and the return to the old value can
    // both be checked.
    const float baseDamage = StatOf(*mate)[StatType::BS_DMG];
    EXPECT_EQ(SUCCESS, RunUndoable("Combat/Buff/Add Buff", BuffOf(SetOf({me, mate}), 10, 0)));
    // One id is reported for the whole set, and both soldiers must hold a buff under it.
    const int buffId = Output<int>(0);
    EXPECT_NE(0, buffId);
    for (const Ref<Agent>& soldier : {me, mate}) {
        EXPECT_THAT(BuffIds(*soldier), testing::ElementsAre(buffId));
        EXPECT_TRUE(OnlyBuff(*soldier).isRemovable);
        EXPECT_FALSE(OnlyBuff(*soldier).IsDebuff());
    }
    EXPECT_FLOAT_EQ(baseDamage + 10, StatOf(*mate)[StatType::BS_DMG]);

    // Stopping the tree for the runner takes the buff from mate as well, not just from the runner
    // itself.
    tree->StopBehaviourTree(*me);
    EXPECT_TRUE(BuffIds(*me).empty());
    EXPECT_TRUE(BuffIds(*mate).empty());
    EXPECT_FLOAT_EQ(baseDamage, StatOf(*mate)[StatType::BS_DMG]);
}

TEST_F(AddBuffNodeTest, AGivenIdReplacesTheBuffAndNoIdStacks)
{
    for (const float value : {10.0f, 4.0f}) {
        // Both rounds use the id 500, so the second buff takes the place of the first and the
        // value ends at 4, not at 14.
        EXPECT_EQ(SUCCESS, Run("Combat/Buff/Add Buff", BuffOf(mate, value, 0, {0, false, false, 500})));
    }
    EXPECT_EQ(500, Output<int>(0));
    EXPECT_FLOAT_EQ(4, OnlyBuff(*mate).statFlatValue) << "the second replaced the first";

    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Add Buff", BuffOf(me, 1, 0)));
    // An id of 0 counts as no id: like the call before it, which leaves the parameter out, it adds
    // a buff of its own.
    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Add Buff", BuffOf(me, 1, 0, {0, false, false, 0})));
    EXPECT_EQ(2u, BuffIds(*me).size()) << "without an id each activation adds a buff";
}

TEST_F(AddBuffNodeTest, ADebuffNegatesItsValues)
{
    // The node turns the sign of both values: 50 becomes -50 and 0.1 becomes -0.1.
    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Add Debuff", BuffOf(mate, 50, 0.1f)));
    const Buff& debuff = OnlyBuff(*mate);
    EXPECT_FLOAT_EQ(-50, debuff.statFlatValue);
    EXPECT_FLOAT_EQ(-0.1f, debuff.statPercentValue);
    EXPECT_TRUE(debuff.IsDebuff());

    // Here -5 becomes 5. Whether a buff counts as a debuff depends on its resulting value and not
    // on the node that gave it.
    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Add Debuff", BuffOf(me, -5, 0)));
    EXPECT_FALSE(OnlyBuff(*me).IsDebuff()) << "negative magnitudes make a buff";
}

TEST_F(AddBuffNodeTest, TheDistributorFollowsTheRunnersJob)
{
    // Neither the referee nor the turret below gets an AbilityModule, so a buff can reach mate
    // only through the module of another agent.
    const Ref<Agent> referee = Soldier("Adeyemi", "Red");
    referee->jobName = JobHelper::REFEREE;
    Build("Combat/Buff/Add Buff", BuffOf(mate, 3, 0));
    Join(*referee);
    EXPECT_EQ(SUCCESS, Walk(*referee)) << "a referee uses the target's own module";
    EXPECT_EQ(1u, BuffIds(*mate).size());

    // A deployed agent hands out through its parent; without a family it gives nothing and still succeeds.
    const Ref<Agent> turret = Soldier("Haddad", "Blue");
    turret->jobName = JobHelper::DEPLOYED;
    Build("Combat/Buff/Add Buff", BuffOf(mate, 3, 0));
    Join(*turret);
    EXPECT_EQ(SUCCESS, Walk(*turret));
    EXPECT_EQ(1u, BuffIds(*mate).size()) << "its family has no parent";
    // As the child of me, the turret hands out through the module of me. The tree is the same as
    // before; the new parent is what makes the difference.
    turret->GetModule<FamilyModule>()->SetParent(*me);
    EXPECT_EQ(SUCCESS, Walk(*turret));
    EXPECT_EQ(2u, BuffIds(*mate).size());
}

TEST_F(AddBuffNodeTest, AnInvalidParameterGivesNothing)
{
    EXPECT_EQ(FAILURE, Run("Combat/Buff/Add Buff", BuffOf(Missing(Quillon::SymbolType::AGENT), 10, 0)));
    EXPECT_EQ(1, console.Take("One of AddBuffActionNode params was deemed invalid therefore the bt has failed."));
    // The list ends after the flat value, so the parameters that follow it are missing.
    EXPECT_EQ(FAILURE, Run("Combat/Buff/Add Debuff", {mate, 5}));
    EXPECT_EQ(1, console.Take("One of AddDebuffActionNode params"));
    EXPECT_TRUE(BuffIds(*mate).empty());
}

TEST_F(BuffNodesTest, TheBulkRemovalsTakeOnlyRemovableBuffsOfTheirSign)
{
    const auto dmg = static_cast<int>(StatType::BS_DMG);
    for (const Ref<Agent>& soldier : {me, mate}) {
        // The three buffs differ in sign and in the removable flag: 1 is positive and removable, 2
        // negative and removable, 3 positive and not removable.
        StatsOf(*soldier)->AddBuff(1, dmg, 10, 0, 0, true, true);
        StatsOf(*soldier)->AddBuff(2, dmg, -10, 0, 0, true, true);
        StatsOf(*soldier)->AddBuff(3, dmg, 10, 0, 0, false, true);
    }
    // An id of 0 asks for a bulk removal, and the flag after it selects the buffs. Of the two
    // positive ones 1 goes, while 3 stays because it is not removable.
    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Remove Buff or Debuff", {SetOf({me, mate}), 0, true}));
    EXPECT_THAT(BuffIds(*me), testing::ElementsAre(2, 3));
    EXPECT_THAT(BuffIds(*mate), testing::ElementsAre(2, 3));

    // The last flag selects the debuffs, which takes 2. It is run on me alone, so mate keeps its
    // two.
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
    // The state is read from the root, since the result of the walk itself is not checked.
    EXPECT_EQ(SUCCESS, tree->Root()->State()) << "the first activation";
    Join(*mate);
    // This is the first walk of mate, yet the node is ignored: the one run counts for the whole
    // tree and not for each agent.
    EXPECT_EQ(IGNORE, Walk(*mate));
}

TEST_F(BuffNodesTest, RemovingTheGridBuffFailsAfterARemoval)
{
    // With no grid buff noted on the blackboard there is nothing to remove, and the node succeeds.
    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Remove Grid Buff", {me}));
    StatsOf(*me)->AddBuff(7, static_cast<int>(StatType::BS_ARMOR), 5, 0, 0, false, false);
    // The blackboard entry tells the node which buff is the grid buff. Without it, buff 7 would be
    // a buff like any other.
    me->GetModule<Quillon::BlackboardModule>()->data->Set<int>(BlackboardHelper::GRID_BUFF_ID, 7);
    // FAILURE here does not mean that the buff is still there: it is gone, although it was added
    // as not removable. A tree that uses this node must not read the result as an error.
    EXPECT_EQ(FAILURE, Run("Combat/Buff/Remove Grid Buff", {me}));
    EXPECT_TRUE(BuffIds(*me).empty());
}

TEST_F(BuffNodesTest, AReflectionLastsAsLongAsItsTree)
{
    RunUndoable("Combat/Action/Damage reflection", {SetOf({me, mate}), 10.0f, 0.5f});
    EXPECT_TRUE(me->GetModule<SoldierHealthModule>()->IsReflectingDamage());
    EXPECT_TRUE(mate->GetModule<SoldierHealthModule>()->IsReflectingDamage());
    // The stop ends the reflection on both soldiers of the set, not just on the runner.
    tree->StopBehaviourTree(*me);
    EXPECT_FALSE(me->GetModule<SoldierHealthModule>()->IsReflectingDamage());
    EXPECT_FALSE(mate->GetModule<SoldierHealthModule>()->IsReflectingDamage());
}

/// Buffs that Blue's soldiers received, as the battle's log records them.
class CopyBuffsNodeTest : public BuffNodesTest
{
protected:
    CopyBuffsNodeTest() { StartBattleContext(); }

    /// The soldier receives the buff, and the log records it.
    void Give(const Agent& soldier, int buffId, float flatValue, bool isDuplicable = true)
    {
        // The buff must really be on the soldier, since a log entry whose buff is gone is not
        // copied. Every buff given here is removable and lasts 30 seconds.
        StatsOf(soldier)->AddBuff(buffId, static_cast<int>(StatType::BS_DMG), flatValue, 0, 30, true, isDuplicable);
        // The entry is filed under Blue whatever the soldier's team, so this helper is meant for
        // Blue's soldiers.
        const auto log =
            New<BuffLog>(std::vector{LoggerClassifierMask::ANY_BUFF, LoggerClassifierMask::BLUE}, soldier.id);
        log->buffId = buffId;
        battleLog->data.AddEntry(log);
    }

    /// The values of the runner's buffs, in the order received.
    std::vector<float> CopiedValues() const
    {
        // The list holds the runner's own buffs too, not just the copies.
        std::vector<float> values;
        for (const Ref<Buff>& buff : StatsOf(*me)->BuffIdToBuff().Values()) {
            values.push_back(buff->statFlatValue);
        }
        return values;
    }
};

TEST_F(CopyBuffsNodeTest, EachEligibleBuffIsCopiedOnce)
{
    Give(*mate, 101, 10);
    Give(*mate, 102, -4);
    Give(*mate, 103, 6, false);
    Give(*me, 104, 8);
    // From the newest entry back: 104 is the runner's own, 103 is not duplicable, and 102 and 101
    // are copied. With its own 8 in front, the runner ends with 8, -4 and 10.
    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Copy buffs from historic"));
    EXPECT_THAT(CopiedValues(), testing::ElementsAre(8, -4, 10)) << "the newest first, after its own";
    // These are the ids of the source buffs. They let a later run see what has been copied
    // already.
    EXPECT_THAT(StatsOf(*me)->copiedBuffIds, testing::ElementsAre(102, 101));
    for (const Ref<Buff>& buff : StatsOf(*me)->BuffIdToBuff().Values()) {
        if (buff->Id() != 104) {
            EXPECT_FALSE(buff->isDuplicable) << "a copy is never copied again";
        }
    }

    // A second run finds nothing new; a buff that the source has lost is not copied.
    Give(*mate, 105, 3);
    StatsOf(*mate)->RemoveBuff(105, false);
    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Copy buffs from historic"));
    // Still the own buff and the two copies: 101 and 102 were copied before, and 105 is in the log
    // but no longer on mate.
    EXPECT_EQ(3u, CopiedValues().size());
}

TEST_F(CopyBuffsNodeTest, OnlyTheKindAndTheTeamAsked)
{
    Give(*mate, 101, 10);
    Give(*mate, 102, -4);
    // The first flag stays with the own team, and the second limits the copying to buffs, so 10 is
    // taken and the debuff of -4 is left.
    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Copy buffs from historic", {false, true}));
    EXPECT_THAT(CopiedValues(), testing::ElementsAre(10));

    // Red received nothing, and Red's soldier copies Blue's buffs only when told to read the other team.
    const Ref<Agent> enemy = Soldier("Adeyemi", "Red");
    // Here me reads Red's history. Finding nothing there is still a success, and the one earlier
    // copy stays as it was.
    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Copy buffs from historic", {true}));
    EXPECT_EQ(1u, CopiedValues().size());
    Build("Combat/Buff/Copy buffs from historic");
    Join(*enemy);
    EXPECT_EQ(SUCCESS, Walk(*enemy));
    EXPECT_THAT(StatsOf(*enemy)->BuffIdToBuff().Keys(), testing::IsEmpty());
    Build("Combat/Buff/Copy buffs from historic", {true});
    Join(*enemy);
    EXPECT_EQ(SUCCESS, Walk(*enemy));
    // No kind was asked for, so the buff and the debuff both arrive.
    EXPECT_EQ(2, StatsOf(*enemy)->BuffIdToBuff().Size());
}

/// A battle on the sample game's grid "DUG_IN", whose blue line 2, row 1 raises the skill damage by 0.15.
class GridBuffNodeTest : public BuffNodesTest
{
protected:
    GridBuffNodeTest()
    {
        // The battle has to be set up first, because the configuration is handed to it at the end
        // of this constructor.
        StartBattleContext();
        Game::Instance().models.CreateModel(TypeOf<GridsConfigModel>());
        grids = Vantor::GameAccessor::GetModel<GridsConfigModel>();
        grids->idToGridConfig = config.grids->idToGridConfig;
        grids->idToBonus = config.grids->idToBonus;
        const auto dugIn = New<BattleConfig>();
        dugIn->gridId = "DUG_IN";
        battle->SetCurrentConfig(dugIn);
    }

    // Drops the grid model with the others, since the Game singleton outlives the test.
    ~GridBuffNodeTest() override { Game::Instance().models.Reset(); }

    Handle<GridsConfigModel> grids;
};

TEST_F(GridBuffNodeTest, TheBonusOfTheSoldiersSlotIsRead)
{
    const Ref<Quillon::DataContainer> data = me->GetModule<Quillon::BlackboardModule>()->data;
    // Only the row is set, so the lookup stops at the missing line, and the message names that
    // key.
    data->Set<int>(BlackboardHelper::GRID_ROW, 1);
    EXPECT_EQ(FAILURE, Run("Combat/Buff/Get Grid Buff Info", {me}));
    EXPECT_EQ(1, console.Take("Okoro can't find blackboard key gridLine"));

    data->Set<int>(BlackboardHelper::GRID_LINE, 2);
    EXPECT_EQ(SUCCESS, Run("Combat/Buff/Get Grid Buff Info", {me}));
    ASSERT_TRUE(Output<Quillon::AbstractEnumSymbol>());
    // The stat comes out as an enum symbol, whose index is turned back into a StatType for the
    // comparison.
    EXPECT_EQ(StatType::BS_SKILL_DMG, static_cast<StatType>(Output<Quillon::AbstractEnumSymbol>()->currentIndexEnum));
    EXPECT_FLOAT_EQ(0.15f, Output<float>(1));

    // A slot without a bonus.
    data->Set<int>(BlackboardHelper::GRID_ROW, 3);
    EXPECT_EQ(FAILURE, Run("Combat/Buff/Get Grid Buff Info", {me}));
}

TEST_F(GridBuffNodeTest, AGridOrABonusMissingFromTheConfigurationIsReported)
{
    const Ref<Quillon::DataContainer> data = me->GetModule<Quillon::BlackboardModule>()->data;
    data->Set<int>(BlackboardHelper::GRID_ROW, 1);
    data->Set<int>(BlackboardHelper::GRID_LINE, 2);
    // The id is looked up before the bonus is removed, both to know which one to remove and
    // because the expected message ends with it.
    const std::string bonusId = grids->idToGridConfig.At("DUG_IN")->GetBonusIdBySlot("Blue", 2, 1);
    ASSERT_TRUE(grids->idToBonus.Remove(bonusId));
    EXPECT_EQ(FAILURE, Run("Combat/Buff/Get Grid Buff Info", {me}));
    EXPECT_EQ(1,
              console.Take("Cannot get grid bonus data for agent  Id: 0 Name: Okoro of team Blue using grid bonus id " +
                           bonusId));

    // The grid is looked up before its bonus: the bonus is still missing, but the message now
    // speaks of the grid configuration.
    const auto elsewhere = New<BattleConfig>();
    elsewhere->gridId = "NOWHERE";
    battle->SetCurrentConfig(elsewhere);
    EXPECT_EQ(FAILURE, Run("Combat/Buff/Get Grid Buff Info", {me}));
    EXPECT_EQ(
        1, console.Take("Cannot get grid config data for agent  Id: 0 Name: Okoro of team Blue using grid id NOWHERE"));
}

} // namespace Halberd
