#include "game/ui/guild/GuildHubCameraView.h"

#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/flow/states/GuildStates.h"
#include "game/presentation/registries/CameraCommands.h"

namespace Halberd {

// The screen's scene comes after the state that loads it, so the state in force when it is ready counts too.
void GuildHubCameraView::OnCustomTesselReady()
{
    BaseCameraView::OnCustomTesselReady();
    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
    CheckCameraActivate(StateMachine().CurrentState().Get());
}

void GuildHubCameraView::OnCustomDestroy()
{
    BaseCameraView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

void GuildHubCameraView::CheckCameraActivate(const StateController* state)
{
    if (state && state->Is<GuildHUBState>()) {
        Execute(ActivateCameraCommand{.cameraKind = Kind()});
    }
}

} // namespace Halberd
