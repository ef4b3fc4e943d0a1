/*
 * Feeds small, controlled battles to the recap service and checks each figure it works out:
 * damage, heals, crowd control, kills, duration, best soldier and mission objectives. Loggers are
 * bound to the soldiers by hand and pass their records to the log model, which the service sums up
 * when the battle ends. Most tests cause exact health changes in place of a fight, so the expected
 * numbers can be worked out by hand. A battle can be ended twice in one test, and the second end
 * computes the results afresh.
 */
#include "game/battle/services/recap/SaveBattleRecapService.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "framework/game/Game.h"
#include "framework/tessel/AbstractContext.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/observers/HealthLogger.h"
#include "game/battle/observers/SoldierConfigLogger.h"
#include "game/battle/observers/StatusLogger.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "support/game/BattleAgentTest.h"
#include "support/game/FixedBattleState.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using enum BattleStateType;

// Any id would do, as long as the mission and the battle context in the fixture share it.
constexpr uint32_t MISSION_ID = 77;

/// What the recap needs of the game context: the battle, session, log and event models, and the service.
class RecapContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(RecapContext, AbstractContext);

    // No observer service is bound here. The fixture plays its part with three loggers of its own,
    // so the log holds only what these record.
    void Bind() override
    {
        BindModel<BattleModel>();
        BindModel<PlayerSessionModel>();
        BindModel<GameLoggerModel>();
        BindModel<EventModel>();
        BindService<SaveBattleRecapService>();
    }
};

} // namespace

/// Soldiers of the sample game in a running world, whose health, status and configuration records reach the battle's
/// log as the observer service routes them. The battle is a campaign mission with an objective time-out of 30 s.
class SaveBattleRecapServiceTest : public Testing::BattleAgentTest
{
protected:
    SaveBattleRecapServiceTest()
    {
        Vantor::Models& models = Game::Instance().models;
        models.CreateModels(TypesOf<TesselStateModel, GameInitModel, BattlesConfigModel, TeamDeploymentModel,
                                    CampaignsConfigModel, GuildsConfigModel>());
        // The time limit reaches the service by way of the id: the battle context names the
        // mission, and the mission is filed under that id in the campaign configuration. Both have
        // to be there when the battle ends.
        const Ref<MissionConfig> mission = New<MissionConfig>();
        mission->objectiveTimeOut = 30;
        models.GetModel<CampaignsConfigModel>()->missionsById.Set(MISSION_ID, mission);
        models.GetModel<TeamDeploymentModel>()->AddBattleContext(New<BattleContext>(GameMode::CAMPAIGN, MISSION_ID));
        context->Setup();
        context->ContextInitializationComplete();
        models.GetModel<TesselStateModel>()->FireTesselReady();
        models.GetModel<GameInitModel>()->SetInitialized(true);
        // Battle and log belong to the context, so they can be fetched only once it has been set
        // up.
        battle = GetTesselModel<BattleModel>(nullptr);
        log = GetTesselModel<GameLoggerModel>(nullptr);
        battle->SetCurrentConfig(New<BattleConfig>());
        // Each logger only signals its entries. This listener files them in the log, and without
        // it the recaps would have no records to sum up.
        for (ILogger* logger : std::initializer_list<ILogger*>{&health, &status, &configs}) {
            logger->signalTriggered.Bind(
                {log.Get(), [this](const Ref<AbstractLog>& entry) { log->data.AddEntry(entry); }});
        }
    }

    ~SaveBattleRecapServiceTest() override { context->Destroy(); }

    /// The soldier as the battle spawns it, watched by the loggers from the moment it enters the world.
    Ref<Agent> Spawn(std::string_view name, std::string_view team, Vector3 position)
    {
        // The order matters: the soldier has to exist before the loggers can be bound, and they
        // have to be bound before the configuration is set, or its record would be missed.
        const Ref<Agent> soldier = SpawnSoldier({.name = name, .team = team, .position = position});
        KillAtZeroHealth(*soldier);
        health.BindEntity(*soldier);
        status.BindEntity(*soldier);
        configs.BindEntity(*soldier);
        // The assembly gives the soldier its configuration once its modules are there.
        Quillon::DataContainer& blackboard = *soldier->GetModule<Quillon::BlackboardModule>()->data;
        // Clearing the value first makes the next line a real change, even if the soldier was
        // spawned with the same configuration already in place.
        blackboard.Set<SoldierConfig>(BlackboardHelper::SOLDIER, nullptr);
        blackboard.Set<SoldierConfig>(BlackboardHelper::SOLDIER, config.soldiers->soldiersById.At(Id(name)));
        return soldier;
    }

    // The id of the soldier's configuration, which copies of a soldier share. It is not the agent
    // id that the log uses as its source.
    uint32_t Id(std::string_view name) const { return config.Soldier(name).id; }

    void Enter(BattleStateType state)
    {
        // Kept in the list because the model is given a reference, which has to stay valid after
        // this method returns.
        states.push_back(New<Testing::FixedBattleState>(state));
        battle->ChangeBattleState(*states.back());
    }

    /// Both shoot until one falls.
    void Duel(Agent& blue, Agent& red)
    {
        // Each is given the other as its target, so the outcome does not depend on how soldiers
        // would choose one.
        blue.GetModule<TargetModule>()->SetTargetAgent(&red);
        red.GetModule<TargetModule>()->SetTargetAgent(&blue);
        // Stops after 600 ticks at the latest. Callers have to check for themselves that somebody
        // fell.
        for (int tick = 0; tick < 600 && Alive(blue) && Alive(red); ++tick) {
            Tick();
        }
    }

    static bool Alive(const Agent& soldier) { return soldier.GetModule<HealthModule>()->IsAlive(); }

    // What is missing from full health now. After a heal this is less than the damage taken, so it
    // equals that damage only where nobody was healed.
    static float HealthLost(const Agent& soldier)
    {
        const auto module = soldier.GetModule<HealthModule>();
        return module->MaxHealth() - module->Health();
    }

    void EndBattle(bool won)
    {
        // Leaving the running state comes first, then the result, then End, whose work relies on
        // both.
        Enter(END_WAVE);
        battle->SetBattleWon(won);
        battle->End(won);
    }

    // Returns the first recap with this configuration id, or null. Two grunts of the same kind
    // have a recap each but one id, so this cannot tell them apart.
    static Ref<CharacterRecap> Find(const std::vector<Ref<CharacterRecap>>& recaps, uint32_t soldierId)
    {
        for (const Ref<CharacterRecap>& recap : recaps) {
            if (recap->soldierConfig->id == soldierId) {
                return recap;
            }
        }
        return nullptr;
    }

    Ref<RecapContext> context = New<RecapContext>();
    Handle<BattleModel> battle;
    Handle<GameLoggerModel> log;
    HealthLogger health;
    StatusLogger status;
    SoldierConfigLogger configs;
    std::vector<Ref<Testing::FixedBattleState>> states;
};

TEST_F(SaveBattleRecapServiceTest, TheRecapsDamageEqualsTheHealthLostInARealDuel)
{
    const Ref<Agent> haddad = Spawn("Haddad", "Blue", {5, 0, 0});
    const Ref<Agent> kowal = Spawn("Kowal", "Red", {-5, 0, 0});
    // One tick passes before the battle is set running, so that the soldiers have taken their
    // place in the world.
    Tick();
    Enter(BATTLE_RUNNING);
    Duel(*haddad, *kowal);
    // Exactly one of the two must be alive. If the tick limit was reached, both would be and the
    // checks below would mean nothing.
    ASSERT_NE(Alive(*haddad), Alive(*kowal)) << "the duel ended";
    EndBattle(Alive(*haddad));

    ASSERT_EQ(battle->alliesCharacterRecaps.size(), 1u);
    ASSERT_EQ(battle->enemiesCharacterRecaps.size(), 1u);
    const CharacterRecap& blue = *battle->alliesCharacterRecaps[0];
    const CharacterRecap& red = *battle->enemiesCharacterRecaps[0];
    EXPECT_EQ(blue.soldierConfig->id, Id("Haddad"));
    EXPECT_EQ(blue.sourceId, haddad->id);
    EXPECT_GT(blue.damage, 0);
    // Nobody heals in this duel, so the health missing at the end is the whole damage, and each
    // figure can be checked against the other soldier's bar.
    EXPECT_FLOAT_EQ(blue.damage, HealthLost(*kowal));
    EXPECT_FLOAT_EQ(blue.damageTaken, HealthLost(*haddad));
    EXPECT_FLOAT_EQ(red.damage, HealthLost(*haddad));
    EXPECT_FLOAT_EQ(red.damageTaken, HealthLost(*kowal));
    EXPECT_EQ(blue.kill + red.kill, 1);
    EXPECT_EQ(blue.isDead, !Alive(*haddad));
    EXPECT_EQ(red.isDead, !Alive(*kowal));
    // Checked before the next line divides by it.
    EXPECT_GT(battle->battleDuration, 0);
    EXPECT_FLOAT_EQ(blue.damagePerSecond, blue.damage / battle->battleDuration);
    // Compared by address: the best soldier is the very object in the allies' list and not a copy.
    // It comes from the allies even if the duel was lost.
    EXPECT_EQ(battle->mvpCharacterRecap.Get(), &blue);
    EXPECT_TRUE(blue.isMvp);
}

TEST_F(SaveBattleRecapServiceTest, HealingGoesToTheHealerAndCrowdControlToWhoeverAppliedIt)
{
    const Ref<Agent> medic = Spawn("Haddad", "Blue", {5, 0, 0});
    const Ref<Agent> hurt = Spawn("Okoro", "Blue", {6, 0, 0});
    const Ref<Agent> enemy = Spawn("Kowal", "Red", {-5, 0, 0});
    Tick();
    Enter(BATTLE_RUNNING);
    // The signed amount tells loss from gain, and the id and team name who caused it. Okoro loses
    // 50 to Kowal and gets 20 back from Haddad.
    hurt->GetModule<HealthModule>()->DeltaHealth(-50, DamageType::TRUE_DAMAGE, enemy->id, "Red", false, 0, {});
    hurt->GetModule<HealthModule>()->DeltaHealth(20, DamageType::HEAL, medic->id, "Blue", false, 0, {});
    enemy->GetModule<StatusModule>()->AddStatus(StatusKind::STUN, 2, *medic);
    enemy->GetModule<StatusModule>()->AddStatus(StatusKind::BURN, 3, *medic);
    EndBattle(true);

    const auto& allies = battle->alliesCharacterRecaps;
    EXPECT_FLOAT_EQ(Find(allies, Id("Haddad"))->heal, 20);
    // The heal belongs to the one who gave it, so the healed soldier's own figure stays at 0.
    EXPECT_FLOAT_EQ(Find(allies, Id("Okoro"))->heal, 0);
    // Still 50 after the heal of 20, as damage taken counts losses alone.
    EXPECT_FLOAT_EQ(Find(allies, Id("Okoro"))->damageTaken, 50);
    EXPECT_FLOAT_EQ(Find(battle->enemiesCharacterRecaps, Id("Kowal"))->damage, 50);
    EXPECT_GT(Find(allies, Id("Haddad"))->ccAppliedDuration, 0) << "the stun counts, the burn does not";
    // Won, with no ally dead and well within 30 s, so no objective is lost.
    EXPECT_EQ(battle->missionObjective, MissionObjective::ALL);
}

TEST_F(SaveBattleRecapServiceTest, EachEnemyGruntHasItsOwnLineWhileOtherCopiesOfASoldierShareOne)
{
    const Ref<Agent> blue = Spawn("Haddad", "Blue", {5, 0, 0});
    const Ref<Agent> firstGrunt = Spawn("Picket", "Red", {-5, 0, 0});
    const Ref<Agent> secondGrunt = Spawn("Picket", "Red", {-6, 0, 0});
    const Ref<Agent> firstKowal = Spawn("Kowal", "Red", {-7, 0, 0});
    const Ref<Agent> secondKowal = Spawn("Kowal", "Red", {-8, 0, 0});
    Tick();
    Enter(BATTLE_RUNNING);
    // Both copies deal 10 before they are killed, so their shared line shows 20 damage and Haddad
    // gets two kills.
    for (const Agent* kowal : {firstKowal.Get(), secondKowal.Get()}) {
        blue->GetModule<HealthModule>()->DeltaHealth(-10, DamageType::TRUE_DAMAGE, kowal->id, "Red", false, 0, {});
        // A loss far beyond any soldier's health, which kills with a single change.
        kowal->GetModule<HealthModule>()->DeltaHealth(-1e6f, DamageType::TRUE_DAMAGE, blue->id, "Blue", false, 0, {});
    }
    EndBattle(true);

    const auto& enemies = battle->enemiesCharacterRecaps;
    // Five soldiers take part, four of them enemies. Two grunts with a line each and one line for
    // both Kowals make three.
    ASSERT_EQ(enemies.size(), 3u);
    // The lines keep the order in which the soldiers were spawned, which is how the two grunts can
    // be told apart here.
    EXPECT_EQ(enemies[0]->sourceId, firstGrunt->id);
    EXPECT_EQ(enemies[1]->sourceId, secondGrunt->id);
    EXPECT_EQ(enemies[2]->soldierConfig->id, Id("Kowal"));
    EXPECT_FLOAT_EQ(enemies[2]->damage, 20);
    EXPECT_TRUE(enemies[2]->isDead);
    EXPECT_EQ(battle->alliesCharacterRecaps[0]->kill, 2);
}

TEST_F(SaveBattleRecapServiceTest, TheMvpLeadsTheFiguresAndTiesAreDrawnAmongTheLeaders)
{
    const Ref<Agent> leader = Spawn("Haddad", "Blue", {5, 0, 0});
    Spawn("Okoro", "Blue", {6, 0, 0});
    Spawn("Kowal", "Blue", {7, 0, 0});
    Tick();
    EndBattle(true);
    for (const Ref<CharacterRecap>& recap : battle->alliesCharacterRecaps) {
        // Nobody has done anything yet, so all three share the lead in each figure: 3 * 4 = 12
        // points, plus 5 for the victory, makes 17.
        EXPECT_EQ(recap->mvpPoints, 3 * 4 + 5) << "equal figures cost nothing";
    }
    // With three soldiers level the choice is drawn, so the test asks only that there is one.
    EXPECT_TRUE(battle->mvpCharacterRecap);

    // The soldier hurts itself, so one change puts it ahead both in damage and in damage taken.
    leader->GetModule<HealthModule>()->DeltaHealth(-5, DamageType::TRUE_DAMAGE, leader->id, "Blue", false, 0, {});
    battle->SetBattleWon(false);
    // The second end starts from zero: the leader has 12 points and not 17 + 12.
    battle->End(false);
    const Ref<CharacterRecap> mvp = battle->mvpCharacterRecap;
    EXPECT_EQ(mvp->sourceId, leader->id);
    EXPECT_EQ(mvp->mvpPoints, 3 * 4) << "ahead in damage and damage taken, no victory points";
    // One point is lost for each figure in which another soldier is ahead: 12 - 2 = 10.
    EXPECT_EQ(Find(battle->alliesCharacterRecaps, Id("Okoro"))->mvpPoints, 3 * 4 - 2) << "behind in two figures";
}

TEST_F(SaveBattleRecapServiceTest, PausesAndSpeedChangesWhilePausedCountNothingAndDoubleSpeedCountsTwice)
{
    Enter(BATTLE_RUNNING);
    RunSeconds(2);
    // The ten seconds until the resume must add nothing, although the time scale changes in the
    // middle of them.
    world->Pause(0);
    RunSeconds(5);
    world->SetTimeScale(2);
    RunSeconds(5);
    world->Resume(0);
    // The scale set during the pause applies from here on, so 3 s count as 6. With the 2 s from
    // the start the duration is 8.
    RunSeconds(3);
    world->SetTimeScale(1);
    EndBattle(true);
    // Time advances in whole frames, so the sum can be off by a little.
    EXPECT_NEAR(battle->battleDuration, 2 + 3 * 2, 0.1);
}

TEST_F(SaveBattleRecapServiceTest, TheObjectivesDropTheDeadAndTheLate)
{
    const Ref<Agent> haddad = Spawn("Haddad", "Blue", {5, 0, 0});
    const Ref<Agent> enemy = Spawn("Kowal", "Red", {-5, 0, 0});
    Tick();
    Enter(BATTLE_RUNNING);
    // One second past the mission's limit of 30 s, so the time objective is lost before the
    // soldier dies.
    RunSeconds(31);
    haddad->GetModule<HealthModule>()->DeltaHealth(-1e6f, DamageType::TRUE_DAMAGE, enemy->id, "Red", false, 0, {});
    EndBattle(true);
    // The death and the delay each cost an objective, which leaves only the completed mission.
    EXPECT_EQ(battle->missionObjective, MissionObjective::MISSION_COMPLETE);

    battle->SetBattleWon(false);
    battle->End(false);
    // A lost battle earns no objective at all, and nothing is carried over from the first end.
    EXPECT_EQ(battle->missionObjective, 0);
}

TEST_F(SaveBattleRecapServiceTest, AGiveUpComputesNothing)
{
    Spawn("Haddad", "Blue", {5, 0, 0});
    Tick();
    // The give-up comes before the end of the battle. END_WAVE and End still follow, and must not
    // bring the recaps back.
    battle->GiveUp();
    EndBattle(false);
    EXPECT_TRUE(battle->alliesCharacterRecaps.empty());
    EXPECT_FALSE(battle->mvpCharacterRecap);
}

} // namespace Halberd
