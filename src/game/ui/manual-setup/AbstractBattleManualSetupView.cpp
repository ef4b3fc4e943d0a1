/*
 * Ties a section to one step of the manual set-up. It is visible when the battle is in manual
 * set-up and the model's state equals targetState(). Step changes and edits both lead to
 * UpdateVisibilityStatus, which refreshes a visible section, so an edit is redrawn by the same
 * path.
 */
#include "game/ui/manual-setup/AbstractBattleManualSetupView.h"

#include "game/battle/debug/ManualSetupService.h"

namespace Halberd {

void AbstractBattleManualSetupView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _manualSetupService = GetTesselService<ManualSetupService>();
    _manualSetupModel = GetTesselModel<ManualSetupModel>(this);
    _manualSetupModel->stateChanged.Bind({this, &Self::OnStateChanged});
    _manualSetupModel->setupChanged.Bind({this, &Self::OnSetupChanged});
}

void AbstractBattleManualSetupView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // The handle is still unset if the view is destroyed before OnCustomTesselReady ran.
    if (_manualSetupModel) {
        _manualSetupModel->stateChanged.Unbind({this, &Self::OnStateChanged});
        _manualSetupModel->setupChanged.Unbind({this, &Self::OnSetupChanged});
    }
}

void AbstractBattleManualSetupView::UpdateVisibilityStatus()
{
    ShowRoot(IsInManualSetup() && _manualSetupModel && _manualSetupModel->manualSetupState() == targetState());
}

void AbstractBattleManualSetupView::OnStateChanged(BattleManualSetupStateEnum)
{
    UpdateVisibilityStatus();
}

void AbstractBattleManualSetupView::OnSetupChanged(const ManualSetup&)
{
    UpdateVisibilityStatus();
}

} // namespace Halberd
