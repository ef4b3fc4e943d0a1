#pragma once

#include "game/data/cameras/CameraKind.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Halberd {

class CameraModel;

/// Keeps the canvas beside it drawn by the camera of one kind, or by whichever camera is active, at a set distance in
/// front of it. A change to a camera of another kind leaves the canvas where it is.
class CameraCanvasView final : public VantorComplientView
{
    DECLARE_TYPE(CameraCanvasView, VantorComplientView);

public:
    static void Describe(TypeBuilder<CameraCanvasView>& type);

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

private:
    void OnActiveCameraChanged(Engine::Camera* camera);

    CameraKind _cameraEnum = CameraKind::HUB;
    bool _alwaysSyncWithActive = false;

    /// World units in front of the camera.
    float _planeDistance = 1;
    Handle<CameraModel> _cameraModel;
    Handle<Engine::Canvas> _canvas;
};

} // namespace Halberd
