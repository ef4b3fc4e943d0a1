/*
 * Drives three battle effects whose look comes from particle components on the same scene object.
 * Initialize looks the components up once, Reset places the effect and restarts the particles, and
 * Stop, Pause and Resume pass on to the base class and then to the particles. Each Reset keeps one
 * order: lifetime, base reset, placement, particles last. The update hooks are empty, so once
 * launched an effect depends on its components and the base class for anything that happens per
 * frame.
 */
#include "game/ui/battle/effects/shots/StrikeFxBehaviours.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "engine/effects/ParticleRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/battle/effects/ParticleSystemFxComponents.h"
#include "game/ui/battle/effects/TargetFxComponents.h"
#include "game/ui/battle/effects/shots/WeaponFxComponents.h"

namespace Halberd {
namespace {

// Places of the launch parameters. DroneStrikeFxBehaviour::Reset reads them by index and by type,
// so a launcher has to give the point first and the length second.
constexpr size_t TARGET_PARAMETER = 0;
constexpr size_t LENGTH_PARAMETER = 1;

/// The component's lifetime, when there is one.
void TakeLifetime(AbstractInGameFxBehaviour& effect, const Handle<ParticleSystemFxComponent>& particles)
{
    // Without a component the lifetime keeps the value it had before.
    if (particles) {
        effect.lifetime = particles->ComputeLifetime();
    }
}

void StopParticles(const Handle<ParticleSystemFxComponent>& particles)
{
    if (particles) {
        particles->Stop();
    }
}

void PauseParticles(const Handle<ParticleSystemFxComponent>& particles, bool paused)
{
    if (!particles) {
        return;
    }
    if (paused) {
        particles->Pause();
    } else {
        particles->Resume();
    }
}

void SetLengthScale(const Handle<Engine::ParticleSystem>& particles, float length)
{
    if (particles) {
        // Goes straight to the renderer, so the new scale replaces the one left by an earlier
        // launch instead of multiplying it.
        particles->GetRenderer().lengthScale = length;
    }
}

} // namespace

void DroneStrikeFxBehaviour::Describe(TypeBuilder<DroneStrikeFxBehaviour>& type)
{
    type.Field("beamParticleSystem", &Self::_beamParticleSystem).Required();
    type.Field("reflectionParticleSystem", &Self::_reflectionParticleSystem).Required();
}

void DroneStrikeFxBehaviour::Initialize()
{
    _particleSystemFxComponent = Owner().GetComponent<ParticleSystemFxComponent>();
    _initToWeaponPositionFxComponent = Owner().GetComponent<InitToWeaponPositionFxComponent>();
    _initToTargetDirectionFxComponent = Owner().GetComponent<InitToTargetDirectionFxComponent>();
    // A missing component is only reported. Every later use tests its handle, so the effect still
    // launches, just without that part.
    if (!_particleSystemFxComponent || !_initToWeaponPositionFxComponent || !_initToTargetDirectionFxComponent) {
        LiveLogger::LogWarning("[DroneStrikeFxBehaviour] " + Owner().Name() +
                               " needs a particle system, a weapon position and a target direction component");
    }
}

void DroneStrikeFxBehaviour::Reset()
{
    const Vector3* givenTarget = FxParameterAt<Vector3>(parameters, TARGET_PARAMETER);
    const float* givenLength = FxParameterAt<float>(parameters, LENGTH_PARAMETER);
    // The two values are taken together or not at all. If either is missing, both keep what they
    // held: the defaults, a zero point and a length of 1, on a first launch, or the values of the
    // previous launch on a reused effect.
    if (givenTarget && givenLength) {
        targetPosition = *givenTarget;
        length = *givenLength;
    } else {
        LiveLogger::LogWarning("[DroneStrikeFxBehaviour] " + Owner().Name() +
                               " was launched without its point and length");
    }
    // Set ahead of the base reset, so that the base class already sees the lifetime of this launch
    // and not that of the last one.
    TakeLifetime(*this, _particleSystemFxComponent);
    AbstractInGameFxBehaviour::Reset();
    // The move to the muzzle has to come before the turn, because the direction below is measured
    // from the owner's position. With a muzzle at (2, 1, 0) the aim runs from there to the target;
    // in the other order it would run from wherever the owner stood before.
    if (_initToWeaponPositionFxComponent && sourceAgent) {
        _initToWeaponPositionFxComponent->Reset(*sourceAgent);
    }
    if (_initToTargetDirectionFxComponent) {
        _initToTargetDirectionFxComponent->Reset(Owner().transform.Position(), targetPosition);
    }
    SetLengthScale(_beamParticleSystem, length);
    SetLengthScale(_reflectionParticleSystem, length);
    if (_reflectionParticleSystem) {
        Engine::Transform& reflection = _reflectionParticleSystem->Owner().transform;
        Vector3 place = reflection.LocalPosition();
        // Cancels the owner's local height, so this too has to follow the move to the muzzle. An
        // owner at local y 1.5 gives the reflection local y -1.5, which puts it at height 0 if it
        // is a direct child of an upright, unscaled owner. Its x and z are kept.
        place.y = -Owner().transform.LocalPosition().y;
        reflection.SetLocalPosition(place);
    }
    // Restarted last, so that the first particles already have the final place, direction and
    // length.
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Reset();
    }
}

void DroneStrikeFxBehaviour::Stop()
{
    // Listeners are told first, while neither the base class nor the particles have been stopped.
    NotifyEnded();
    AbstractInGameFxBehaviour::Stop();
    StopParticles(_particleSystemFxComponent);
}

void DroneStrikeFxBehaviour::Pause()
{
    AbstractInGameFxBehaviour::Pause();
    PauseParticles(_particleSystemFxComponent, true);
}

void DroneStrikeFxBehaviour::Resume()
{
    AbstractInGameFxBehaviour::Resume();
    PauseParticles(_particleSystemFxComponent, false);
}

void ExplosiveRoundsFxBehaviour::Describe(TypeBuilder<ExplosiveRoundsFxBehaviour>& type)
{
    type.Field("offset", &Self::_offset);
}

void ExplosiveRoundsFxBehaviour::Initialize()
{
    _particleSystemFxComponent = Owner().GetComponent<ParticleSystemFxComponent>();
    _fellowTargetPositionXZFxComponent = Owner().GetComponent<FellowTargetPositionXZFxComponent>();
    // Missing components are not reported here: each one is optional, and Reset and Stop skip
    // those that were not found.
    _fellowTargetPositionYFxComponent = Owner().GetComponent<FellowTargetPositionYFxComponent>();
}

void ExplosiveRoundsFxBehaviour::Reset()
{
    TakeLifetime(*this, _particleSystemFxComponent);
    AbstractInGameFxBehaviour::Reset();
    // Without a targeted agent the followers are not started, and the particles play where the
    // owner already stands.
    if (targetedAgent) {
        if (_fellowTargetPositionXZFxComponent) {
            // The offset is split between two components: (1, 2, 3) gives the ground follower the
            // pair {1, 3} and the height follower 2.
            _fellowTargetPositionXZFxComponent->Reset(*targetedAgent, {_offset.x, _offset.z});
        }
        if (_fellowTargetPositionYFxComponent) {
            _fellowTargetPositionYFxComponent->Reset(*targetedAgent, _offset.y);
        }
    }
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Reset();
    }
}

void ExplosiveRoundsFxBehaviour::Stop()
{
    AbstractInGameFxBehaviour::Stop();
    StopParticles(_particleSystemFxComponent);
    // Reset handed both followers an agent, so they have to be stopped along with the particles.
    if (_fellowTargetPositionXZFxComponent) {
        _fellowTargetPositionXZFxComponent->Stop();
    }
    if (_fellowTargetPositionYFxComponent) {
        _fellowTargetPositionYFxComponent->Stop();
    }
}

void ExplosiveRoundsFxBehaviour::Pause()
{
    AbstractInGameFxBehaviour::Pause();
    PauseParticles(_particleSystemFxComponent, true);
}

void ExplosiveRoundsFxBehaviour::Resume()
{
    AbstractInGameFxBehaviour::Resume();
    PauseParticles(_particleSystemFxComponent, false);
}

void DeathFxBehaviour::Describe(TypeBuilder<DeathFxBehaviour>& type)
{
    type.Field("Y", &Self::_Y);
}

void DeathFxBehaviour::Initialize()
{
    _particleSystemFxComponent = Owner().GetComponent<ParticleSystemFxComponent>();
    _initToTargetPositionXZFxComponent = Owner().GetComponent<InitToTargetPositionXZFxComponent>();
}

void DeathFxBehaviour::Reset()
{
    TakeLifetime(*this, _particleSystemFxComponent);
    AbstractInGameFxBehaviour::Reset();
    // The actor's position is read once, so the mark stays where the soldier fell. Without an
    // agent or its actor, the owner keeps its present x and z.
    if (_initToTargetPositionXZFxComponent && targetedAgent && targetedAgent->actor) {
        _initToTargetPositionXZFxComponent->Reset(targetedAgent->actor->position);
    }
    Engine::Transform& place = Owner().transform;
    Vector3 marker = place.LocalPosition();
    // Written after the placement, so that _Y decides the local height whatever the step above
    // left there; x and z pass through unchanged.
    marker.y = _Y;
    place.SetLocalPosition(marker);
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Reset();
    }
}

void DeathFxBehaviour::Stop()
{
    // As in the drone's strike, the end is announced before anything is stopped.
    NotifyEnded();
    AbstractInGameFxBehaviour::Stop();
    StopParticles(_particleSystemFxComponent);
}

void DeathFxBehaviour::Pause()
{
    AbstractInGameFxBehaviour::Pause();
    PauseParticles(_particleSystemFxComponent, true);
}

void DeathFxBehaviour::Resume()
{
    AbstractInGameFxBehaviour::Resume();
    PauseParticles(_particleSystemFxComponent, false);
}

} // namespace Halberd
