/*
 * Stages that change a camera pose in place. The placing ones move it a damped share of the way to
 * their goal, the aiming one turns it from the position that it finds, and noise shakes the
 * result, so a later stage builds on what the earlier ones left. A stage without its path, target
 * or profile leaves the pose alone.
 */
#include "engine/animation/rig/CameraStages.h"

#include "engine/animation/rig/DollyPath.h"
#include "engine/animation/rig/NoiseProfile.h"
#include "engine/animation/rig/VirtualCamera.h"

namespace Engine {
namespace {

/// What is left of the way after the damping time.
constexpr float DAMPED_REST = 0.01f;

} // namespace

float CameraStep::DampedShare(float damping) const
{
    // With a damping of 2, a step of 1 second leaves 0.01 to the power 0.5, or 0.1, of the way.
    // Two such steps leave 0.01, as one of 2 seconds does, so the frame rate does not matter.
    return isFirst || damping <= 0.0f ? 1.0f : 1.0f - std::pow(DAMPED_REST, seconds / damping);
}

void TrackedDolly::Describe(TypeBuilder<TrackedDolly>& type)
{
    type.Field("path", &TrackedDolly::path).Required();
    type.Field("pathPosition", &TrackedDolly::pathPosition);
    type.Field("pathOffset", &TrackedDolly::pathOffset);
    type.Field("damping", &TrackedDolly::damping);
}

void TrackedDolly::Apply(CameraPose& pose, const CameraStep& step)
{
    if (!path) {
        return;
    }
    // Set before the goal, which turns the offset by it. Only the position is damped.
    pose.rotation = path->RotationAt(pathPosition);
    const Vector3 goal = path->PositionAt(pathPosition) + pose.rotation * pathOffset;
    pose.position = Math::Lerp(pose.position, goal, step.DampedShare(damping));
}

void FollowOffset::Describe(TypeBuilder<FollowOffset>& type)
{
    type.Field("offset", &FollowOffset::offset);
    type.Field("damping", &FollowOffset::damping);
}

void FollowOffset::Apply(CameraPose& pose, const CameraStep& step)
{
    if (const SceneObject* target = step.camera.follow.Get()) {
        pose.position = Math::Lerp(pose.position, target->transform.Position() + offset, step.DampedShare(damping));
    }
}

void Composer::Describe(TypeBuilder<Composer>& type)
{
    type.Field("trackedObjectOffset", &Composer::trackedObjectOffset);
}

void Composer::Apply(CameraPose& pose, const CameraStep& step)
{
    const SceneObject* target = step.camera.lookAt.Get();
    if (!target) {
        return;
    }
    const Vector3 point = target->transform.Position() + target->transform.TransformDirection(trackedObjectOffset);
    // No direction leads from a point to itself, so the rotation is kept.
    if (!Math::Approximately(point, pose.position)) {
        pose.rotation = Math::LookRotation(point - pose.position);
    }
}

void CameraNoise::Describe(TypeBuilder<CameraNoise>& type)
{
    type.Field("profile", &CameraNoise::profile);
    type.Field("amplitudeGain", &CameraNoise::amplitudeGain);
    type.Field("frequencyGain", &CameraNoise::frequencyGain);
}

void CameraNoise::Apply(CameraPose& pose, const CameraStep& step)
{
    if (!profile) {
        return;
    }
    _time += step.seconds * frequencyGain;
    // Shifts along the axes of the unshaken view, so it must come before the turn below.
    pose.position += pose.rotation * (profile->PositionAt(_time) * amplitudeGain);
    pose.rotation = pose.rotation * Math::FromEuler(profile->RotationAt(_time) * amplitudeGain);
}

} // namespace Engine
