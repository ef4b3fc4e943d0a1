#pragma once

#include "engine/render/scene/Camera.h"
#include "game/data/cameras/ICameraView.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class CameraModel;

/// The base of the views that drive a camera. Once ready it lists itself with the camera service, which keeps its
/// camera off until its kind is activated; each concrete class states its kind.
class BaseCameraView : public VantorComplientView, public ICameraView
{
    DECLARE_TYPE(BaseCameraView, VantorComplientView);

public:
    static void Describe(TypeBuilder<BaseCameraView>& type);

    /// The camera set on the object, or else the one beside the view.
    Camera* GetCamera() const override { return _camera.Get(); }

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    Handle<CameraModel> cameraModel;

private:
    Handle<Camera> _camera;
};

/// The camera that draws the popups.
class PopupCameraView final : public BaseCameraView
{
    DECLARE_TYPE(PopupCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<PopupCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::POP_UP; }
};

} // namespace Halberd
