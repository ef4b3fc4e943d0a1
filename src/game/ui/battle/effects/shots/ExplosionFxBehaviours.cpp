/*
 * Runs the explosion effects: each reset takes the radius from the launch parameters, resets the
 * base effect and starts the particles. ExplosionFxBehaviour leaves its particles to one
 * component, and the blackout and EMP classes extend its reset to size further systems by the
 * radius. StandardExplosionFxBehaviour has no such component and drives eight systems itself.
 * Order matters inside a reset, as the radius must be taken before anything is sized by it.
 */
#include "game/ui/battle/effects/shots/ExplosionFxBehaviours.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/battle/effects/ParticleSystemFxComponents.h"

#include <algorithm>

namespace Halberd {
namespace {

constexpr size_t RADIUS_PARAMETER = 0;

} // namespace

// Overwrites the radius at each call, so a launch without one gives 0 and not the radius of the
// launch before.
void AbstractExplosionFxBehaviour::TakeRadius()
{
    radius = FxParameterOr(parameters, RADIUS_PARAMETER, 0.0f);
}

void AbstractExplosionFxBehaviour::Reset()
{
    TakeRadius();
    AbstractInGameFxBehaviour::Reset();
}

// A missing component is only logged. The handle stays null, which is why the other methods test
// it, and `lifetime` then keeps the value it had.
void ExplosionFxBehaviour::Initialize()
{
    _particleSystemFxComponent = Owner().GetComponent<ParticleSystemFxComponent>();
    if (!_particleSystemFxComponent) {
        LiveLogger::LogWarning("[" + TypeName() + "] " + Owner().Name() + " has no ParticleSystemFxComponent");
    }
}

void ExplosionFxBehaviour::Reset()
{
    if (_particleSystemFxComponent) {
        // Set ahead of the base reset, so that the base class already runs with the new lifetime.
        lifetime = _particleSystemFxComponent->ComputeLifetime();
    }
    AbstractExplosionFxBehaviour::Reset();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Reset();
    }
}

void ExplosionFxBehaviour::Stop()
{
    NotifyEnded();
    AbstractExplosionFxBehaviour::Stop();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Stop();
    }
}

void ExplosionFxBehaviour::Pause()
{
    AbstractExplosionFxBehaviour::Pause();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Pause();
        // The component's object is switched off too, not just paused; Resume undoes the two steps
        // in reverse order.
        _particleSystemFxComponent->Owner().SetActive(false);
    }
}

void ExplosionFxBehaviour::Resume()
{
    AbstractExplosionFxBehaviour::Resume();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Owner().SetActive(true);
        _particleSystemFxComponent->Resume();
    }
}

void BlackoutExplosionFxBehaviour::Describe(TypeBuilder<BlackoutExplosionFxBehaviour>& type)
{
    type.Field("impactParticleSystem", &Self::_impactParticleSystem).Required();
    type.Field("groundParticleSystem", &Self::_groundParticleSystem).Required();
}

void BlackoutExplosionFxBehaviour::Reset()
{
    // Must come first, as it takes the radius that both sizes below are computed from.
    ExplosionFxBehaviour::Reset();
    if (_impactParticleSystem) {
        // Twice the radius is the full width: a radius of 3 gives a size of 6 here and 12 for the
        // ground system.
        _impactParticleSystem->startSize = 2 * radius;
    }
    if (_groundParticleSystem) {
        _groundParticleSystem->startSize = 4 * radius;
    }
}

void EmpExplosionFxBehaviour::Describe(TypeBuilder<EmpExplosionFxBehaviour>& type)
{
    type.Field("electricArcParticleSystem", &Self::_electricArcParticleSystem).Required();
}

void EmpExplosionFxBehaviour::Reset()
{
    // The arcs are shaped by the launch's radius before the rest of the reset.
    TakeRadius();
    if (_electricArcParticleSystem) {
        _electricArcParticleSystem->shape.radius = radius;
    }
    BlackoutExplosionFxBehaviour::Reset();
}

// The value is kept even without a particle system, so Effectiveness() still returns it.
void EmpExplosionFxBehaviour::SetEffectiveness(float effectiveness)
{
    _effectiveness = effectiveness;
    if (_electricArcParticleSystem) {
        _electricArcParticleSystem->emission.rateOverTime = effectiveness;
    }
}

void StandardExplosionFxBehaviour::Describe(TypeBuilder<StandardExplosionFxBehaviour>& type)
{
    type.Field("shockWaveSystem", &Self::_shockWaveSystem).Required();
    type.Field("smallFlameSystem", &Self::_smallFlameSystem).Required();
    type.Field("sphereSystem", &Self::_sphereSystem).Required();
    type.Field("blastSystem", &Self::_blastSystem).Required();
    type.Field("smokeSystem", &Self::_smokeSystem).Required();
    type.Field("fragmentSystem", &Self::_fragmentSystem).Required();
    type.Field("craterSystem", &Self::_craterSystem).Required();
    type.Field("bigFlameSystem", &Self::_bigFlameSystem).Required();
}

// Lifetime, play and pause all go through this list, so a system left out of it would get none of
// them. Entries can be null, and the callers skip those.
std::vector<Engine::ParticleSystem*> StandardExplosionFxBehaviour::Systems() const
{
    return {_shockWaveSystem.Get(), _smallFlameSystem.Get(), _sphereSystem.Get(), _blastSystem.Get(),
            _smokeSystem.Get(),     _fragmentSystem.Get(),   _craterSystem.Get(), _bigFlameSystem.Get()};
}

void StandardExplosionFxBehaviour::Initialize()
{
    float longest = 0;
    for (const Engine::ParticleSystem* system : Systems()) {
        if (system) {
            // The upper ends of both ranges are added to cover the latest start with the longest
            // life: 0.5 + 2 gives 2.5. Without any system the lifetime is 0.
            longest = std::max(longest, system->startDelay.max + system->startLifetime.max);
        }
    }
    lifetime = longest;
}

void StandardExplosionFxBehaviour::Reset()
{
    AbstractExplosionFxBehaviour::Reset();
    for (Engine::ParticleSystem* system : Systems()) {
        if (system) {
            system->Play(Engine::ChildSystems::SKIP);
        }
    }
}

void StandardExplosionFxBehaviour::Pause()
{
    AbstractExplosionFxBehaviour::Pause();
    for (Engine::ParticleSystem* system : Systems()) {
        if (system) {
            system->Pause(Engine::ChildSystems::INCLUDE);
        }
    }
}

void StandardExplosionFxBehaviour::Resume()
{
    AbstractExplosionFxBehaviour::Resume();
    for (Engine::ParticleSystem* system : Systems()) {
        if (system) {
            system->Play(Engine::ChildSystems::SKIP);
        }
    }
}

} // namespace Halberd
