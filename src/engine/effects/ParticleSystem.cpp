#include "engine/effects/ParticleSystem.h"

#include "base/math/Plane.h"
#include "base/types/MathCodecs.h"
#include "engine/effects/ParticleRenderer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

namespace Engine {
namespace {

constexpr float LONGEST_STEP = 0.05f;
constexpr float SHORTEST_CYCLE = 0.01f;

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
    type.Field("simulationSpeed", &ParticleSystem::simulationSpeed);
    type.Field("space", &ParticleSystem::space);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Field("startDelay", &ParticleSystem::startDelay);
    type.Field("startLifetime", &ParticleSystem::startLifetime);
    type.Field("startSpeed", &ParticleSystem::startSpeed);
    type.Field("startSize", &ParticleSystem::startSize);
    type.Field("startRotation", &ParticleSystem::startRotation);
    type.Field("startSpin", &ParticleSystem::startSpin);
    type.Field("startColor", &ParticleSystem::startColor);
    type.Field("acceleration", &ParticleSystem::acceleration);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    type.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    type.Field("emission", &ParticleSystem::emission);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("collision", &ParticleSystem::collision);
    type.Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play(ChildSystems children)
{
    ForEachSystem(children, [](ParticleSystem& system) {
        const bool wasPaused = std::exchange(system._isPaused, false);
        if (system._isStopped || (!wasPaused && !system._isEmitting)) {
            system.BeginEmission();
        }
        system.JoinFrameIfBusy();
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
    ForEachSystem(children, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Restart(ChildSystems children)
{
    Clear(children);
    ForEachSystem(children, [](ParticleSystem& system) { system.BeginEmission(); });
}

void ParticleSystem::Simulate(float seconds, ChildSystems children)
{
    ForEachSystem(children, [&](ParticleSystem& system) { system.Advance(seconds); });
}

void ParticleSystem::Emit(int count)
{
    for (int index = 0; index < count; ++index) {
        Spawn();
    }
    for (const Ref<SceneObject>& child : Owner().Children()) {
        ParticleSystem* system = child->GetComponent<ParticleSystem>();
        if (system && system->IsActiveAndEnabled()) {
            system->Emit(count * system->emission.withParent);
        }
    }
}

ParticleRenderer& ParticleSystem::GetRenderer() const
{
    return Owner().GetOrAddComponent<ParticleRenderer>();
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
    JoinFrameIfBusy();
}

void ParticleSystem::OnDisable()
{
    LeaveFrame();
    Stop(ChildSystems::SKIP);
    Clear(ChildSystems::SKIP);
}

void ParticleSystem::ForEachSystem(ChildSystems children, FunctionRef<void(ParticleSystem&)> visit)
{
    if (children == ChildSystems::SKIP) {
        visit(*this);
        return;
    }
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        visit(*system);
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
    JoinFrameIfBusy();
}

void ParticleSystem::JoinFrameIfBusy()
{
    if (_isInFrame || !IsActiveAndEnabled() || !IsBusy()) {
        return;
    }
    _isInFrame = true;
    Global<FrameLoop>().Add(FramePhase::EFFECTS, {this, &ParticleSystem::OnEffectsPhase});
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
        Advance(Time::Delta() * simulationSpeed);
    }
    if (!IsBusy()) {
        LeaveFrame();
    }
}

void ParticleSystem::Advance(float seconds)
{
    // Warming waits for the first step, when the object has been put in its place.
    if (prewarm && _isEmitting && !_lastPosition) {
        seconds += _delayLeft + duration;
    }
    const int steps = Math::CeilToInt(seconds / LONGEST_STEP);
    for (int step = 0; step < steps; ++step) {
        Step(seconds / static_cast<float>(steps));
    }
}

void ParticleSystem::Step(float seconds)
{
    const Motion motion = MotionOver(seconds);
    for (Particle& particle : _particles) {
        Move(particle, motion);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (_isEmitting) {
        const Vector3 position = GetTransform().Position();
        EmitDue(seconds, position - std::exchange(_lastPosition, position).value_or(position));
    }
    for (const Handle<SceneObject>& plane : collision.planes) {
        if (plane && collision.isEnabled) {
            Collide(plane->transform);
        }
    }
}

ParticleSystem::Motion ParticleSystem::MotionOver(float seconds) const
{
    const bool isLocal = space == ParticleSpace::LOCAL;
    return {.seconds = seconds,
            .gained = (isLocal ? GetTransform().InverseTransformDirection(acceleration) : acceleration) * seconds,
            .slowing = 1 + drag * seconds};
}

void ParticleSystem::Move(Particle& particle, const Motion& motion)
{
    particle.velocity += motion.gained;
    particle.velocity /= motion.slowing;
    particle.position += particle.velocity * motion.seconds;
    particle.rotation += particle.spin * motion.seconds;
    particle.age += motion.seconds;
}

void ParticleSystem::Collide(const Transform& plane)
{
    const Transform& own = GetTransform();
    const Plane floor = space == ParticleSpace::WORLD
                            ? Plane::FromNormalAndPoint(plane.Up(), plane.Position())
                            : Plane::FromNormalAndPoint(own.InverseTransformDirection(plane.Up()),
                                                        own.InverseTransformPoint(plane.Position()));
    for (Particle& particle : _particles) {
        const Vector3 inwards = Math::Project(particle.velocity, floor.normal);
        if (floor.SignedDistance(particle.position) < 0 && Math::Dot(inwards, floor.normal) < 0) {
            particle.position = floor.ClosestPoint(particle.position);
            particle.velocity = (particle.velocity - inwards) * (1 - collision.friction) - inwards * collision.bounce;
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
    const float lifetime = Draw(startLifetime);
    if (ParticleCount() >= maxParticles || !(lifetime > age)) {
        return;
    }

    const auto [place, direction] = shape.Draw(_random);
    Particle particle = {.position = place,
                         .velocity = direction * Draw(startSpeed),
                         .color = startColor.At(_random.Value()),
                         .size = Draw(startSize),
                         .rotation = Draw(startRotation),
                         .spin = Draw(startSpin),
                         .lifetime = lifetime};
    if (space == ParticleSpace::WORLD) {
        particle.position = GetTransform().TransformPoint(place) - lag;
        particle.velocity = GetTransform().TransformDirection(particle.velocity);
    }
    Move(particle, MotionOver(age));
    _particles.push_back(particle);
    JoinFrameIfBusy();
}

} // namespace Engine
