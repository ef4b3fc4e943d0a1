/*
 * Reacts to two signals, the change of popup and the change of camera, and answers with camera and
 * canvas commands. The camera to return to is kept in _previousCameraKind.
 */
#include "game/presentation/registries/PopupService.h"

#include "framework/popups/PopupManager.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/presentation/registries/CanvasCommands.h"

namespace Halberd {

PopupService::PopupService()
{
    Popup().currentPopupChanged.Add({this, &PopupService::OnCurrentPopupChanged});
    _cameraModel->onActiveCameraChanged.Bind({this, &PopupService::OnActiveCameraChanged});
}

void PopupService::OnCurrentPopupChanged(IPopup* popup)
{
    if (popup) {
        // Must come before the popup camera is activated, or the kind to return to would be lost.
        RememberActiveCamera();
        Dispatch(ActivateCameraCommand{.cameraKind = CameraKind::POP_UP});
        Dispatch(SetCanvasesMaskCommand{.mask = CanvasLayer::POP_UP});
        return;
    }
    if (_previousCameraKind != CameraKind::NO_CAMERA) {
        Dispatch(ActivateCameraCommand{.cameraKind = _previousCameraKind});
    }
    Dispatch(RollBackCanvasesMaskCommand());
}

void PopupService::OnActiveCameraChanged(Camera*)
{
    if (Popup().IsShowingPopup()) {
        RememberActiveCamera();
    }
}

void PopupService::RememberActiveCamera()
{
    // When one popup follows another, POP_UP is already active and the older kind is kept.
    if (!_cameraModel->IsActiveCamera(CameraKind::POP_UP)) {
        _previousCameraKind = _cameraModel->ActiveCameraKind();
    }
}

} // namespace Halberd
