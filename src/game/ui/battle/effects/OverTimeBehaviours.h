#pragma once

#include "base/math/Curve.h"
#include "base/math/Vector.h"
#include "base/types/Enum.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace Halberd {

/// Animates one value of its scene object: it waits `delay`, animates for `lifetime` and then hides its object when
/// `hideAtTheEnd` is set. It runs on the scaled frame time by itself; the effect that owns it resets, pauses and
/// resumes it. It needs a mesh renderer on its own object, and writes its shader values into that renderer's block.
class AbstractOverTimeBehaviour : public Component
{
    DECLARE_TYPE(AbstractOverTimeBehaviour, Component);

public:
    static void Describe(TypeBuilder<AbstractOverTimeBehaviour>& type);

    /// Starts the wait again, from the starting value, and shows the object. A pause ends with it.
    void Reset();
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }

    /// What an owner waits for the behaviour: its delay and its lifetime.
    float TotalDuration() const { return delay + lifetime; }

    /// Seconds of game time.
    float delay = 0;
    float lifetime = 1;
    bool hideAtTheEnd = true;

protected:
    /// Puts the animated value in its starting state.
    virtual void Initialize() = 0;
    /// One step of the animation.
    virtual void InternalUpdate() = 0;

    /// The share of the lifetime gone; a lifetime of 0 gives a very large share.
    float Progress() const;

    void OnStart() override;
    void OnUpdate() override;

    Handle<Engine::MeshRenderer> _renderer;
    float _elapsedTime = 0;
    bool _started = false;
    bool _isPaused = false;
};

/// Fades the shader's "_AlphaValue" along a curve of the share of the lifetime.
class AlphaOverTimeBehaviour final : public AbstractOverTimeBehaviour
{
    DECLARE_TYPE(AlphaOverTimeBehaviour, AbstractOverTimeBehaviour);

public:
    static void Describe(TypeBuilder<AlphaOverTimeBehaviour>& type);

protected:
    void Initialize() override;
    void InternalUpdate() override;

private:
    float _startingAlpha = 0;
    Curve _alphaCurve;
};

/// Fades one colour layer over a lifetime drawn from a range at every reset; the behaviour's lifetime only grows to it.
class SingleColorOverTimeBehaviour final : public AbstractOverTimeBehaviour
{
    DECLARE_TYPE(SingleColorOverTimeBehaviour, AbstractOverTimeBehaviour);

public:
    static void Describe(TypeBuilder<SingleColorOverTimeBehaviour>& type);

protected:
    void Initialize() override;
    void InternalUpdate() override;

private:
    Curve _colorCurve;
    /// Seconds, (min, max).
    Vector2 _colorLifetimeRange{1, 1};
    float _colorLifetime = 1;
};

/// Fades two colour layers, each over a lifetime of its own.
class DoubleColorOverTimeBehaviour final : public AbstractOverTimeBehaviour
{
    DECLARE_TYPE(DoubleColorOverTimeBehaviour, AbstractOverTimeBehaviour);

public:
    static void Describe(TypeBuilder<DoubleColorOverTimeBehaviour>& type);

protected:
    void Initialize() override;
    void InternalUpdate() override;

private:
    Curve _color0Curve;
    Curve _color1Curve;
    Vector2 _color0LifetimeRange{1, 1};
    Vector2 _color1LifetimeRange{1, 1};
    float _color0Lifetime = 1;
    float _color1Lifetime = 1;
};

/// Slides the object by an offset, by the share its curve gives against the seconds since the start.
class MoveOverTimeBehaviour final : public AbstractOverTimeBehaviour
{
    DECLARE_TYPE(MoveOverTimeBehaviour, AbstractOverTimeBehaviour);

public:
    static void Describe(TypeBuilder<MoveOverTimeBehaviour>& type);

protected:
    void Initialize() override;
    void InternalUpdate() override;

private:
    Vector3 _startingPosition{0.0f};
    Vector3 _offset{0.0f};
    Curve _speedCurve;
};

/// Spins the object about its own axes by a number of degrees a frame.
class RotateOverTimeBehaviour final : public AbstractOverTimeBehaviour
{
    DECLARE_TYPE(RotateOverTimeBehaviour, AbstractOverTimeBehaviour);

public:
    static void Describe(TypeBuilder<RotateOverTimeBehaviour>& type);

    /// Euler angles, degrees.
    Vector3 startingRotation{0.0f};

protected:
    void Initialize() override;
    void InternalUpdate() override;

private:
    Vector3 _rotationAxis{0.0f};
    Curve _rotationSpeedCurve;
    float _rotationSpeedMax = 1;
};

/// Grows the object along the axes whose flag is set.
class ScaleOverTimeBehaviour final : public AbstractOverTimeBehaviour
{
    DECLARE_TYPE(ScaleOverTimeBehaviour, AbstractOverTimeBehaviour);

public:
    static void Describe(TypeBuilder<ScaleOverTimeBehaviour>& type);

    /// The axes left alone keep their value here.
    Vector3 scale{1.0f};

protected:
    void Initialize() override;
    void InternalUpdate() override;

private:
    Vector3 _startingScale{0.0f};
    Curve _scalingCurve;
    float _scaleMax = 1;
    /// For x, y and z.
    std::vector<bool> _XYZ{true, true, true};
};

/// The axis along which a texture scrolls.
enum class WarpDirection
{
    X_AXIS,
    Y_AXIS
};
ENUM_NAMES(WarpDirection, X_AXIS, Y_AXIS)

/// Scrolls the main texture: "_MainTex_ST" holds its scale in x and y and its offset in z and w.
class WarpOverTimeBehaviour final : public AbstractOverTimeBehaviour
{
    DECLARE_TYPE(WarpOverTimeBehaviour, AbstractOverTimeBehaviour);

public:
    static void Describe(TypeBuilder<WarpOverTimeBehaviour>& type);

    /// Which of the two scrolls the shots measure their flight by.
    WarpDirection warpDirection = WarpDirection::X_AXIS;
    float startingScaleX = 1;
    float startingOffsetX = 0;
    /// Texture widths a second, against seconds since the start.
    Curve xSpeedCurve;
    float xSpeedMax = 1;
    float startingScaleY = 1;
    float startingOffsetY = 0;
    Curve ySpeedCurve;
    float ySpeedMax = 1;
    Vector4 param{1, 1, 0, 0};

protected:
    void Initialize() override;
    void InternalUpdate() override;
};

} // namespace Halberd
