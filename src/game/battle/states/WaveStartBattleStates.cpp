/*
 * Takes a wave from its start towards the fight through states that each name their successor as a
 * sibling. Before the first fight, PreBattleStartState waits two frames in a coroutine and hands
 * over to BattleRunningBattleState. Between waves, StartTransitionBattleState repositions the blue
 * team and completes at once; TransitionningBattleState then holds until its timer has set a bit
 * in completion, and moves on to EndTransitionBattleState.
 */
#include "game/battle/states/WaveStartBattleStates.h"

#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Timer.h"
#include "base/tasks/Waits.h"
#include "framework/core/Routiner.h"
#include "game/battle/services/deploy/BattleDeployService.h"
#include "game/battle/states/EndTransitionBattleState.h"
#include "game/battle/states/WaveBattleStates.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/constants/ConstantsConfigModel.h"

namespace Halberd {

void PreBattleStartState::OnStart()
{
    ABattleState::OnStart();
    // The flag is cleared before the routine starts, since IsCompleted reads it and the end of the
    // routine is what sets it.
    waitIsOver = false;
    Routiner().Start(WaitTwoFrames());
}

BattleTransition PreBattleStartState::GetTransition()
{
    return BattleTransition::Sibling<BattleRunningBattleState>();
}

Task<> PreBattleStartState::WaitTwoFrames()
{
    co_await NextFrame();
    co_await NextFrame();
    waitIsOver = true;
}

void StartTransitionBattleState::Initialize()
{
    battleDeployService = GetTesselService<BattleDeployService>();
    ABattleState::Initialize();
}

void StartTransitionBattleState::OnStart()
{
    ABattleState::OnStart();
    battleDeployService->WaveTransitionRepositionning(battleSoldiersModel->BlueTeam());
}

BattleTransition StartTransitionBattleState::GetTransition()
{
    return BattleTransition::Sibling<TransitionningBattleState>();
}

void TransitionningBattleState::Initialize()
{
    constantModel = GetModel<ConstantsConfigModel>();
    ABattleState::Initialize();
}

void TransitionningBattleState::OnEnvironmentAdded(int layerId)
{
    ABattleState::OnEnvironmentAdded(layerId);
    // The timer is tied to one world, so one left from an earlier world is disposed of before its
    // replacement is made.
    if (timer) {
        timer->Dispose();
    }
    const float duration = constantModel->constantsById.At(ConstantsIdHelper::WAVE_TRANSITION_DURATION);
    timer = New<Quillon::Timer>(TIMER_NAME, duration, false, environment);
}

void TransitionningBattleState::OnBind()
{
    if (timer) {
        timer->stopped.Bind({this, &TransitionningBattleState::OnTimerStopped});
    }
    ABattleState::OnBind();
}

void TransitionningBattleState::OnStart()
{
    ABattleState::OnStart();
    completion = 0;
    pocCompletion = constantModel->constantsById.At(ConstantsIdHelper::POC_TRANSITION_COMPLETION);
    if (!timer) {
        // No world, so nothing to wait for: a battle's world is always there by now.
        completion = TIMER_ELAPSED;
        return;
    }
    timer->Start();
}

void TransitionningBattleState::OnUnbind()
{
    if (timer) {
        timer->CleanUp();
    }
    ABattleState::OnUnbind();
}

BattleTransition TransitionningBattleState::GetTransition()
{
    return BattleTransition::Sibling<EndTransitionBattleState>();
}

// The two tests agree while TIMER_ELAPSED is the one bit in use: completion 1 passes both and 0
// fails both. With a further bit set, say completion 3, the mask test would still pass but the
// comparison with COMPLETE, which is 1, would fail.
bool TransitionningBattleState::PocCompletionValid() const
{
    if (pocCompletion == 1.0f) {
        return (completion & TIMER_ELAPSED) != 0;
    }
    return completion == COMPLETE;
}

} // namespace Halberd
