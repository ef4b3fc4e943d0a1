/*
 * Animates a camera's field of view or an object's rotation over the course of a cut scene key.
 * Start arms the delay and resets the clock; Update counts the delay down, then advances the
 * clock, samples the curve of the current mode and passes the sample to the subclass's Apply.
 * Initialize has to find the subject first, because an update without one only raises
 * `terminated`. Rotation timelines share one Apply and differ in the target rotation they supply.
 */
#include "ai/runtime/cut-scenes/CutSceneTimelines.h"

#include "engine/render/scene/Camera.h"

namespace Quillon {

namespace {

/// What takes no time is over at once.
float Progress(float seconds, float duration)
{
    // Infinity passes both the 1.0 and the `interpolatedTime` tests in IsFinished, so a zero
    // duration ends on its first running update.
    return duration == 0.0f ? Math::INFINITE : seconds / duration;
}

} // namespace

void AbstractCutSceneTimeline::Start()
{
    _currentDelay = delay;
    StartTimeline();
}

void AbstractCutSceneTimeline::Update(float deltaTime, float currentKeyTime, const CubicHermiteSpline& spline)
{
    _currentDelay -= deltaTime;
    // With a delay of 0.5 and steps of 0.25, the second update brings this to 0 and already runs
    // the timeline.
    if (_currentDelay > 0.0f) {
        return;
    }
    // Starting again here zeroes the clock and has OnStart take the rotation as it is after the
    // wait, not before it.
    if (!std::exchange(_initialized, true)) {
        StartTimeline();
    }
    UpdateTimeline(deltaTime, currentKeyTime, spline);
}

void AbstractCutSceneTimeline::Dispose()
{
    terminated.Dispose();
    started.Dispose();
}

void AbstractCutSceneTimeline::SetInterpolateData(Curve curve, float from, float to, float duration)
{
    mode = TimelineUpdateMethod::INTERPOLATION;
    timeCurve = std::move(curve);
    startValue = from;
    endValue = to;
    interpolatedTime = duration;
}

void AbstractCutSceneTimeline::SetFixedData(float value)
{
    mode = TimelineUpdateMethod::FIXED;
    endValue = value;
}

void AbstractCutSceneTimeline::SetAnimationData(Curve curve)
{
    mode = TimelineUpdateMethod::FIXED;
    animationCurve = std::move(curve);
}

void AbstractCutSceneTimeline::StartTimeline()
{
    _time = 0.0f;
    OnStart();
    started.Execute(*this);
}

void AbstractCutSceneTimeline::UpdateTimeline(float deltaTime, float currentKeyTime, const CubicHermiteSpline& spline)
{
    // Apply dereferences the subject unchecked, so this test must come first.
    if (!HasSubject()) {
        terminated.Execute(*this);
        return;
    }
    _time += deltaTime;
    const float progress = Progress(_time, interpolatedTime);
    Apply(Sample(progress), currentKeyTime, spline);
    if (IsFinished(progress)) {
        terminated.Execute(*this);
    }
}

float AbstractCutSceneTimeline::Sample(float progress) const
{
    switch (mode) {
    case TimelineUpdateMethod::INTERPOLATION:
        return timeCurve.Evaluate(progress);
    case TimelineUpdateMethod::CURVE:
        return animationCurve.Evaluate(_time);
    default:
        return 1.0f;
    }
}

// The last two measure the progress against seconds, and files are timed to that.
bool AbstractCutSceneTimeline::IsFinished(float progress) const
{
    switch (mode) {
    case TimelineUpdateMethod::INTERPOLATION:
        return progress >= 1.0f;
    case TimelineUpdateMethod::CURVE:
        return progress >= animationCurve.EndTime();
    default:
        // With an `interpolatedTime` of 2, progress is `_time` / 2 and must exceed 2, so the FIXED
        // mode runs until `_time` passes 4 seconds.
        return progress > interpolatedTime;
    }
}

void CameraFovTimeline::Initialize(SceneObject& owner)
{
    _camera = owner.GetComponentInChildren<Camera>();
}

void CameraFovTimeline::Apply(float sample, float currentKeyTime, const CubicHermiteSpline& spline)
{
    // A CURVE sample is the field of view itself. Otherwise it is a blend factor: from 60 to 40, a
    // sample of 0.5 gives 50, and the FIXED mode's 1 gives `endValue`.
    _camera->fieldOfView = mode == TimelineUpdateMethod::CURVE ? sample : Math::Lerp(startValue, endValue, sample);
}

void RotationTimeline::Initialize(SceneObject& owner)
{
    _transform = &owner;
}

void RotationTimeline::OnStart()
{
    if (_transform) {
        _startRotation = _transform->transform.Rotation();
    }
}

void RotationTimeline::Apply(float sample, float currentKeyTime, const CubicHermiteSpline& spline)
{
    Transform& transform = _transform->transform;
    const Quaternion target = TargetRotation(transform.Position(), currentKeyTime, spline);
    transform.SetRotation(Math::Slerp(_startRotation, target, sample));
}

Quaternion RotationLookAtTimeline::TargetRotation(Vector3 from, float, const CubicHermiteSpline&) const
{
    return Math::LookRotation(position - from);
}

Quaternion RotationSplineTimeline::TargetRotation(Vector3, float currentKeyTime, const CubicHermiteSpline& spline) const
{
    // The path parameter is the share of the duration spent in this segment: 1.5 of 3 seconds
    // gives 0.5. A zero duration takes the tangent at 1.
    return Math::LookRotation(spline.TangentAt(interpolatedTime == 0.0f ? 1.0f : currentKeyTime / interpolatedTime));
}

} // namespace Quillon
