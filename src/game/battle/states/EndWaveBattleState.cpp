/*
 * Rests the living soldiers, then picks one of two ways out through two flags. If the battle is
 * not over, the next wave is set up; if it is, the outro state follows, at once when there is an
 * outro cinematic and after a short timer when there is none. The state completes as soon as
 * either flag is set.
 */
#include "game/battle/states/EndWaveBattleState.h"

#include "framework/tessel/Timer.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/states/OutroBattleState.h"
#include "game/battle/states/SoldierSetupBattleState.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/constants/ConstantsConfigModel.h"

namespace Halberd {

void EndWaveBattleState::Initialize()
{
    battleCinematicService = GetTesselService<BattleCinematicService>();
    battleCinematicModel = GetTesselModel<BattleCinematicModel>(this);
    constantModel = GetModel<ConstantsConfigModel>();
    ABattleState::Initialize();
}

void EndWaveBattleState::OnStart()
{
    Execute(ChangeAliveSoldiersStateCommand{.isIdle = true});
}

void EndWaveBattleState::OnEvaluate()
{
    if (!battleModel->IsOver()) {
        setupNextWave = true;
        return;
    }
    if (battleCinematicService->IsOutroCinematic()) {
        showOutro = true;
        return;
    }
    const float delay = constantModel->constantsById.At(ConstantsIdHelper::BATTLE_OUTRO_DELAY);
    // The least wait applies to small values: a configured 0 gives 0.1 seconds, while 1.5 stays
    // 1.5.
    tesselTimer = New<Tessel::Timer>(std::max(delay, MIN_OUTRO_DELAY), false);
    tesselTimer->stopped.Bind({this, &EndWaveBattleState::OnOutroDelayElapsed});
    tesselTimer->Start();
}

BattleTransition EndWaveBattleState::GetTransition()
{
    if (setupNextWave) {
        return BattleTransition::Sibling<SoldierSetupBattleState>();
    }
    if (showOutro) {
        return BattleTransition::Sibling<OutroBattleState>();
    }
    return BattleTransition::None();
}

void EndWaveBattleState::OnDispose()
{
    // Both flags are cleared, or the next wave's end would complete before it had been evaluated.
    setupNextWave = false;
    showOutro = false;
    if (tesselTimer) {
        tesselTimer->Dispose();
        tesselTimer.Reset();
    }
}

void EndWaveBattleState::OnOutroDelayElapsed(Tessel::Timer& stopped)
{
    // The timer is in its own signal: it is let go of with the state.
    stopped.Dispose();
    // There is no cinematic to play, so it is marked as skipped before OutroBattleState is
    // entered.
    battleCinematicModel->SetCurrentBattleCinematicSkip();
    showOutro = true;
}

} // namespace Halberd
