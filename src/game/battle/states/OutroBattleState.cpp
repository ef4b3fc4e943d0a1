/*
 * Starts the outro cinematic and waits for its stop signal before moving on to
 * LastTutoBattleState. When nothing is launched the key stays 0, so IsCompleted is true at once
 * and the listener is dropped. The listener is bound before the launch, so a stop reported during
 * it is still heard.
 */
#include "game/battle/states/OutroBattleState.h"

#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/states/ClosingBattleStates.h"
#include "game/data/bridge/TesselBridge.h"

namespace Halberd {

void OutroBattleState::Initialize()
{
    battleCinematicService = GetTesselService<BattleCinematicService>();
    ABattleState::Initialize();
}

void OutroBattleState::OnBind()
{
    ABattleState::OnBind();
    battleCinematicService->duelSoldierCinematicStopped.Bind({this, &OutroBattleState::OnDuelSoldierCinematicStopped});
}

void OutroBattleState::OnStart()
{
    ABattleState::OnStart();
    outroCinematicKey = battleCinematicService->LaunchOutroCinematic() ? 1 : 0;
    if (outroCinematicKey == 0) {
        StopListening();
    }
}

void OutroBattleState::OnUnbind()
{
    if (battleCinematicService) {
        StopListening();
    }
    ABattleState::OnUnbind();
}

BattleTransition OutroBattleState::GetTransition()
{
    return BattleTransition::Sibling<LastTutoBattleState>();
}

void OutroBattleState::OnDuelSoldierCinematicStopped()
{
    StopListening();
    isDuelCinematicStopped = true;
}

// Can run twice in one pass, first on the stop signal or a failed launch and again in OnUnbind, so
// it relies on Unbind accepting an absent listener.
void OutroBattleState::StopListening()
{
    battleCinematicService->duelSoldierCinematicStopped.Unbind(
        {this, &OutroBattleState::OnDuelSoldierCinematicStopped});
}

} // namespace Halberd
