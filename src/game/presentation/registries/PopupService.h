#pragma once

#include "framework/game/Service.h"
#include "game/data/cameras/CameraModel.h"

namespace Vantor {
class IPopup;
}

namespace Halberd {

/// Switches to the popups' camera and canvases while a popup shows, and back when the last one has closed.
class PopupService final : public Service
{
    DECLARE_TYPE(PopupService, Service);

public:
    PopupService();

private:
    void OnCurrentPopupChanged(IPopup* popup);
    void OnActiveCameraChanged(Camera* camera);
    void RememberActiveCamera();

    CameraKind _previousCameraKind = CameraKind::NO_CAMERA;
    Handle<CameraModel> _cameraModel = GetModel<CameraModel>();
};

} // namespace Halberd
