/*
 * Drives the ability service through commands, channel events and battle state changes, then reads
 * the outcome from the ability model, the pause service and the world's time scale. Soldiers are
 * assembled from modules and registered with both the world and the soldiers model. Channel tests
 * raise the module's event directly, while tap, cancel and move tests execute commands. Timed
 * tests advance the clock to just before and just after an expected moment, so the constants in
 * the fixture and the durations in the tests must change together.
 */
#include "game/battle/services/ability/AbilityService.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/services/CancelAbilityCommand.h"
#include "game/battle/services/ability/AbilityCommands.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "support/game/FixedBattleState.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using enum BattleActionState;

/// The game's ability service over soldiers of both teams whose active ability has cooled down, in a battle whose world
/// is on layer 0. Cinematics are off, so that the action camera is too, unless a test turns them on.
class AbilityServiceTest : public GameTest
{
protected:
    // The member initialisers below run before this body, so the models and the pause service are
    // fetched before startup finishes. The ability's mode is set here, ahead of any Spawn call
    // that puts the ability into a module.
    AbilityServiceTest()
    {
        FinishStartup();
        // The manager is a shared instance that outlives the fixture, which is why the destructor
        // disposes it; otherwise this world would still be registered when the next test starts.
        Quillon::EnvironmentManager::Instance().AddEnvironment(0, world);
        Get<PlayerSessionModel>().SetCinematicEnable(false);
        abilities.SetAutoMode(false, true);
        abilities.playerMana = 3;
        active->mode = AbilityMode::ACTIVE;
    }

    ~AbilityServiceTest() override { Quillon::EnvironmentManager::Instance().Dispose(); }

    // Builds an agent with the modules these tests need, adds it to the world and returns the
    // soldier made by the soldiers model. All spawned soldiers share one ability config, so
    // changing it in a test affects every one of them.
    Ref<SoldierAgent> Spawn(std::string team)
    {
        const Ref<Quillon::Agent> agent = New<Quillon::Agent>();
        agent->teamName = std::move(team);
        agent->AddModule(New<StatusModule>());
        agent->AddModule(New<Quillon::ArchetypeModule>(New<Quillon::Archetype>()));
        agent->AddModule(New<FeedbackModule>(nullptr, nullptr, nullptr));
        agent->AddModule(New<AbilityModule>(std::vector{active}, Constants(), true, true));
        world->AddAgent(agent);
        // Ends the cooldown so that the soldier starts in COOLDOWN_ENDED. Tests of a refused cast
        // rely on this, because they expect that state to be unchanged afterwards.
        agent->GetModule<AbilityModule>()->EndCooldown(active->BtName(), false);
        return soldiers.AddAgent(*agent, New<SoldierConfig>(), *world);
    }

    // The channel value of 1.5 is the length in seconds of the time stop that the tests below
    // measure.
    static AbilityModule::Constants Constants()
    {
        using namespace ConstantsIdHelper;
        return {{ABILITY_CHANNEL_VALUE, 1.5f},
                {ABILITY_START_CHARGE_PERCENT, 0.5f},
                {ABILITY_CAST_AUTO_MODE_DELAY_DURATION, 2},
                {ABILITY_TRANSITION_VIGOR_DEBUFF, 0.2f},
                {ABILITY_TRANSITION_PERCENT_IF_CHANNELED, 0.5f},
                {ABILITY_TRANSITION_PERCENT_IF_USED, 0.25f}};
    }

    // Raises the module's channel event without a cast before it, so a test that needs the ABILITY
    // state has to set it first.
    void Channel(const SoldierAgent& soldier)
    {
        AbilityModule& module = *soldier.GetModule<AbilityModule>();
        module.abilityChannelStarted.Execute(module, *active);
    }

    bool IsPaused() { return Get<BattleModel>().IsPaused(); }
    static AbilityState ActiveState(const SoldierAgent& soldier)
    {
        return soldier.GetModule<AbilityModule>()->GetAbilityState(AbilityMode::ACTIVE);
    }

    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    AbilityModel& abilities = Get<AbilityModel>();
    BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    BattlePauseService& pause = Get<BattlePauseService>();
    Ref<AbilityConfig> active = New<AbilityConfig>();
};

TEST_F(AbilityServiceTest, APlayersChannelStopsTimeForOneAndAHalfSecondsWithoutTheActionCamera)
{
    const Ref<SoldierAgent> soldier = Spawn("Blue");
    abilities.UpdateAbilityState(ABILITY);
    Channel(*soldier);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(abilities.State(), NONE) << "at once";
    // At 1.4 seconds the 1.5 second stop still holds; 0.2 later, at 1.6, it must be over. The
    // margin of 0.1 on both sides keeps frame steps from deciding the result.
    RunSeconds(1.4);
    EXPECT_TRUE(IsPaused());
    RunSeconds(0.2);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(pause.PauseSourceCount(), 0);
}

TEST_F(AbilityServiceTest, TheActionCameraKeepsTheStateForOneAndAHalfSecondsAndTheBattleForTwo)
{
    // Turning cinematics on enables the action camera, which separates two moments: the state is
    // cleared between 1.4 and 1.6 seconds, while the pause ends between 1.6 and 2.1.
    Get<PlayerSessionModel>().SetCinematicEnable(true);
    const Ref<SoldierAgent> soldier = Spawn("Blue");
    abilities.UpdateAbilityState(ABILITY);
    Channel(*soldier);
    RunSeconds(1.4);
    EXPECT_EQ(abilities.State(), ABILITY);
    RunSeconds(0.2);
    EXPECT_EQ(abilities.State(), NONE);
    EXPECT_TRUE(IsPaused());
    RunSeconds(0.5);
    EXPECT_FALSE(IsPaused());
}

TEST_F(AbilityServiceTest, OverlappingChannelsHoldOnePauseSourceAndEnemyOrAutomaticChannelsNone)
{
    const Ref<SoldierAgent> first = Spawn("Blue");
    const Ref<SoldierAgent> second = Spawn("Blue");
    Channel(*first);
    RunSeconds(1);
    Channel(*second);
    EXPECT_EQ(pause.PauseSourceCount(), 1);
    // The first stop would end at 1.5 and the second, begun at 1, at 2.5. At 2 seconds the battle
    // must still be paused, so the first ending may not release the second's pause; at 2.6 it is
    // running again.
    RunSeconds(1);
    EXPECT_TRUE(IsPaused()) << "the second time stop runs its full length";
    RunSeconds(0.6);
    EXPECT_FALSE(IsPaused());

    Channel(*Spawn("Red"));
    EXPECT_FALSE(IsPaused());
    abilities.SetAutoMode(true, true);
    Channel(*first);
    EXPECT_FALSE(IsPaused());
}

TEST_F(AbilityServiceTest, ATimeStopLeftPendingAtTheBattlesCleanReleasesNoLaterPause)
{
    // The stop is due at 1.5 seconds, but the battle is cleaned and resumed at once and then
    // paused afresh. Running 2 seconds passes the old deadline, and the count of 1 shows that the
    // new pause was not released by it.
    Channel(*Spawn("Blue"));
    FixedBattleState clean(BattleStateType::CLEAN);
    Get<BattleModel>().ChangeBattleState(clean);
    pause.ForceResumeBattle();
    pause.PauseBattle();
    RunSeconds(2);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(pause.PauseSourceCount(), 1);
}

TEST_F(AbilityServiceTest, ATapCastsOnlyAPlayersReadySoldierByHandAndSpendsOneMana)
{
    const Ref<SoldierAgent> enemy = Spawn("Red");
    GameAccessor::Execute(TriggerAbilityCommand(active, enemy));
    EXPECT_EQ(abilities.State(), NONE);
    EXPECT_EQ(ActiveState(*enemy), AbilityState::COOLDOWN_ENDED);

    const Ref<SoldierAgent> forced = Spawn("Blue");
    // The soldier is otherwise ready and on the player's team, so the forced move tag alone
    // accounts for the refusal.
    forced->AddTag(TagHelper::FORCED_MOVE);
    GameAccessor::Execute(TriggerAbilityCommand(active, forced));
    EXPECT_EQ(ActiveState(*forced), AbilityState::COOLDOWN_ENDED) << "a soldier on a forced move cannot cast";

    const Ref<SoldierAgent> soldier = Spawn("Blue");
    GameAccessor::Execute(TriggerAbilityCommand(active, soldier));
    EXPECT_EQ(abilities.State(), ABILITY);
    EXPECT_EQ(ActiveState(*soldier), AbilityState::WAITING_FOR_QUEUE);
    // Three mana minus one leaves 2, which also shows that the two refused taps above cost
    // nothing.
    EXPECT_FLOAT_EQ(abilities.playerMana, 2);

    abilities.SetAutoMode(true, true);
    const Ref<SoldierAgent> automatic = Spawn("Blue");
    GameAccessor::Execute(TriggerAbilityCommand(active, automatic));
    EXPECT_EQ(ActiveState(*automatic), AbilityState::COOLDOWN_ENDED);
    // Takes any line containing this text that the refused taps may have logged; the count is not
    // checked.
    console.Take("Cannot");
}

TEST_F(AbilityServiceTest, ACancelLeavesTheCastModeAndTheLastWaveRestoresTheNormalSpeed)
{
    abilities.UpdateAbilityState(ABILITY);
    GameAccessor::Execute(CancelAbilityCommand());
    EXPECT_EQ(abilities.State(), NONE);

    BattleModel& battle = Get<BattleModel>();
    // With a wave count of 1, the wave ended on the next line is the last one. The time scale is
    // then set to 2 so that a return to 1 can be seen.
    battle.waveCount = 1;
    battle.EndWave(true);
    world->SetTimeScale(2);
    FixedBattleState endWave(BattleStateType::END_WAVE);
    battle.ChangeBattleState(endWave);
    EXPECT_FLOAT_EQ(world->TimeScale(), 1);
}

TEST_F(AbilityServiceTest, ASoldierThatCannotBeMovedNeitherPausesNorChangesTheState)
{
    const Ref<SoldierAgent> soldier = Spawn("Blue");
    // The tag is added before the command runs, because the move is refused at its start: there is
    // no pause to undo and no state to reset.
    soldier->AddTag(TagHelper::REVIVE);
    GameAccessor::Execute(StartMoveProcessCommand(soldier));
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(abilities.State(), NONE);
}

} // namespace
} // namespace Testing
