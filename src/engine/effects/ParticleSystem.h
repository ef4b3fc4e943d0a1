#pragma once

#include "base/math/Curve.h"
#include "base/math/Gradient.h"
#include "engine/effects/ParticleClock.h"
#include "engine/effects/ParticleModules.h"
#include "engine/scene/Component.h"

#include <cstdint>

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
    // From here on lies all that a system reads of a particle that has not yet been read, as most are not.
    float age = 0;
    float lifetime = 0;
    /// The system's noted steps before this one have moved it: it has aged through the rest but not yet moved. Four
    /// bytes hold far more steps than a system notes before it moves its particles, and pack the record into 96.
    std::uint32_t movedTo = 0;
    /// The first frame whose step it takes, for one born while its system's particles wait unseen.
    int waitsFrom = 0;

    /// Until a particle is first read, only its age and lifetime are known. The rest is drawn then, as its birth
    /// would have drawn it: from the system's record of that birth, with the system's generator as it stood after the
    /// lifetime, `lag` behind the object's place and moved by the `ageAtBirth` that it was born with.
    static constexpr int DRAWN = -1;
    int birth = DRAWN;
    float ageAtBirth = 0;
    Vector3 lag;
    Random draws{0};
};
static_assert(sizeof(Particle) == 96, "a particle's record packs into 96 bytes");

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
///
/// Nothing reads the particles of a fight that nobody watches, and most die unread, so a system does only the work
/// that is read, and what is read is what stepping every particle in every frame gives, to the bit:
/// - A step ages the particles and lets the dead go, and notes its motion; the particles take the noted motions, in
///   order, when they are next read or something bounces them.
/// - A system whose particles only age (none emitted, bounced or carried with the object, and no pause) leaves the
///   frame and waits on the ParticleClock, which holds each frame's time and wakes it only now and then. When it is
///   next read or told anything, it first takes the steps of the frames it has missed; once its particles have
///   surely all died, the clock has it let them go unstepped. The settings that move or bounce them (speed, pull,
///   drag, space, collision) are properties, so that a change is seen in the frame it is made, as the frame would
///   see it. Particles emitted meanwhile join the wait from the frame to come, so the missed frames are not taken
///   for them.
/// - A particle is born with its lifetime alone. Its place, direction, speed, colour, size and turn are drawn at its
///   first read, from the object's place and the settings of its birth, and the system's generator skips past those
///   draws at once, so that every particle draws the numbers that it would have drawn at its birth.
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
    bool IsPlaying();
    bool IsPaused() const { return _isPaused; }
    bool IsStopped() { return !_isPaused && !IsPlaying(); }
    /// Seconds into the present cycle.
    float PlaybackTime() const { return _time; }

    int ParticleCount();
    /// The oldest first, each moved first by the steps that it has aged through since it was last read.
    const std::vector<Particle>& Particles();

    /// One is added when there is none.
    ParticleRenderer& GetRenderer() const;

    float SimulationSpeed() const { return _simulationSpeed; }
    void SetSimulationSpeed(float speed);
    ParticleSpace Space() const { return _space; }
    void SetSpace(ParticleSpace space);
    /// Gravity or wind, along the world's axes.
    Vector3 Acceleration() const { return _acceleration; }
    void SetAcceleration(Vector3 acceleration);
    /// Speed falls by a factor of e in 1 / drag seconds.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    const ParticleCollision& Collision() const { return _collision; }
    void SetCollision(ParticleCollision collision);

    /// Of one cycle of emission, in seconds.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    /// Begins as if a cycle had already passed.
    bool prewarm = false;
    int maxParticles = 200;

    MinMax<float> startDelay;
    MinMax<float> startLifetime = 1.0f;
    MinMax<float> startSpeed;
    MinMax<float> startSize = 1.0f;
    MinMax<float> startRotation;
    MinMax<float> startSpin;
    MinMax<Color> startColor = Color::WHITE;

    /// These multiply the start values, over a life from 0 to 1.
    Curve sizeOverLifetime = Curve::Constant(1);
    Gradient colorOverLifetime;

    ParticleEmission emission;
    ParticleShape shape;

private:
    friend class ParticleClock;

    /// The settings that a step of particles that only age reads.
    struct Drive
    {
        float simulationSpeed = 1;
        Vector3 acceleration;
        float drag = 0;
    };
    /// While the particles wait unseen: the first frame whose step they have not taken, the settings of the frames
    /// since, and their time.
    struct Unseen
    {
        /// Whether every particle has surely reached its lifetime once the frames up to `lastFrame` have passed: an
        /// age is a sum of floats, so this leaves room for the rounding of every step.
        bool IsOverBy(int lastFrame) const;
        /// The room for the rounding of the ages by `lastFrame`, after `after` seconds of the wait.
        double RoundingBy(int lastFrame, double after) const;

        int fromFrame = 0;
        Drive drive;
        /// The game time of the frames since, up to `countedThrough`, at the system's speed.
        double seconds = 0;
        int countedThrough = 0;
        /// The longest that a particle had left to live when they began to wait, counting one that joined the wait
        /// from the wait's seconds before it, and the longest lifetime.
        double longestLeft = 0;
        double longestLifetime = 0;
        /// Whether particles born since the wait began wait with it (`Particle::waitsFrom`).
        bool hasJoiners = false;
    };

    void OnAttach() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Visits each system brought to the present, and puts it where its frames belong afterwards.
    void ForEachSystem(ChildSystems children, FunctionRef<void(ParticleSystem&)> visit);
    void BeginEmission();
    /// Whether a frame would move or emit anything.
    bool IsBusy() const { return !_isPaused && (_isEmitting || !_particles.empty()); }
    /// Whether a frame would only age the particles, with nothing read but the settings of its drive.
    bool OnlyAges() const;
    Drive PresentDrive() const { return {_simulationSpeed, _acceleration, _drag}; }
    /// Joins the frame, waits on the clock or leaves both, as the system's state asks.
    void Reschedule();
    /// Waits on the clock from the frame it has not taken, counting afresh.
    void WaitUnseen();
    void LeaveFrame();
    void OnEffectsPhase();
    /// Takes the steps of the frames that the waiting particles have missed, up to the clock's last frame.
    void CatchUp();
    void CatchUpThrough(int lastFrame);
    /// Whether `count` particles emitted now can join the particles that wait, without their catching up: they are
    /// surely all born, whatever the count of those still alive.
    bool CanJoinTheWait(int count) const;
    /// Makes the particles from `firstBorn` on wait with the others from the frame to come.
    void JoinTheWait(size_t firstBorn);
    /// Has the particles that joined the wait in `frame` age and move from the next motion noted, the first of that
    /// frame.
    void MoveJoinersFrom(int frame);
    /// Adds the game time of the frames up to `lastFrame` to the seconds of the wait.
    void CountUnseenThrough(int lastFrame);
    /// The clock's call, at the frame `frame` that it has just begun to hold: when to be woken next, unless the
    /// particles no longer wait.
    std::optional<ParticleWake> Wake(int frame);
    /// By the time the particles may all have died, or their longest wait ends.
    ParticleWake NextWake() const;
    /// Makes a change to a setting that moves the particles or bounces them: those that wait take the frames that
    /// they have missed as those frames moved them, and the change acts from the frame to come.
    void ChangeSetting(FunctionRef<void()> change);
    void Advance(float seconds, const Drive& drive);
    void Step(float seconds, const Drive& drive);
    /// What a step of `seconds` does to every particle alike.
    struct Motion
    {
        static Motion Of(float seconds, Vector3 pull, float drag)
        {
            return {.seconds = seconds, .gained = pull * seconds, .slowing = 1 + drag * seconds};
        }

        float seconds = 0;
        Vector3 gained;
        float slowing = 1;
    };
    Motion MotionOver(float seconds, const Drive& drive, ParticleSpace inSpace) const;
    /// The drive's acceleration in the given space.
    Vector3 PullIn(const Drive& drive, ParticleSpace inSpace) const;
    /// Ages the particles through the last `count` noted motions, in order, but none before the one it is moved from,
    /// and lets each go at the step that ends its life; the notes are taken once they are many.
    void AgeThroughLast(size_t count);
    /// What a particle born now has been moved to: the steps noted before it.
    std::uint32_t NotedMotionCount() const { return static_cast<std::uint32_t>(_notedMotions.size()); }
    static void Age(Particle& particle, const Motion& motion);
    static void Move(Particle& particle, const Motion& motion);
    /// Draws each particle that has not yet been read, and moves each by the noted motions that it has not yet taken.
    void TakeNotedMotions();
    /// Forgets the particles and what was noted for them.
    void ClearParticles();
    void Collide(const Transform& plane);
    void EmitDue(float seconds, Vector3 travel);
    void EmitBursts(float from, float to);
    /// `lag` is how far behind the object's present place it is born, in the world. Only its lifetime is drawn now.
    void Spawn(float age = 0, Vector3 lag = {});
    /// What the particles born in one emission or one step are drawn with when they are first read: the object's
    /// place in the world then, and the settings of that moment.
    struct Birth
    {
        /// From the system's settings and its object's place as they stand. Each member is written once, where the
        /// birth is kept: nearly every emission makes one, and a birth is large.
        explicit Birth(const ParticleSystem& system);

        bool isWorld;
        /// The object's place, for particles in the world; else unread.
        Matrix4 toWorld;
        Quaternion rotation;
        Vector3 pull;
        float drag;
        ParticleShape shape;
        MinMax<float> startSpeed;
        MinMax<Color> startColor;
        MinMax<float> startSize;
        MinMax<float> startRotation;
        MinMax<float> startSpin;
        /// The numbers that each of its particles draws after its lifetime.
        int drawsEach;
    };
    /// Makes the birth that the next particles spawned join, until the emission or the step ends.
    void OpenBirth();
    void DrawRest(Particle& particle);
    Motion BirthMotion(const Particle& particle) const;
    float Draw(MinMax<float> range) { return range.At(_random.Value()); }

    float _simulationSpeed = 1;
    ParticleSpace _space = ParticleSpace::WORLD;
    Vector3 _acceleration;
    float _drag = 0;
    ParticleCollision _collision;

    std::vector<Particle> _particles;
    /// The motions of the steps that the particles have aged through since they were last moved, the oldest first.
    std::vector<Motion> _notedMotions;
    /// The births of the particles that have not yet been read.
    std::vector<Birth> _births;
    bool _isBirthOpen = false;
    Random _random;
    bool _isStopped = true;
    bool _isPaused = false;
    bool _isEmitting = false;
    bool _isInFrame = false;
    std::optional<Unseen> _unseen;
    /// Where the clock keeps its wake, from its first wait until the clock finds that it no longer waits; else -1.
    int _sleeper = -1;
    float _delayLeft = 0;
    float _time = 0;
    /// The fraction of a particle that the rates have earned.
    float _owed = 0;
    /// Empty until the first step, so that placing an effect after playing it leaves no track.
    std::optional<Vector3> _lastPosition;
};

} // namespace Engine
