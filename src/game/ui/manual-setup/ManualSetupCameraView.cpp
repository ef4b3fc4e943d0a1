/*
 * Dispatches the command that activates this camera's kind on three occasions: when the tessel is
 * ready, when the set-up state becomes MISC, and when the battle state becomes MANUAL_SETUP. Other
 * state changes dispatch nothing here, so the view asks for the camera but never gives it up.
 */
#include "game/ui/manual-setup/ManualSetupCameraView.h"

#include "game/data/battle/BattleModel.h"
#include "game/presentation/registries/CameraCommands.h"

namespace Halberd {

void ManualSetupCameraView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    manualSetupModel = GetTesselModel<ManualSetupModel>(this);
    battleModel = GetTesselModel<BattleModel>(this);
    manualSetupModel->stateChanged.Bind({this, &Self::OnSetupStateChanged});
    battleModel->battleStateChanged.Bind({this, &Self::OnBattleStateChanged});
    // Asks for the camera once without waiting for a state change from either model.
    Activate();
}

void ManualSetupCameraView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (manualSetupModel) {
        manualSetupModel->stateChanged.Unbind({this, &Self::OnSetupStateChanged});
    }
    if (battleModel) {
        battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
}

void ManualSetupCameraView::OnSetupStateChanged(BattleManualSetupStateEnum state)
{
    if (state == BattleManualSetupStateEnum::MISC) {
        Activate();
    }
}

void ManualSetupCameraView::OnBattleStateChanged(BattleStateType state)
{
    if (state == BattleStateType::MANUAL_SETUP) {
        Activate();
    }
}

void ManualSetupCameraView::Activate() const
{
    Dispatch(ActivateCameraCommand{.cameraKind = Kind()});
}

} // namespace Halberd
