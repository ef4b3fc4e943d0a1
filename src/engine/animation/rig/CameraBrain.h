#pragma once

#include "engine/animation/rig/CameraBlend.h"
#include "engine/animation/rig/CameraPose.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class VirtualCamera;

/// Gives the camera on its object the pose of the live virtual camera, after the late updates. When it finds that
/// another has become live, it goes over with the default blend as that is then. With none live it keeps the pose, and
/// cuts to the next.
class CameraBrain final : public Component
{
    DECLARE_TYPE(CameraBrain, Component);

public:
    static void Describe(TypeBuilder<CameraBrain>& type);

    /// Null when the object has no camera.
    Camera* OutputCamera() const;
    bool IsBlending() const { return _shots.size() > 1; }

    CameraBlend defaultBlend;

private:
    /// A virtual camera that shows, and how it comes in over those before it.
    struct Shot
    {
        Handle<VirtualCamera> camera;
        CameraBlend blend;
        float elapsed = 0.0f;
        CameraPose pose;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void AdvanceShots(float seconds);
    void Show(const CameraPose& pose);

    /// The live one last. A blend that is interrupted goes on beneath the new one, so the picture never jumps.
    std::vector<Shot> _shots;
};

} // namespace Engine
