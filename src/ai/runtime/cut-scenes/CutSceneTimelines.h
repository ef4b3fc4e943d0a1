#pragma once

#include "ai/foundation/geometry/Splines.h"
#include "base/math/Curve.h"
#include "base/math/Rotation.h"
#include "base/signals/Signal.h"

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

namespace Quillon {

enum class TimelineTypeEnum
{
    CAMERA_FOV,
    /// Files may name it, but it has no timeline.
    CAMERA_Z_FAR,
    ROTATION_LOOKAT,
    ROTATION_FIXED,
    ROTATION_CURVE
};

enum class TimelineUpdateMethod
{
    /// Blends from the start to the end along `timeCurve`.
    INTERPOLATION,
    /// Follows `animationCurve`, whose times are seconds.
    CURVE,
    FIXED
};

/// Animates one property of a cut scene's target, from the start of a key on.
class AbstractCutSceneTimeline : public Object
{
public:
    TimelineUpdateMethod mode = TimelineUpdateMethod::INTERPOLATION;
    float startValue = 0.0f;
    /// Also the value of the FIXED mode.
    float endValue = 0.0f;
    Curve timeCurve;
    Curve animationCurve;

    /// The duration, and the wait before it, in seconds.
    float interpolatedTime = 0.0f;
    float delay = 0.0f;

    /// What the rotation timelines look at, or turn to.
    Vector3 position;
    Quaternion rotation = Math::IDENTITY;

    /// Raised by Start, and once more when the delay first runs out.
    Signal<AbstractCutSceneTimeline&> started;

    /// Raised by every update that finds the timeline finished, or its object gone.
    Signal<AbstractCutSceneTimeline&> terminated;

    virtual TimelineTypeEnum TimelineType() const = 0;

    /// Finds what is to be animated on the owner.
    virtual void Initialize(SceneObject& owner) = 0;

    void Start();

    /// The key time counts from the start of the path's current segment.
    void Update(float deltaTime, float currentKeyTime, const CubicHermiteSpline& spline);
    void Terminate() { _currentDelay = delay; }
    void Dispose();

    void SetInterpolateData(Curve curve, float from, float to, float duration);
    void SetFixedData(float value);

    /// Selects the FIXED mode; set `mode` afterwards to follow the curve.
    void SetAnimationData(Curve curve);

protected:
    virtual void OnStart() {}
    virtual bool HasSubject() const = 0;

    /// `sample` is the value of the mode's curve, or 1 in the FIXED mode.
    virtual void Apply(float sample, float currentKeyTime, const CubicHermiteSpline& spline) = 0;

private:
    void StartTimeline();
    void UpdateTimeline(float deltaTime, float currentKeyTime, const CubicHermiteSpline& spline);
    float Sample(float progress) const;
    bool IsFinished(float progress) const;

    float _time = 0.0f;
    float _currentDelay = 0.0f;
    bool _initialized = false;
};

/// Drives the field of view of the first camera on or beneath the owner.
class CameraFovTimeline final : public AbstractCutSceneTimeline
{
public:
    TimelineTypeEnum TimelineType() const override { return TimelineTypeEnum::CAMERA_FOV; }
    void Initialize(SceneObject& owner) override;

private:
    bool HasSubject() const override { return static_cast<bool>(_camera); }
    void Apply(float sample, float currentKeyTime, const CubicHermiteSpline& spline) override;

    Handle<Camera> _camera;
};

/// Turns the owner from the rotation that it had at the start to one that each kind chooses.
class RotationTimeline : public AbstractCutSceneTimeline
{
public:
    void Initialize(SceneObject& owner) final;

protected:
    virtual Quaternion TargetRotation(Vector3 from, float currentKeyTime, const CubicHermiteSpline& spline) const = 0;

private:
    void OnStart() final;
    bool HasSubject() const final { return static_cast<bool>(_transform); }
    void Apply(float sample, float currentKeyTime, const CubicHermiteSpline& spline) final;

    Handle<SceneObject> _transform;
    Quaternion _startRotation = Math::IDENTITY;
};

/// Faces `position`.
class RotationLookAtTimeline final : public RotationTimeline
{
public:
    TimelineTypeEnum TimelineType() const override { return TimelineTypeEnum::ROTATION_LOOKAT; }

private:
    Quaternion TargetRotation(Vector3 from, float currentKeyTime, const CubicHermiteSpline& spline) const override;
};

/// Turns to `rotation`.
class RotationFixedTimeline final : public RotationTimeline
{
public:
    TimelineTypeEnum TimelineType() const override { return TimelineTypeEnum::ROTATION_FIXED; }

private:
    Quaternion TargetRotation(Vector3, float, const CubicHermiteSpline&) const override { return rotation; }
};

/// Faces along the path.
class RotationSplineTimeline final : public RotationTimeline
{
public:
    TimelineTypeEnum TimelineType() const override { return TimelineTypeEnum::ROTATION_CURVE; }

private:
    Quaternion TargetRotation(Vector3 from, float currentKeyTime, const CubicHermiteSpline& spline) const override;
};

} // namespace Quillon
