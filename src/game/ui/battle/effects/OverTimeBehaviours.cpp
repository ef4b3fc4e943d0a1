/*
 * Runs timed animations on an object that has a mesh renderer. The base class owns the clock: it
 * waits out the delay, calls InternalUpdate each frame until the lifetime is reached, and can then
 * hide the object. Subclasses put the starting state in Initialize, which runs at the start and
 * again at each Reset, and read curves in InternalUpdate to set shader properties or the
 * transform.
 */
#include "game/ui/battle/effects/OverTimeBehaviours.h"

#include "base/math/Random.h"
#include "base/math/Scalar.h"
#include "base/object/Global.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/presentation/materials/ShaderModel.h"

#include <algorithm>
#include <limits>

namespace Halberd {
namespace {

/// Keeps a lifetime of 0 from dividing by zero: the share becomes very large instead.
constexpr float EPSILON = std::numeric_limits<float>::denorm_min();

// Not clamped: 0.5 s of a 2 s lifetime gives 0.25, but 3 s of it gives 1.5, so curves must hold a
// sensible value past 1.
float Share(float elapsed, float lifetime)
{
    return elapsed / (lifetime + EPSILON);
}

/// The range's one value, or one drawn between its ends.
float DrawLifetime(Vector2 range)
{
    if (Math::Approximately(range.x, range.y)) {
        return range.x;
    }
    return Global<Random>().Range(range.x, range.y);
}

} // namespace

void AbstractOverTimeBehaviour::Describe(TypeBuilder<AbstractOverTimeBehaviour>& type)
{
    type.Field("delay", &Self::delay);
    type.Field("lifetime", &Self::lifetime);
    type.Field("hideAtTheEnd", &Self::hideAtTheEnd);
}

float AbstractOverTimeBehaviour::Progress() const
{
    return Share(_elapsedTime, lifetime);
}

void AbstractOverTimeBehaviour::OnStart()
{
    _renderer = Owner().GetComponent<Engine::MeshRenderer>();
    // A renderer is required even by the subclasses that only touch the transform: without one,
    // Initialize is skipped here and OnUpdate returns at once.
    if (!_renderer) {
        LiveLogger::LogWarning("[" + TypeName() + "] " + Owner().Name() + " has no mesh renderer");
        return;
    }
    Initialize();
}

void AbstractOverTimeBehaviour::Reset()
{
    _started = false;
    _elapsedTime = 0;
    // An effect given back to its pool while paused must not come back frozen.
    _isPaused = false;
    // Before OnStart there is no renderer yet, and OnStart will call Initialize itself.
    if (_renderer) {
        Initialize();
    }
    // Undoes the hiding done at the end of an earlier run.
    Owner().SetActive(true);
}

// One clock serves both the delay and the run. With a delay of 0.5, a lifetime of 0.25 and frames
// of 0.2 s, it counts 0, 0.2, 0.4, 0.6; at 0.6 the run starts with 0.1 left on the clock. The next
// frames draw at 0.1 and 0.3, and the second of them ends the run.
void AbstractOverTimeBehaviour::OnUpdate()
{
    if (_isPaused || !_renderer) {
        return;
    }
    if (_started) {
        // Drawn before the end is tested, so the last frame uses a time at or past the lifetime
        // and the curve gets to its final value.
        InternalUpdate();
        if (_elapsedTime >= lifetime) {
            _started = false;
            if (hideAtTheEnd) {
                Owner().SetActive(false);
            }
            return;
        }
        _elapsedTime += Time::Delta();
        return;
    }
    if (_elapsedTime >= delay) {
        _started = true;
        // The time beyond the delay is carried into the run, so a long frame does not make the
        // effect late.
        _elapsedTime -= delay;
        return;
    }
    _elapsedTime += Time::Delta();
}

void AlphaOverTimeBehaviour::Describe(TypeBuilder<AlphaOverTimeBehaviour>& type)
{
    type.Field("startingAlpha", &Self::_startingAlpha);
    type.Field("alphaCurve", &Self::_alphaCurve);
}

void AlphaOverTimeBehaviour::Initialize()
{
    // Also the alpha shown during the delay, since InternalUpdate does not run until the delay is
    // over.
    _renderer->properties.SetFloat(ShaderModel::alphaValueParam, _startingAlpha);
}

void AlphaOverTimeBehaviour::InternalUpdate()
{
    _renderer->properties.SetFloat(ShaderModel::alphaValueParam, _alphaCurve.Evaluate(Progress()));
}

void SingleColorOverTimeBehaviour::Describe(TypeBuilder<SingleColorOverTimeBehaviour>& type)
{
    type.Field("colorCurve", &Self::_colorCurve);
    type.Field("colorLifetimeRange", &Self::_colorLifetimeRange);
}

// Draws a new colour lifetime at each Reset and raises the overall lifetime if needed, so that the
// fade is not cut short: a lifetime of 1 with a draw of 2.5 becomes 2.5.
void SingleColorOverTimeBehaviour::Initialize()
{
    _colorLifetime = DrawLifetime(_colorLifetimeRange);
    lifetime = std::max(lifetime, _colorLifetime);
}

void SingleColorOverTimeBehaviour::InternalUpdate()
{
    // Measured against the colour's own lifetime, not Progress(): if the effect lasts 4 s and the
    // colour 2 s, the curve is read at 1.5 after 3 s.
    const float fading = _colorCurve.Evaluate(Share(_elapsedTime, _colorLifetime));
    _renderer->properties.SetFloat(ShaderModel::color0FadingValueParam, fading);
}

void DoubleColorOverTimeBehaviour::Describe(TypeBuilder<DoubleColorOverTimeBehaviour>& type)
{
    type.Field("color0Curve", &Self::_color0Curve);
    type.Field("color1Curve", &Self::_color1Curve);
    type.Field("color0LifetimeRange", &Self::_color0LifetimeRange);
    type.Field("color1LifetimeRange", &Self::_color1LifetimeRange);
}

void DoubleColorOverTimeBehaviour::Initialize()
{
    _color0Lifetime = DrawLifetime(_color0LifetimeRange);
    _color1Lifetime = DrawLifetime(_color1LifetimeRange);
    // The longer of the two fades must fit in the overall lifetime.
    lifetime = std::max(lifetime, std::max(_color0Lifetime, _color1Lifetime));
}

// Each colour runs on its own share: with lifetimes of 1 and 2, after 1 s the curves are read at 1
// and 0.5.
void DoubleColorOverTimeBehaviour::InternalUpdate()
{
    Engine::PropertyBlock& properties = _renderer->properties;
    properties.SetFloat(ShaderModel::color0FadingValueParam,
                        _color0Curve.Evaluate(Share(_elapsedTime, _color0Lifetime)));
    properties.SetFloat(ShaderModel::color1FadingValueParam,
                        _color1Curve.Evaluate(Share(_elapsedTime, _color1Lifetime)));
}

void MoveOverTimeBehaviour::Describe(TypeBuilder<MoveOverTimeBehaviour>& type)
{
    type.Field("startingPosition", &Self::_startingPosition);
    type.Field("offset", &Self::_offset);
    type.Field("speedCurve", &Self::_speedCurve);
}

void MoveOverTimeBehaviour::Initialize()
{
    Owner().transform.SetLocalPosition(_startingPosition);
}

void MoveOverTimeBehaviour::InternalUpdate()
{
    // The curve is read in seconds, not as a share of the lifetime, and its value is how much of
    // the offset is covered, not a speed. With an offset of (0, 2, 0), a value of 0.25 puts the
    // object 0.5 above its start. The clamp keeps it between the two ends.
    const float share = std::clamp(_speedCurve.Evaluate(_elapsedTime), 0.0f, 1.0f);
    Owner().transform.SetLocalPosition(Math::Lerp(_startingPosition, _startingPosition + _offset, share));
}

void RotateOverTimeBehaviour::Describe(TypeBuilder<RotateOverTimeBehaviour>& type)
{
    type.Field("startingRotation", &Self::startingRotation);
    type.Field("rotationAxis", &Self::_rotationAxis);
    type.Field("rotationSpeedCurve", &Self::_rotationSpeedCurve);
    type.Field("rotationSpeedMax", &Self::_rotationSpeedMax);
}

void RotateOverTimeBehaviour::Initialize()
{
    Owner().transform.SetLocalEulerAngles(startingRotation);
}

// The turn is a number of degrees a frame, so it goes faster at a higher frame rate.
void RotateOverTimeBehaviour::InternalUpdate()
{
    // With a maximum of 10 and a curve value of 0.5, an axis of (0, 1, 0) turns the object 5
    // degrees about Y in this frame. A longer axis turns it further.
    const float step = _rotationSpeedMax * _rotationSpeedCurve.Evaluate(Progress());
    Owner().transform.Rotate(_rotationAxis * step);
}

void ScaleOverTimeBehaviour::Describe(TypeBuilder<ScaleOverTimeBehaviour>& type)
{
    type.Field("startingScale", &Self::_startingScale);
    type.Field("scalingCurve", &Self::_scalingCurve);
    type.Field("scaleMax", &Self::_scaleMax);
    type.Field("XYZ", &Self::_XYZ);
}

void ScaleOverTimeBehaviour::Initialize()
{
    Owner().transform.SetLocalScale(_startingScale);
}

void ScaleOverTimeBehaviour::InternalUpdate()
{
    // Guards the indexing below; the object keeps its current scale.
    if (_XYZ.size() != 3) {
        LiveLogger::LogWarning("[ScaleOverTimeBehaviour] " + Owner().Name() + " needs three axis flags");
        return;
    }
    const float grown = _scaleMax * _scalingCurve.Evaluate(Progress());
    for (int axis = 0; axis < 3; ++axis) {
        // An axis without a flag keeps what scale already holds.
        if (_XYZ[axis]) {
            scale[axis] = grown;
        }
    }
    Owner().transform.SetLocalScale(scale);
}

void WarpOverTimeBehaviour::Describe(TypeBuilder<WarpOverTimeBehaviour>& type)
{
    type.Field("warpDirection", &Self::warpDirection);
    type.Field("startingScaleX", &Self::startingScaleX);
    type.Field("startingOffsetX", &Self::startingOffsetX);
    type.Field("xSpeedCurve", &Self::xSpeedCurve);
    type.Field("xSpeedMax", &Self::xSpeedMax);
    type.Field("startingScaleY", &Self::startingScaleY);
    type.Field("startingOffsetY", &Self::startingOffsetY);
    type.Field("ySpeedCurve", &Self::ySpeedCurve);
    type.Field("ySpeedMax", &Self::ySpeedMax);
}

void WarpOverTimeBehaviour::Initialize()
{
    // Scale goes in x and y, offset in z and w. Building it afresh drops the offset gathered in an
    // earlier run.
    param = Vector4(startingScaleX, startingScaleY, startingOffsetX, startingOffsetY);
    _renderer->properties.SetVector(ShaderModel::mainTexParam, param);
}

void WarpOverTimeBehaviour::InternalUpdate()
{
    const float delta = Time::Delta();
    param.z -= delta * xSpeedMax * xSpeedCurve.Evaluate(_elapsedTime);
    param.w -= delta * ySpeedMax * ySpeedCurve.Evaluate(_elapsedTime);
    _renderer->properties.SetVector(ShaderModel::mainTexParam, param);
}

} // namespace Halberd
