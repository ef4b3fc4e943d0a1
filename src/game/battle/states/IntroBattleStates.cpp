/*
 * Brings the soldiers into the battle in two states. The first plays the arena's intro cinematic,
 * if there is one, and funnels both its natural end and a skip into IntroCinematicEnded, which
 * restores visibility and completes the state. The second starts the deployer and counts the
 * soldiers sent to cover as they become idle; once all are, it moves on to the start of the wave.
 * A give-up during the second leads to the closing states instead.
 */
#include "game/battle/states/IntroBattleStates.h"

#include "ai/runtime/agents/Agent.h"
#include "framework/tessel/Timer.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/deploy/BattleDeployService.h"
#include "game/battle/services/soldiers/LiveBattleHelper.h"
#include "game/battle/states/ClosingBattleStates.h"
#include "game/battle/states/TagListening.h"
#include "game/battle/states/WaveStartBattleStates.h"
#include "game/data/arenas/ArenaConfig.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/BattleEvents.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/presentation/sound/SoundCommands.h"

namespace Halberd {
namespace {

using Quillon::ArchetypeModule;

/// The enemy alone arrives on later waves; on the first, both teams do.
TeamEnum ArrivingTeams(const BattleModel& battle)
{
    return battle.IsFirstWave() ? TeamEnum::ALL : TeamEnum::RED;
}

} // namespace

void CinematicBattleState::Initialize()
{
    battleCinematicService = GetTesselService<BattleCinematicService>();
    battleCinematicModel = GetTesselModel<BattleCinematicModel>(this);
    arenaModel = GetTesselModel<ArenaModel>(this);
    ABattleState::Initialize();
}

void CinematicBattleState::OnBind()
{
    // Without a cinematic there is nothing to skip, and IsCompleted is true from the start.
    if (!battleCinematicModel->arenaCinematicInfo) {
        return;
    }
    const Signal<>::Listener skipped{this, &CinematicBattleState::BattleCinematicSkiped};
    // The handler is bound once at most; a second binding would run the skip twice.
    if (!battleCinematicService->cinematicSkipped.HasCallback(skipped)) {
        battleCinematicService->cinematicSkipped.Bind(skipped);
    }
}

void CinematicBattleState::OnStart()
{
    Dispatch(ChangeAliveSoldiersVisibilityCommand{.isVisible = true, .impact = ArrivingTeams(*battleModel)});
    if (const std::optional<ArenaCinematicInfo>& cinematic = battleCinematicModel->arenaCinematicInfo) {
        battleCinematicService->LaunchSoldiersIntroCinematic(*cinematic, cinematicDuration, fadeInDuration);
        StartFadeTimer();
        const Signal<>::Listener ended{this, &CinematicBattleState::IntroCinematicEnded};
        // Unbound first, so that a binding left from an earlier start is replaced and not doubled.
        battleCinematicModel->introCinematicEnded.Unbind(ended);
        battleCinematicModel->introCinematicEnded.Bind(ended);
    }
    // Queued after the first, so the enemy stays hidden until the cinematic is over, or else until the fight.
    Dispatch(ChangeAliveSoldiersVisibilityCommand{.isVisible = false, .impact = TeamEnum::RED});
    // The arena's music starts whether or not a cinematic plays.
    if (const Ref<ArenaConfig>& arena = arenaModel->CurrentArena()) {
        Dispatch(SoundActionCommand{.soundPath = arena->music, .busType = AudioBusType::BGM});
    }
}

bool CinematicBattleState::IsCompleted()
{
    return !battleCinematicModel->arenaCinematicInfo || isArenaCinematicDone;
}

void CinematicBattleState::OnUnbind()
{
    if (battleCinematicService) {
        battleCinematicService->cinematicSkipped.Unbind({this, &CinematicBattleState::BattleCinematicSkiped});
    }
    if (fadeTimer) {
        fadeTimer->stopped.Unbind({this, &CinematicBattleState::OnFadeTimerStopped});
    }
}

void CinematicBattleState::OnDispose()
{
    if (fadeTimer) {
        fadeTimer->Dispose();
        fadeTimer.Reset();
    }
    // Cleared so that a later cinematic is waited for and not taken as already done.
    isArenaCinematicDone = false;
    if (battleCinematicModel) {
        battleCinematicModel->introCinematicEnded.Unbind({this, &CinematicBattleState::IntroCinematicEnded});
    }
}

BattleTransition CinematicBattleState::GetTransition()
{
    return BattleTransition::Sibling<IntroBattleState>();
}

void CinematicBattleState::StartFadeTimer()
{
    // A timer from an earlier start is disposed of, so that two fades cannot be sent.
    if (fadeTimer) {
        fadeTimer->Dispose();
    }
    // Timed so that the fade ends together with the cinematic: for one of 5 seconds with a fade of
    // 1 second, the fade starts after 4.
    fadeTimer = New<Tessel::Timer>(cinematicDuration - fadeInDuration, false);
    fadeTimer->stopped.Bind({this, &CinematicBattleState::OnFadeTimerStopped});
    fadeTimer->Start();
}

void CinematicBattleState::OnFadeTimerStopped(Tessel::Timer& stopped)
{
    stopped.stopped.Unbind({this, &CinematicBattleState::OnFadeTimerStopped});
    Dispatch(New<BattleFadeEvent>(BattleFadeEvent::FADE_IN, fadeInDuration));
}

void CinematicBattleState::BattleCinematicSkiped()
{
    // The skip is recorded first, then the ordinary end is run, so both ways out share the same
    // clean-up.
    battleCinematicModel->SetCurrentBattleCinematicSkip();
    battleCinematicService->cinematicSkipped.Unbind({this, &CinematicBattleState::BattleCinematicSkiped});
    IntroCinematicEnded();
}

void CinematicBattleState::IntroCinematicEnded()
{
    // The end is unbound before the cinematic is stopped below, so a report of the end caused by
    // that stop cannot run this method again.
    battleCinematicModel->introCinematicEnded.Unbind({this, &CinematicBattleState::IntroCinematicEnded});
    // After a skip no fade follows.
    if (fadeTimer) {
        fadeTimer->stopped.Unbind({this, &CinematicBattleState::OnFadeTimerStopped});
    }
    battleCinematicService->cinematicSkipped.Unbind({this, &CinematicBattleState::BattleCinematicSkiped});
    if (const std::optional<ArenaCinematicInfo>& cinematic = battleCinematicModel->arenaCinematicInfo) {
        battleCinematicService->StopSoldiersIntroCinematic(cinematic->cinematicKey);
    }
    // Releases the cinematic's view; IntroBattleState activates the battle camera when it starts.
    Dispatch(ActivateCameraCommand{.cameraKind = CameraKind::NO_CAMERA});
    // Shows the enemies that OnStart had hidden for the length of the cinematic.
    Dispatch(ChangeAliveSoldiersVisibilityCommand{.isVisible = true, .impact = ArrivingTeams(*battleModel)});
    isArenaCinematicDone = true;
}

void IntroBattleState::Initialize()
{
    battleDeployService = GetTesselService<BattleDeployService>();
    soldiersConfigModel = GetModel<SoldiersConfigModel>();
    battleCinematicService = GetTesselService<BattleCinematicService>();
    ABattleState::Initialize();
}

void IntroBattleState::OnBind()
{
    // Bound for the length of this state alone; CinematicBattleState does not listen for a
    // give-up.
    battleModel->gaveUp.Bind({this, &IntroBattleState::OnBattleGaveUp});
}

void IntroBattleState::OnUnbind()
{
    battleModel->gaveUp.Unbind({this, &IntroBattleState::OnBattleGaveUp});
}

void IntroBattleState::OnStart()
{
    battleDeployService->UnlockUI();
    // The deployer tags the soldiers "DEPLOY" as soon as it starts, so a boss of the first wave is watched before.
    const std::optional<BattleHelper::BossEntry> boss =
        BattleHelper::TryGetBossEntryCinematic(*battleSoldiersModel, *soldiersConfigModel, *battleModel);

    // A copy of the blue team, since the red team is appended to it and the model's own list must
    // not grow.
    BattleSoldiersModel::Soldiers soldiers = battleSoldiersModel->BlueTeam();
    const BattleSoldiersModel::Soldiers& red = battleSoldiersModel->RedTeam();
    soldiers.insert(soldiers.end(), red.begin(), red.end());
    for (const Ref<SoldierAgent>& soldier : soldiers) {
        const Ref<ArchetypeModule> archetype = soldier->GetModule<ArchetypeModule>();
        if (!archetype) {
            continue;
        }
        // The boss gets its entry watch in addition to the idle handler, so it is counted like the
        // others.
        if (boss && boss->agentId == soldier->Id()) {
            bossEntryWatch->Watch(*archetype, battleCinematicService);
        }
        archetype->BindTagAdded(TagHelper::IDLE, {this, &IntroBattleState::OnAgentIdle});
        // Kept so that UnbindSoldiers can reach the soldiers that have not become idle by the end
        // of the state.
        _watched.emplace_back(archetype);
    }
    // Started after the loop, so that no soldier becomes idle before its handler is bound.
    battleDeployService->StartDeployerSupervisor();

    Execute(UpdateAllyCountCommand());
    Dispatch(ActivateCameraCommand{.cameraKind = CameraKind::BATTLE});
}

bool IntroBattleState::IsCompleted()
{
    // With six soldiers sent to cover, the sixth to become idle completes the state. If none is
    // sent, 0 >= 0 completes it without any idle soldier.
    return hasGaveUp || numberOfSoldiersIdle >= battleDeployService->numberOfSoldierGoingToCover();
}

void IntroBattleState::OnCompleted()
{
    ABattleState::OnCompleted();
    numberOfSoldiersIdle = 0;
}

BattleTransition IntroBattleState::GetTransition()
{
    // Tested first, so a give-up leads to the end of the battle even if all soldiers are in place.
    if (hasGaveUp) {
        return BattleTransition::Sibling<LastTutoBattleState>();
    }
    return BattleTransition::Sibling<PreBattleStartState>();
}

void IntroBattleState::OnDispose()
{
    // A give-up can end the state while soldiers are still on their way; their handlers must not
    // count for a later wave.
    UnbindSoldiers();
    hasGaveUp = false;
    numberOfSoldiersIdle = 0;
}

void IntroBattleState::OnAgentIdle(ArchetypeModule& archetype)
{
    // Unbound at the first "IDLE", so a soldier that moves off and becomes idle again is counted
    // once.
    UnbindTagAddedIfBound(archetype, TagHelper::IDLE, {this, &IntroBattleState::OnAgentIdle});
    const Handle<Quillon::Agent> agent = archetype.owner;
    // Every soldier with an archetype module is watched, but only those sent to cover are part of
    // the total in IsCompleted. Counting the others would end the intro too early.
    if (agent && battleDeployService->soldierIdGoingToCover().contains(agent->id)) {
        ++numberOfSoldiersIdle;
    }
}

void IntroBattleState::OnBattleGaveUp()
{
    // The loss is stored at once; CleanBattleState reads it when it announces the end.
    battleModel->SetBattleWon(false);
    hasGaveUp = true;
}

void IntroBattleState::UnbindSoldiers()
{
    for (const Handle<ArchetypeModule>& archetype : _watched) {
        if (!archetype) {
            continue;
        }
        // Soldiers that became idle have dropped their handler but are still listed, hence the
        // check for a binding.
        UnbindTagAddedIfBound(*archetype, TagHelper::IDLE, {this, &IntroBattleState::OnAgentIdle});
    }
    _watched.clear();
    // If the boss has not deployed yet, its cinematic is no longer to be launched from here.
    bossEntryWatch->Stop();
}

} // namespace Halberd
