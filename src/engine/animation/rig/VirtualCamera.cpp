/*
 * Keeps a global list of the enabled virtual cameras, picks the live one from it, and works out a
 * camera's pose for a frame. OnEnable and OnDisable maintain the list that FindLive walks. Advance
 * passes one pose through the camera's stages, kind by kind.
 */
#include "engine/animation/rig/VirtualCamera.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "engine/animation/rig/CameraStages.h"

namespace Engine {
namespace {

struct EnabledCameras
{
    /// In the order in which they were enabled.
    std::vector<Handle<VirtualCamera>> cameras;
};

} // namespace

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type)
{
    type.Field("priority", &VirtualCamera::priority);
    type.Field("fieldOfView", &VirtualCamera::fieldOfView);
    type.Field("follow", &VirtualCamera::follow);
    type.Field("lookAt", &VirtualCamera::lookAt);
}

VirtualCamera* VirtualCamera::FindLive()
{
    VirtualCamera* live = nullptr;
    for (const Handle<VirtualCamera>& camera : Global<EnabledCameras>().cameras) {
        // The `>=` lets the later of two equals win: of priorities 10, 20, 20 the third is live.
        if (!live || camera->priority >= live->priority) {
            live = camera.Get();
        }
    }
    return live;
}

CameraPose VirtualCamera::Advance(float seconds)
{
    Transform& transform = GetTransform();
    CameraPose pose{transform.Position(), transform.Rotation(), fieldOfView};
    // The last member is true only in the first step after OnEnable.
    const CameraStep step{*this, seconds, !std::exchange(_isSettled, true)};
    // Stages run by kind, whatever their order on the object; within a kind, component order
    // decides.
    const auto run = [&](CameraStageKind kind) {
        for (const Ref<Component>& component : Owner().Components()) {
            CameraStage* stage = Cast<CameraStage>(component);
            if (stage && stage->IsEnabled() && stage->Kind() == kind) {
                stage->Apply(pose, step);
            }
        }
    };

    run(CameraStageKind::PLACE);
    run(CameraStageKind::AIM);
    // Written back before the noise, since the next Advance starts from the transform and would
    // otherwise build on this frame's shake.
    if (pose.position != transform.Position() || pose.rotation != transform.Rotation()) {
        transform.SetPosition(pose.position);
        transform.SetRotation(pose.rotation);
    }
    run(CameraStageKind::NOISE);
    return pose;
}

void VirtualCamera::OnEnable()
{
    _isSettled = false;
    Global<EnabledCameras>().cameras.emplace_back(this);
}

void VirtualCamera::OnDisable()
{
    RemoveFirst(Global<EnabledCameras>().cameras, this);
}

} // namespace Engine
