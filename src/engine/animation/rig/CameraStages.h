#pragma once

#include "engine/animation/rig/CameraPose.h"
#include "engine/scene/Component.h"

namespace Engine {

class DollyPath;
class NoiseProfile;
class VirtualCamera;

/// In the order in which they work.
enum class CameraStageKind
{
    PLACE,
    AIM,
    NOISE
};

struct CameraStep
{
    /// The share of the way to its goal that a stage covers, given the seconds in which it all but gets there.
    float DampedShare(float damping) const;

    const VirtualCamera& camera;
    float seconds;
    bool isFirst;
};

/// Works on the pose of the virtual camera on its object.
class CameraStage : public Component
{
    DECLARE_TYPE(CameraStage, Component);

public:
    virtual CameraStageKind Kind() const = 0;
    virtual void Apply(CameraPose& pose, const CameraStep& step) = 0;
};

/// Places the camera on a path. It also faces along the path, unless a Composer aims it.
class TrackedDolly final : public CameraStage
{
    DECLARE_TYPE(TrackedDolly, CameraStage);

public:
    static void Describe(TypeBuilder<TrackedDolly>& type);

    CameraStageKind Kind() const override { return CameraStageKind::PLACE; }
    void Apply(CameraPose& pose, const CameraStep& step) override;

    Handle<DollyPath> path;

    /// In waypoints: 0 is the first, 1 the second.
    float pathPosition = 0.0f;

    /// In the frame of the path at that position: x to its right, y above it, z along it.
    Vector3 pathOffset;

    /// Seconds.
    float damping = 0.0f;
};

/// Places the camera at an offset in the world from the object that it follows.
class FollowOffset final : public CameraStage
{
    DECLARE_TYPE(FollowOffset, CameraStage);

public:
    static void Describe(TypeBuilder<FollowOffset>& type);

    CameraStageKind Kind() const override { return CameraStageKind::PLACE; }
    void Apply(CameraPose& pose, const CameraStep& step) override;

    Vector3 offset;

    /// Seconds.
    float damping = 0.0f;
};

/// Aims the camera at the object that it looks at.
class Composer final : public CameraStage
{
    DECLARE_TYPE(Composer, CameraStage);

public:
    static void Describe(TypeBuilder<Composer>& type);

    CameraStageKind Kind() const override { return CameraStageKind::AIM; }
    void Apply(CameraPose& pose, const CameraStep& step) override;

    /// The point aimed at, in the object's own axes.
    Vector3 trackedObjectOffset;
};

/// Shakes the picture, but not the camera's object.
class CameraNoise final : public CameraStage
{
    DECLARE_TYPE(CameraNoise, CameraStage);

public:
    static void Describe(TypeBuilder<CameraNoise>& type);

    CameraStageKind Kind() const override { return CameraStageKind::NOISE; }
    void Apply(CameraPose& pose, const CameraStep& step) override;

    Ref<NoiseProfile> profile;
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;

private:
    /// Runs at the frequency gain, so that a change of the gain makes no jump.
    float _time = 0.0f;
};

} // namespace Engine
