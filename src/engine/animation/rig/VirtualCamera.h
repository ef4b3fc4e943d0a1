#pragma once

#include "engine/animation/rig/CameraPose.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A shot that a CameraBrain may show. It starts from its object's place, which the CameraStages on the same object
/// then work on. Of the enabled virtual cameras the one of the highest priority is live, and of those the latest.
class VirtualCamera final : public Component
{
    DECLARE_TYPE(VirtualCamera, Component);

public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// Null when none is enabled.
    static VirtualCamera* FindLive();

    /// Moves the object to where the stages put it, and gives that pose with the noise on top.
    CameraPose Advance(float seconds);

    int priority = 10;
    float fieldOfView = CameraPose().fieldOfView;

    /// What a FollowOffset keeps to.
    Handle<SceneObject> follow;

    /// What a Composer aims at.
    Handle<SceneObject> lookAt;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Its first pose after being enabled is taken without damping.
    bool _isSettled = false;
};

} // namespace Engine
