#include "engine/effects/ParticleSystem.h"

#include "base/containers/Lists.h"
#include "base/math/Plane.h"
#include "base/types/MathCodecs.h"
#include "engine/effects/ParticleClock.h"
#include "engine/effects/ParticleRenderer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

namespace Engine {
namespace {

constexpr float LONGEST_STEP = 0.05f;
constexpr float SHORTEST_CYCLE = 0.01f;
/// Steps whose motions a system notes before it moves its particles unread, which bounds what one that nobody
/// reads holds: about a second.
constexpr size_t MOST_NOTED_MOTIONS = 64;
/// Births whose particles a system leaves undrawn, which bounds what one that emits often and is never read holds.
constexpr size_t MOST_BIRTHS = 64;
/// A particle's draws after its place and direction: its speed, colour, size, rotation and spin.
constexpr int DRAWS_AFTER_THE_SHAPE = 5;

/// The steps that `seconds` take, so that none is longer than the longest.
int StepsIn(float seconds)
{
    return Math::CeilToInt(seconds / LONGEST_STEP);
}

/// Apart from the game's generator, so that the amount of effects cannot change the course of a battle.
struct ParticleSeeds
{
    Random random;
};

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type)
{
    type.Field("duration", &ParticleSystem::duration);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Field("prewarm", &ParticleSystem::prewarm);
    type.Property("simulationSpeed", &ParticleSystem::SimulationSpeed, &ParticleSystem::SetSimulationSpeed);
    type.Property("space", &ParticleSystem::Space, &ParticleSystem::SetSpace);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Field("startDelay", &ParticleSystem::startDelay);
    type.Field("startLifetime", &ParticleSystem::startLifetime);
    type.Field("startSpeed", &ParticleSystem::startSpeed);
    type.Field("startSize", &ParticleSystem::startSize);
    type.Field("startRotation", &ParticleSystem::startRotation);
    type.Field("startSpin", &ParticleSystem::startSpin);
    type.Field("startColor", &ParticleSystem::startColor);
    type.Property("acceleration", &ParticleSystem::Acceleration, &ParticleSystem::SetAcceleration);
    type.Property("drag", &ParticleSystem::Drag, &ParticleSystem::SetDrag);
    type.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    type.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    type.Field("emission", &ParticleSystem::emission);
    type.Field("shape", &ParticleSystem::shape);
    type.Property("collision", &ParticleSystem::Collision, &ParticleSystem::SetCollision);
    type.Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play(ChildSystems children)
{
    ForEachSystem(children, [](ParticleSystem& system) {
        const bool wasPaused = std::exchange(system._isPaused, false);
        if (system._isStopped || (!wasPaused && !system._isEmitting)) {
            system.BeginEmission();
        }
    });
}

void ParticleSystem::Pause(ChildSystems children)
{
    ForEachSystem(children, [](ParticleSystem& system) { system._isPaused = true; });
}

void ParticleSystem::Stop(ChildSystems children)
{
    ForEachSystem(children, [](ParticleSystem& system) {
        system._isStopped = true;
        system._isPaused = false;
        system._isEmitting = false;
    });
}

void ParticleSystem::Clear(ChildSystems children)
{
    ForEachSystem(children, [](ParticleSystem& system) { system.ClearParticles(); });
}

void ParticleSystem::Restart(ChildSystems children)
{
    Clear(children);
    ForEachSystem(children, [](ParticleSystem& system) { system.BeginEmission(); });
}

void ParticleSystem::Simulate(float seconds, ChildSystems children)
{
    ForEachSystem(children, [&](ParticleSystem& system) { system.Advance(seconds, system.PresentDrive()); });
}

void ParticleSystem::Emit(int count)
{
    const bool joins = CanJoinTheWait(count);
    if (!joins) {
        CatchUp();
    }
    const size_t firstBorn = _particles.size();
    for (int index = 0; index < count; ++index) {
        Spawn();
    }
    _isBirthOpen = false;
    if (joins) {
        JoinTheWait(firstBorn);
    } else {
        Reschedule();
    }
    for (const Ref<SceneObject>& child : Owner().Children()) {
        ParticleSystem* system = child->GetComponent<ParticleSystem>();
        if (system && system->IsActiveAndEnabled()) {
            system->Emit(count * system->emission.withParent);
        }
    }
}

bool ParticleSystem::IsPlaying()
{
    CatchUp();
    return !_isPaused && !_isStopped && (_isEmitting || !_particles.empty());
}

int ParticleSystem::ParticleCount()
{
    CatchUp();
    return static_cast<int>(_particles.size());
}

const std::vector<Particle>& ParticleSystem::Particles()
{
    CatchUp();
    TakeNotedMotions();
    return _particles;
}

ParticleRenderer& ParticleSystem::GetRenderer() const
{
    return Owner().GetOrAddComponent<ParticleRenderer>();
}

void ParticleSystem::SetSimulationSpeed(float speed)
{
    ChangeSetting([&] { _simulationSpeed = speed; });
}

void ParticleSystem::SetSpace(ParticleSpace space)
{
    ChangeSetting([&] { _space = space; });
}

void ParticleSystem::SetAcceleration(Vector3 acceleration)
{
    ChangeSetting([&] { _acceleration = acceleration; });
}

void ParticleSystem::SetDrag(float drag)
{
    ChangeSetting([&] { _drag = drag; });
}

void ParticleSystem::SetCollision(ParticleCollision collision)
{
    ChangeSetting([&] { _collision = std::move(collision); });
}

void ParticleSystem::OnAttach()
{
    _random.Seed(Global<ParticleSeeds>().random.NextBits());
}

void ParticleSystem::OnCreate()
{
    GetRenderer();
}

void ParticleSystem::OnEnable()
{
    if (playOnEnable) {
        Play(ChildSystems::SKIP);
    }
    // Particles emitted or a play begun while it was off move from now on.
    Reschedule();
}

void ParticleSystem::OnDisable()
{
    LeaveFrame();
    _unseen.reset();
    Stop(ChildSystems::SKIP);
    Clear(ChildSystems::SKIP);
}

void ParticleSystem::ForEachSystem(ChildSystems children, FunctionRef<void(ParticleSystem&)> visit)
{
    const auto visitInPresent = [&](ParticleSystem& system) {
        system.CatchUp();
        visit(system);
        system.Reschedule();
    };
    if (children == ChildSystems::SKIP) {
        visitInPresent(*this);
        return;
    }
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        visitInPresent(*system);
    }
}

void ParticleSystem::BeginEmission()
{
    _isStopped = false;
    _isEmitting = true;
    _delayLeft = Draw(startDelay);
    _time = 0;
    _owed = 0;
    _lastPosition.reset();
}

bool ParticleSystem::OnlyAges() const
{
    const bool bounces = _collision.isEnabled && !_collision.planes.empty();
    return !_isPaused && !_isEmitting && !_particles.empty() && _space == ParticleSpace::WORLD && !bounces;
}

void ParticleSystem::Reschedule()
{
    const bool isBusy = IsActiveAndEnabled() && IsBusy();
    if (isBusy && OnlyAges()) {
        LeaveFrame();
        WaitUnseen();
        return;
    }
    _unseen.reset();
    if (!isBusy) {
        LeaveFrame();
    } else if (!std::exchange(_isInFrame, true)) {
        Global<FrameLoop>().Add(FramePhase::EFFECTS, {this, &ParticleSystem::OnEffectsPhase});
    }
}

void ParticleSystem::WaitUnseen()
{
    // Particles that already wait are in the present here, and wait on from the frame they have not taken.
    if (!_unseen) {
        _unseen = Unseen{.fromFrame = Global<FrameLoop>().FrameToRun(FramePhase::EFFECTS)};
    }
    _unseen->drive = PresentDrive();
    _unseen->seconds = 0;
    _unseen->countedThrough = _unseen->fromFrame - 1;
    _unseen->hasJoiners = false;
    _unseen->longestLeft = 0;
    _unseen->longestLifetime = 0;
    for (const Particle& particle : _particles) {
        const double left = static_cast<double>(particle.lifetime) - particle.age;
        _unseen->longestLeft = std::max(_unseen->longestLeft, left);
        _unseen->longestLifetime = std::max(_unseen->longestLifetime, static_cast<double>(particle.lifetime));
    }
    Global<ParticleClock>().Watch(*this, NextWake());
}

void ParticleSystem::LeaveFrame()
{
    if (std::exchange(_isInFrame, false)) {
        Global<FrameLoop>().Remove(FramePhase::EFFECTS, {this, &ParticleSystem::OnEffectsPhase});
    }
}

void ParticleSystem::OnEffectsPhase()
{
    if (IsBusy()) {
        Advance(Time::Delta() * _simulationSpeed, PresentDrive());
    }
    Reschedule();
}

bool ParticleSystem::Unseen::IsOverBy(int lastFrame) const
{
    // The room left for rounding is never negative, so a wait shorter than the longest life left is never over.
    if (seconds < longestLeft) {
        return false;
    }
    return seconds >= longestLeft + RoundingBy(lastFrame, seconds);
}

double ParticleSystem::Unseen::RoundingBy(int lastFrame, double after) const
{
    // A frame takes at most one step more than its seconds fill.
    const double steps = after / LONGEST_STEP + (lastFrame - fromFrame + 1);
    return 4.0 * (steps + 2) * std::numeric_limits<float>::epsilon() * (longestLifetime + after);
}

void ParticleSystem::CatchUp()
{
    if (_unseen) {
        CatchUpThrough(Global<ParticleClock>().LastFrame());
    }
}

void ParticleSystem::CatchUpThrough(int lastFrame)
{
    CountUnseenThrough(lastFrame);
    const Unseen unseen = *_unseen;
    if (unseen.fromFrame > lastFrame) {
        return;
    }
    if (unseen.IsOverBy(lastFrame)) {
        ClearParticles();
    } else {
        // The frames missed only aged the particles, in the world, as the settings of the wait moved them: a setting
        // changed since, such as a floor to bounce on, acts from the frame it was changed.
        const std::span<const float> deltas = Global<ParticleClock>().DeltasFrom(unseen.fromFrame);
        const size_t noted = _notedMotions.size();
        int frame = unseen.fromFrame;
        for (const float delta : deltas.first(static_cast<size_t>(lastFrame - unseen.fromFrame + 1))) {
            // Those that joined as the wait began are in step with the others, whose steps before it may not have
            // moved them yet.
            if (unseen.hasJoiners && frame > unseen.fromFrame) {
                MoveJoinersFrom(frame);
            }
            ++frame;
            const float seconds = delta * unseen.drive.simulationSpeed;
            const int steps = StepsIn(seconds);
            for (int step = 0; step < steps; ++step) {
                const float share = seconds / static_cast<float>(steps);
                _notedMotions.push_back(MotionOver(share, unseen.drive, ParticleSpace::WORLD));
            }
        }
        if (unseen.hasJoiners) {
            MoveJoinersFrom(frame);
        }
        AgeThroughLast(_notedMotions.size() - noted);
    }
    if (_particles.empty()) {
        _unseen.reset();
        return;
    }
    _unseen->fromFrame = lastFrame + 1;
    WaitUnseen();
}

bool ParticleSystem::CanJoinTheWait(int count) const
{
    // Every particle counted may still live, so the spawns are refused only when the live ones leave no room.
    return _unseen && OnlyAges() && Count(_particles) + count <= maxParticles;
}

void ParticleSystem::JoinTheWait(size_t firstBorn)
{
    // Born after the frames that the others have missed: the wait's seconds so far are not theirs. The clock may
    // wake the wait before they die, and it then asks again.
    const int frame = Global<ParticleClock>().LastFrame() + 1;
    CountUnseenThrough(frame - 1);
    _unseen->hasJoiners = true;
    for (Particle& particle : std::span(_particles).subspan(firstBorn)) {
        particle.waitsFrom = frame;
        const double left = static_cast<double>(particle.lifetime) - particle.age;
        _unseen->longestLeft = std::max(_unseen->longestLeft, _unseen->seconds + left);
        _unseen->longestLifetime = std::max(_unseen->longestLifetime, static_cast<double>(particle.lifetime));
    }
}

void ParticleSystem::MoveJoinersFrom(int frame)
{
    for (Particle& particle : _particles) {
        if (particle.waitsFrom == frame) {
            particle.movedTo = NotedMotionCount();
        }
    }
}

void ParticleSystem::CountUnseenThrough(int lastFrame)
{
    Unseen& unseen = *_unseen;
    const int first = std::max(unseen.countedThrough + 1, unseen.fromFrame);
    if (lastFrame < first) {
        return;
    }
    const size_t count = static_cast<size_t>(lastFrame - first + 1);
    for (const float delta : Global<ParticleClock>().DeltasFrom(first).first(count)) {
        unseen.seconds += delta * unseen.drive.simulationSpeed;
    }
    unseen.countedThrough = lastFrame;
}

std::optional<ParticleWake> ParticleSystem::Wake(int frame)
{
    if (!_unseen) {
        return std::nullopt;
    }
    if (frame >= _unseen->fromFrame) {
        CountUnseenThrough(frame);
        if (_unseen->IsOverBy(frame)) {
            ClearParticles();
            _unseen.reset();
            return std::nullopt;
        }
        if (frame - _unseen->fromFrame >= ParticleClock::LONGEST_WAIT) {
            CatchUpThrough(frame);
        }
    }
    if (!_unseen) {
        return std::nullopt;
    }
    return NextWake();
}

ParticleWake ParticleSystem::NextWake() const
{
    // Woken early, it only asks again; woken late, it only holds its dead a little longer. It is surely over once
    // its seconds pass the longest life left by the room for rounding of the most frames and seconds it can take.
    const int lastFrame = _unseen->fromFrame + ParticleClock::LONGEST_WAIT;
    const double over = _unseen->longestLeft + _unseen->RoundingBy(lastFrame, _unseen->longestLeft + 1);
    const double left = std::max(over - _unseen->seconds, 0.0);
    const float speed = _unseen->drive.simulationSpeed;
    const double seconds =
        speed > 0 ? Global<ParticleClock>().Seconds() + left / speed : std::numeric_limits<double>::infinity();
    return {.frame = lastFrame, .seconds = seconds};
}

void ParticleSystem::ChangeSetting(FunctionRef<void()> change)
{
    // A system in the frame reads its settings at each step, and one at rest at its next.
    if (!_unseen) {
        change();
        return;
    }
    CatchUp();
    change();
    Reschedule();
}

void ParticleSystem::Advance(float seconds, const Drive& drive)
{
    // Warming waits for the first step, when the object has been put in its place.
    if (prewarm && _isEmitting && !_lastPosition) {
        seconds += _delayLeft + duration;
    }
    const int steps = StepsIn(seconds);
    for (int step = 0; step < steps; ++step) {
        Step(seconds / static_cast<float>(steps), drive);
    }
}

void ParticleSystem::Step(float seconds, const Drive& drive)
{
    _notedMotions.push_back(MotionOver(seconds, drive, _space));
    AgeThroughLast(1);

    if (_isEmitting) {
        const Vector3 position = GetTransform().Position();
        EmitDue(seconds, position - std::exchange(_lastPosition, position).value_or(position));
        _isBirthOpen = false;
    }
    for (const Handle<SceneObject>& plane : _collision.planes) {
        if (plane && _collision.isEnabled) {
            Collide(plane->transform);
        }
    }
}

void ParticleSystem::AgeThroughLast(size_t count)
{
    const size_t first = _notedMotions.size() - count;
    const auto diesOnTheWay = [&](Particle& particle) {
        for (const Motion& motion : std::span(_notedMotions).subspan(std::max<size_t>(first, particle.movedTo))) {
            Age(particle, motion);
            if (particle.age >= particle.lifetime) {
                return true;
            }
        }
        return false;
    };
    size_t kept = 0;
    for (Particle& particle : _particles) {
        if (!diesOnTheWay(particle)) {
            _particles[kept++] = particle;
        }
    }
    _particles.resize(kept);
    if (_particles.empty()) {
        ClearParticles();
    } else if (_notedMotions.size() >= MOST_NOTED_MOTIONS) {
        TakeNotedMotions();
    }
}

ParticleSystem::Motion ParticleSystem::MotionOver(float seconds, const Drive& drive, ParticleSpace inSpace) const
{
    return Motion::Of(seconds, PullIn(drive, inSpace), drive.drag);
}

Vector3 ParticleSystem::PullIn(const Drive& drive, ParticleSpace inSpace) const
{
    const bool isLocal = inSpace == ParticleSpace::LOCAL;
    return isLocal ? GetTransform().InverseTransformDirection(drive.acceleration) : drive.acceleration;
}

void ParticleSystem::Age(Particle& particle, const Motion& motion)
{
    particle.age += motion.seconds;
}

void ParticleSystem::Move(Particle& particle, const Motion& motion)
{
    particle.velocity += motion.gained;
    particle.velocity /= motion.slowing;
    particle.position += particle.velocity * motion.seconds;
    particle.rotation += particle.spin * motion.seconds;
}

void ParticleSystem::TakeNotedMotions()
{
    for (Particle& particle : _particles) {
        if (particle.birth != Particle::DRAWN) {
            DrawRest(particle);
        }
        for (size_t index = particle.movedTo; index < _notedMotions.size(); ++index) {
            Move(particle, _notedMotions[index]);
        }
        particle.movedTo = 0;
    }
    _notedMotions.clear();
    _births.clear();
    _isBirthOpen = false;
}

void ParticleSystem::ClearParticles()
{
    _particles.clear();
    _notedMotions.clear();
    _births.clear();
    _isBirthOpen = false;
}

void ParticleSystem::Collide(const Transform& plane)
{
    TakeNotedMotions();
    const Transform& own = GetTransform();
    const Plane floor = _space == ParticleSpace::WORLD
                            ? Plane::FromNormalAndPoint(plane.Up(), plane.Position())
                            : Plane::FromNormalAndPoint(own.InverseTransformDirection(plane.Up()),
                                                        own.InverseTransformPoint(plane.Position()));
    for (Particle& particle : _particles) {
        const Vector3 inwards = Math::Project(particle.velocity, floor.normal);
        if (floor.SignedDistance(particle.position) < 0 && Math::Dot(inwards, floor.normal) < 0) {
            particle.position = floor.ClosestPoint(particle.position);
            particle.velocity = (particle.velocity - inwards) * (1 - _collision.friction) - inwards * _collision.bounce;
        }
    }
}

void ParticleSystem::EmitDue(float seconds, Vector3 travel)
{
    const float waited = std::min(seconds, _delayLeft);
    _delayLeft -= waited;
    if (waited >= seconds) {
        return;
    }

    const float cycle = std::max(duration, SHORTEST_CYCLE);
    const float from = _time;
    _time = loop ? _time + seconds - waited : std::min(_time + seconds - waited, cycle);
    const float span = _time - from;
    EmitBursts(from, _time);
    _isEmitting = loop || _time < cycle;
    while (loop && _time >= cycle) {
        _time -= cycle;
        EmitBursts(0, _time);
    }

    // Births are spread over the step and the way, so that a stream has no clumps at any frame rate.
    const float earned = emission.rateOverTime * span + emission.rateOverDistance * Math::Length(travel);
    if (earned <= 0) {
        return;
    }
    _owed = std::min(_owed + earned, static_cast<float>(maxParticles));
    while (_owed >= 1) {
        _owed -= 1;
        Spawn(span * _owed / earned, travel * _owed / earned);
    }
}

void ParticleSystem::EmitBursts(float from, float to)
{
    for (const ParticleBurst& burst : emission.bursts) {
        if (burst.time < from || burst.time >= to) {
            continue;
        }
        const int count = Math::RoundToInt(std::min(Draw(burst.count), burst.count.max));
        for (int index = 0; index < count; ++index) {
            Spawn();
        }
    }
}

void ParticleSystem::Spawn(float age, Vector3 lag)
{
    // Every caller has brought the system to the present, so each particle counted here is alive.
    const float lifetime = Draw(startLifetime);
    if (Count(_particles) >= maxParticles || !(lifetime > age)) {
        return;
    }

    // Most particles die unread, so the rest of their draws waits for a read; the generator moves on past them now,
    // so that the next particle draws what it would have drawn.
    if (!_isBirthOpen) {
        OpenBirth();
    }
    // Made where it is kept, as nearly every particle dies before it is ever copied.
    Particle& particle = _particles.emplace_back();
    particle.lifetime = lifetime;
    particle.movedTo = NotedMotionCount();
    particle.birth = static_cast<int>(_births.size()) - 1;
    particle.ageAtBirth = age;
    particle.lag = lag;
    particle.draws = _random;
    _random.Skip(_births.back().drawsEach);
    // Only the seconds of its birth's motion age it, and those are the age that it is born with.
    Age(particle, {.seconds = age});
}

void ParticleSystem::OpenBirth()
{
    if (_births.size() >= MOST_BIRTHS) {
        TakeNotedMotions();
    }
    _births.emplace_back(*this);
    _isBirthOpen = true;
}

ParticleSystem::Birth::Birth(const ParticleSystem& system)
    : isWorld(system._space == ParticleSpace::WORLD),
      toWorld(isWorld ? system.GetTransform().LocalToWorld() : Matrix4(1)),
      rotation(isWorld ? system.GetTransform().Rotation() : Math::IDENTITY),
      pull(system.PullIn(system.PresentDrive(), system._space)),
      drag(system._drag),
      shape(system.shape),
      startSpeed(system.startSpeed),
      startColor(system.startColor),
      startSize(system.startSize),
      startRotation(system.startRotation),
      startSpin(system.startSpin),
      drawsEach(system.shape.DrawCount() + DRAWS_AFTER_THE_SHAPE)
{
}

void ParticleSystem::DrawRest(Particle& particle)
{
    const Birth& birth = _births.at(particle.birth);
    const Motion motion = BirthMotion(particle);
    Random& random = particle.draws;
    const auto [place, direction] = birth.shape.Draw(random);
    particle.position = place;
    particle.velocity = direction * birth.startSpeed.At(random.Value());
    particle.color = birth.startColor.At(random.Value());
    particle.size = birth.startSize.At(random.Value());
    particle.rotation = birth.startRotation.At(random.Value());
    particle.spin = birth.startSpin.At(random.Value());
    if (birth.isWorld) {
        particle.position = Math::TransformPoint(birth.toWorld, place) - particle.lag;
        particle.velocity = birth.rotation * particle.velocity;
    }
    particle.birth = Particle::DRAWN;
    Move(particle, motion);
}

ParticleSystem::Motion ParticleSystem::BirthMotion(const Particle& particle) const
{
    const Birth& birth = _births.at(particle.birth);
    return Motion::Of(particle.ageAtBirth, birth.pull, birth.drag);
}

} // namespace Engine
