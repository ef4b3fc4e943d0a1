#pragma once

#include "base/math/Curve.h"
#include "base/math/Gradient.h"
#include "engine/effects/ParticleModules.h"
#include "engine/scene/Component.h"

namespace Engine {

class ParticleRenderer;

struct Particle
{
    /// From 0 at birth to 1.
    float LifeShare() const { return age / lifetime; }

    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 0;
    /// Degrees, and degrees a second.
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
};

enum class ParticleSpace
{
    /// Particles stay behind when the object moves. Its scale acts on their sizes and the shape, but not on speeds.
    WORLD,
    /// Particles move, turn and grow with the object.
    LOCAL,
};
ENUM_NAMES(ParticleSpace, WORLD, LOCAL)

/// Whether an operation also reaches the systems on the active objects beneath.
enum class ChildSystems
{
    INCLUDE,
    SKIP
};

/// Emits and moves particles in game time, with or without a screen. The ParticleRenderer beside it draws them.
/// Deactivating the object stops and clears it. It draws no numbers from the game's generator. A system with nothing
/// to emit or move, or paused, leaves the frame until it has again: most of an arena's effects wait most of the time.
class ParticleSystem final : public Component
{
    DECLARE_TYPE(ParticleSystem, Component);

public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Goes on after a pause, or else begins to emit unless it is emitting. Live particles stay.
    void Play(ChildSystems children = ChildSystems::INCLUDE);
    void Pause(ChildSystems children = ChildSystems::INCLUDE);
    /// Ends the emission and any pause. Live particles live out.
    void Stop(ChildSystems children = ChildSystems::INCLUDE);
    void Clear(ChildSystems children = ChildSystems::INCLUDE);
    /// Clears the particles and emits from the beginning. A pause stays.
    void Restart(ChildSystems children = ChildSystems::INCLUDE);
    /// Lets time pass at once, even in a pause.
    void Simulate(float seconds, ChildSystems children = ChildSystems::INCLUDE);
    /// Adds particles now, whether or not the system is playing.
    void Emit(int count);

    /// From Play until a pause, a stop, or the death of the last particle of a finished emission.
    bool IsPlaying() const { return !_isPaused && !_isStopped && (_isEmitting || !_particles.empty()); }
    bool IsPaused() const { return _isPaused; }
    bool IsStopped() const { return !_isPaused && !IsPlaying(); }
    /// Seconds into the present cycle.
    float PlaybackTime() const { return _time; }

    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// The oldest first.
    const std::vector<Particle>& Particles() const { return _particles; }

    /// One is added when there is none.
    ParticleRenderer& GetRenderer() const;

    /// Of one cycle of emission, in seconds.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    /// Begins as if a cycle had already passed.
    bool prewarm = false;
    float simulationSpeed = 1;
    ParticleSpace space = ParticleSpace::WORLD;
    int maxParticles = 200;

    MinMax<float> startDelay;
    MinMax<float> startLifetime = 1.0f;
    MinMax<float> startSpeed;
    MinMax<float> startSize = 1.0f;
    MinMax<float> startRotation;
    MinMax<float> startSpin;
    MinMax<Color> startColor = Color::WHITE;

    /// Gravity or wind, along the world's axes.
    Vector3 acceleration;
    /// Speed falls by a factor of e in 1 / drag seconds.
    float drag = 0;
    /// These multiply the start values, over a life from 0 to 1.
    Curve sizeOverLifetime = Curve::Constant(1);
    Gradient colorOverLifetime;

    ParticleEmission emission;
    ParticleShape shape;
    ParticleCollision collision;

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ForEachSystem(ChildSystems children, FunctionRef<void(ParticleSystem&)> visit);
    void BeginEmission();
    /// Whether a frame would move or emit anything.
    bool IsBusy() const { return !_isPaused && (_isEmitting || !_particles.empty()); }
    void JoinFrameIfBusy();
    void LeaveFrame();
    void OnEffectsPhase();
    void Advance(float seconds);
    void Step(float seconds);
    /// What a step of `seconds` does to every particle alike.
    struct Motion
    {
        float seconds = 0;
        Vector3 gained;
        float slowing = 1;
    };
    Motion MotionOver(float seconds) const;
    static void Move(Particle& particle, const Motion& motion);
    void Collide(const Transform& plane);
    void EmitDue(float seconds, Vector3 travel);
    void EmitBursts(float from, float to);
    /// `lag` is how far behind the object's present place it is born, in the world.
    void Spawn(float age = 0, Vector3 lag = {});
    float Draw(MinMax<float> range) { return range.At(_random.Value()); }

    std::vector<Particle> _particles;
    Random _random;
    bool _isStopped = true;
    bool _isPaused = false;
    bool _isEmitting = false;
    bool _isInFrame = false;
    float _delayLeft = 0;
    float _time = 0;
    /// The fraction of a particle that the rates have earned.
    float _owed = 0;
    /// Empty until the first step, so that placing an effect after playing it leaves no track.
    std::optional<Vector3> _lastPosition;
};

} // namespace Engine
