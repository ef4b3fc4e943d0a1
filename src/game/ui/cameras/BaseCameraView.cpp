/*
 * Finds the view's camera, turns it off and registers the view, then unregisters it by type when
 * the view is destroyed.
 */
#include "game/ui/cameras/BaseCameraView.h"

#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/data/cameras/CameraModel.h"
#include "game/presentation/registries/CameraCommands.h"

namespace Halberd {

void BaseCameraView::Describe(TypeBuilder<BaseCameraView>& type)
{
    type.Field("camera", &Self::_camera);
}

void BaseCameraView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    cameraModel = GetModel<CameraModel>();
    // A camera set through the "camera" field wins; the owner's own component is only the
    // fallback. With neither, the view still registers and GetCamera returns null.
    if (!_camera) {
        _camera = Owner().GetComponent<Camera>();
    }
    if (_camera) {
        _camera->SetEnabled(false);
    }
    GameAccessor::Execute(RegisterCameraCommand{.cameraView = Handle<ICameraView>(this)});
}

void BaseCameraView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    GameAccessor::Execute(UnregisterCameraCommand{.cameraType = &GetType()});
}

} // namespace Halberd
