/*
 * Drives the battle, soldier, ability, threat and cinematic models directly and checks what they
 * announce as well as what they hold. Agents are spawned into the world that the fixture inherits,
 * and every test starts with new models. Several listeners append to the shared heard list, so its
 * order is the order of the announcements, and a listener has to be bound before the call whose
 * announcement it records.
 */
#include "ai/runtime/world/Timer.h"
#include "engine/scene/SceneObject.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/threat/Threat.h"
#include "support/ai/WorldTest.h"
#include "support/game/FixedBattleState.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using testing::ElementsAre;

using FixedState = Testing::FixedBattleState;

class BattleModelsTest : public Quillon::WorldTest
{
protected:
    Ref<SoldierAgent> Enlist(const std::string& name, std::string_view team)
    {
        return soldiers.AddAgent(*SpawnAgent(name, {}, team), New<SoldierConfig>(), *world);
    }

    BattleModel battle;
    BattleSoldiersModel soldiers;
    AbilityModel abilities;
    std::vector<std::string> heard;
};

TEST_F(BattleModelsTest, ABattleIsOverAfterItsLastWaveOrALostOne)
{
    battle.waveCount = 2;
    EXPECT_FALSE(battle.IsOver());
    battle.EndWave(true);
    EXPECT_FALSE(battle.IsOver());
    battle.EndWave(true);
    EXPECT_TRUE(battle.IsOver());

    // waveCount is still 2, so one lost wave after ResetWave is enough where two won waves were
    // needed above.
    battle.ResetWave();
    battle.EndWave(false);
    EXPECT_TRUE(battle.IsOver());
}

TEST_F(BattleModelsTest, LaterListenersHearOnlyTheStateThatAnEarlierOneMovedOnTo)
{
    FixedState intro(BattleStateType::INTRO);
    FixedState outro(BattleStateType::OUTRO);
    // This listener has to be bound before the recording one: it moves the battle to OUTRO while
    // INTRO is still being announced, so the recorder hears OUTRO once and INTRO not at all.
    battle.battleStateChanged.Bind({&battle, [&](BattleStateType state) {
                                        if (state == BattleStateType::INTRO) {
                                            battle.ChangeBattleState(outro);
                                        }
                                    }});
    battle.battleStateChanged.Bind({&battle, [&](BattleStateType state) { heard.push_back(EnumName(state)); }});
    battle.ChangeBattleState(intro);
    EXPECT_THAT(heard, ElementsAre("OUTRO"));

    battle.EndBattle();
    EXPECT_EQ(battle.BattleState(), BattleStateType::OUT_OF_BATTLE);
}

TEST_F(BattleModelsTest, ExtraLivesGoWithTheirOwnerAndWithTheBattle)
{
    const Quillon::AgentList medics{SpawnAgent("First", {}, "Red"), SpawnAgent("Second", {}, "Red")};
    for (const Ref<Agent>& medic : medics) {
        const auto life = New<ExtraLife>();
        life->owner = medic;
        battle.RegisterExtraLife(life);
    }
    battle.RemoveExtraLife(medics[0]->id);
    EXPECT_EQ(battle.extraLifesByTeamName.At("Red").at(0)->owner, medics[1]);

    // GiveUp comes before End, so even End(true) must not raise preGameOver. The lives are cleared
    // all the same, and the Red entry stays with an empty list.
    battle.preGameOver.Bind([](bool) { ADD_FAILURE() << "A battle that was given up has no result"; });
    battle.GiveUp();
    battle.End(true);
    EXPECT_TRUE(battle.extraLifesByTeamName.At("Red").empty());
}

TEST_F(BattleModelsTest, TheLastDeathOfATeamAnnihilatesIt)
{
    const Ref<SoldierAgent> blue = Enlist("Blue", "Blue");
    const Ref<SoldierAgent> red = Enlist("Red", "Red");
    const Ref<SoldierAgent> neutral = Enlist("Neutral", "");
    // Adding the same agent again does not count it twice. The count of 2 is Red plus Neutral,
    // because a soldier with an empty team name is counted as red; that is also why Neutral's
    // removal is the one that annihilates Red.
    soldiers.AddAgent(*red->quilAgent, red->soldierConfig, *world);
    EXPECT_EQ(soldiers.RedCount(), 2);

    soldiers.redTeamChanged.Bind({&soldiers, [&](SoldierAgent&) { heard.emplace_back("team"); }});
    soldiers.agentRemoved.Bind({&soldiers, [&](SoldierAgent&) { heard.emplace_back("removed"); }});
    soldiers.teamAnnihilated.Bind({&soldiers, [&](std::string_view team) { heard.emplace_back(team); }});
    // Each removal announces the team change first, then the removed soldier, then the
    // annihilation if nobody is left. Blue's removal adds no "team" entry because only
    // redTeamChanged is bound.
    soldiers.RemoveAgent(*red->quilAgent);
    soldiers.RemoveAgent(*neutral->quilAgent);
    EXPECT_EQ(soldiers.lastVictim, neutral);
    soldiers.RemoveAgent(*blue->quilAgent);
    EXPECT_THAT(heard, ElementsAre("team", "removed", "team", "removed", "Red", "removed", "Blue"));

    EXPECT_FALSE(soldiers.RemoveAgent(*blue->quilAgent));
    EXPECT_EQ(console.Take(" not found."), 1);
}

TEST_F(BattleModelsTest, AHiddenSoldierKeepsRunning)
{
    const Ref<SoldierAgent> soldier = Enlist("Scout", "Blue");
    const SceneObject& model = SceneObject::Create("Model", soldier->Actor());
    // The canvas is created without the actor as its parent, so it is hidden through the
    // assignment and not as a child like the model.
    EXPECT_TRUE(soldiers.AssignSoldierCanvas(soldier->Id(), SceneObject::Create("Canvas")));
    soldier->SetVisibility(false);
    EXPECT_FALSE(model.IsActiveSelf());
    EXPECT_FALSE(soldier->soldierCanvas->IsActiveSelf());
    EXPECT_TRUE(soldier->Actor()->IsActiveSelf());
}

TEST_F(BattleModelsTest, ManaIsCappedAndAnnouncedInWholePoints)
{
    abilities.maxMana = 5;
    abilities.playerMana = 2.9f;
    std::vector<int> points;
    abilities.manaUpdated.Bind(
        {&abilities, [&](bool, std::string_view) { points.push_back(int(abilities.playerMana)); }});
    // From 2.9, adding 0.2 gives 3.1 and announces 3; adding 0.5 gives 3.6, the same whole point,
    // so nothing is heard. Adding 3.0 is cut to the cap and announces 5, and the last 1.0 changes
    // nothing. Consuming then costs one point and announces 4.
    for (const float mana : {0.2f, 0.5f, 3.0f, 1.0f}) {
        abilities.AddMana(mana, "Blue");
    }
    EXPECT_TRUE(abilities.TryConsumeMana("Blue", 1));
    EXPECT_THAT(points, ElementsAre(3, 5, 4));
}

TEST_F(BattleModelsTest, ManaGoesToWhoeverAskedFirst)
{
    for (const Quillon::AgentId id : {0, 7, 9}) {
        EXPECT_FALSE(abilities.TryConsumeMana("Red", id));
    }
    // This takes only agent 0 out of the queue and leaves 7 and 9 waiting in that order. With one
    // point available 9 is still refused, since 7 asked before it.
    abilities.ClearManaQueue("Red", 0);
    abilities.enemyMana = 1;
    EXPECT_FALSE(abilities.TryConsumeMana("Red", 9));
    EXPECT_TRUE(abilities.TryConsumeMana("Red", 7));
    EXPECT_EQ(abilities.GetNextSoldierInAbilityQueue("Red"), 9);
    EXPECT_EQ(abilities.enemyMana, 0);
}

TEST_F(BattleModelsTest, TheAutomaticModeIsRememberedAndAsksThePlayerForNothing)
{
    SpawnAgent("Soldier", {}, "Blue")->jobName = "Soldier";
    abilities.playerManaNeeded.Bind({&abilities, [&] { heard.emplace_back("needed"); }});
    abilities.CheckIfManaNeeded([](Agent&) { return false; });
    abilities.CheckIfManaNeeded([](Agent&) { return true; });
    abilities.TryConsumeMana("Blue", 3);

    // In automatic mode the same predicate that raised playerManaNeeded above raises nothing, and
    // Blue's queue has no next soldier.
    abilities.SetAutoMode(true, false);
    abilities.CheckIfManaNeeded([](Agent&) { return true; });
    EXPECT_THAT(heard, ElementsAre("needed"));
    EXPECT_FALSE(abilities.GetNextSoldierInAbilityQueue("Blue"));
    // A newly built model already reports automatic mode, so the setting outlives the model it was
    // set on.
    EXPECT_TRUE(AbilityModel().IsAutoMode());
}

TEST_F(BattleModelsTest, ThreatSumsItsWindowAndAnnouncesRealChanges)
{
    Threat threat(nullptr);
    std::vector<float> totals;
    threat.threatChanged.Bind({&threat, [&](Threat& changed) { totals.push_back(changed.Total()); }});
    threat.SetBaseThreat(100);
    // Setting the same base again is no change, so 100 is announced only once.
    threat.SetBaseThreat(100);
    threat.AddDamageValue(7.9f, 1);
    threat.AddDamageValue(8, 2);
    threat.AddDamageValue(8, 4);
    threat.AddHealValue(9.5f, 8);
    threat.ComputeDamageThreat(10, 2);
    threat.ComputeDamageThreat(10, 5);
    threat.ComputeHealThreat(10, 2);
    threat.Ignore(false);
    EXPECT_THAT(totals, ElementsAre(100, 106, 114, 114));
}

TEST_F(BattleModelsTest, ACinematicEndsOnceAndIsStillDescribedToItsListeners)
{
    BattleCinematicModel cinematics;
    cinematics.battleCinematicEvent.Bind({&cinematics, [&](BattleCinematicEvent event) {
                                              heard.push_back(EnumName(event) + " " +
                                                              EnumName(cinematics.CurrentOrderCinematicFxEnum()));
                                          }});
    cinematics.SetBattleCinematicPlay(BattleCinematicType::ORDER, {}, FxType::FLASH);
    EXPECT_THAT(cinematics.CurrentCinematicId(), testing::StartsWith("ORDER_0_17724528"));
    cinematics.SetCurrentBattleCinematicSkip();
    // The cinematic has already ended with the skip, so this stop announces nothing. The effect
    // can still be read while the skip is announced. BOSS_ARRIVAL is also given FLASH, but the
    // order effect reads NONE for it.
    cinematics.SetCurrentBattleCinematicStop();
    cinematics.SetBattleCinematicPlay(BattleCinematicType::BOSS_ARRIVAL, "Warden", FxType::FLASH);
    EXPECT_THAT(heard, ElementsAre("PLAY FLASH", "SKIP FLASH", "PLAY NONE"));
    EXPECT_FALSE(cinematics.IsSkippable());

    // The record of played effects is reached through static functions and does not belong to the
    // cinematics object above.
    BattleCinematicModel::AddFxEnumToOrderCinematicsFxEnumPlayed(FxType::FLASH);
    EXPECT_TRUE(BattleCinematicModel::IsFxEnumAlreadyPlayed(FxType::FLASH));
    EXPECT_FALSE(BattleCinematicModel::IsFxEnumAlreadyPlayed(FxType::DRONE_STRIKE));
}

} // namespace
} // namespace Halberd
