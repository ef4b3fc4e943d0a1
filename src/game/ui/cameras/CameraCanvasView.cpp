/*
 * Points a canvas at the active camera by listening to the camera model. The handler serves both
 * the first set-up and later changes, and filters them by camera kind unless the view follows
 * every camera.
 */
#include "game/ui/cameras/CameraCanvasView.h"

#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/data/cameras/CameraModel.h"

namespace Halberd {

void CameraCanvasView::Describe(TypeBuilder<CameraCanvasView>& type)
{
    type.Field("cameraEnum", &Self::_cameraEnum);
    type.Field("alwaysSyncWithActive", &Self::_alwaysSyncWithActive);
    type.Field("planeDistance", &Self::_planeDistance);
}

void CameraCanvasView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    // The canvas must be fetched before the handler is first called below, because the handler
    // returns early without one.
    _canvas = &Owner().RequireComponent<Engine::Canvas>();
    _cameraModel = GetModel<CameraModel>();
    _cameraModel->onActiveCameraChanged.Bind({this, &Self::OnActiveCameraChanged});
    OnActiveCameraChanged(_cameraModel->ActiveCamera());
}

void CameraCanvasView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_cameraModel) {
        _cameraModel->onActiveCameraChanged.UnbindAll(this);
    }
}

void CameraCanvasView::OnActiveCameraChanged(Camera* camera)
{
    // The kind is asked of the model, not of the camera passed in, so the model must already hold
    // the new kind when it signals.
    if (!_canvas || !(_alwaysSyncWithActive || _cameraModel->IsActiveCamera(_cameraEnum))) {
        return;
    }
    _canvas->worldCamera = camera;
    _canvas->planeDistance = _planeDistance;
}

} // namespace Halberd
