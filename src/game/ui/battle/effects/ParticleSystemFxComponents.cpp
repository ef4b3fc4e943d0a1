/*
 * Passes an effect's reset, stop, pause and resume on to one particle system and its children, and
 * works out how long the effect lasts. The bursting kind adds a timer of its own, which runs in
 * `OnUpdate` and starts the particles again each time the delay has passed.
 */
#include "game/ui/battle/effects/ParticleSystemFxComponents.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {

void AbstractParticleSystemFxComponent::Describe(TypeBuilder<AbstractParticleSystemFxComponent>& type)
{
    type.Field("particleSystem", &Self::_particleSystem).Required();
}

void AbstractParticleSystemFxComponent::Reset()
{
    Owner().SetActive(true);
    if (_particleSystem) {
        _particleSystem->Play(Engine::ChildSystems::INCLUDE);
    }
}

void AbstractParticleSystemFxComponent::Stop()
{
    if (_particleSystem && _particleSystem->IsPlaying()) {
        _particleSystem->Stop(Engine::ChildSystems::INCLUDE);
    }
}

void AbstractParticleSystemFxComponent::Pause()
{
    if (_particleSystem && _particleSystem->IsPlaying()) {
        _particleSystem->Pause(Engine::ChildSystems::INCLUDE);
    }
}

void AbstractParticleSystemFxComponent::Resume()
{
    // Only a paused system goes on; one that has played out in the meantime is not started again.
    if (_particleSystem && _particleSystem->IsPaused()) {
        _particleSystem->Play(Engine::ChildSystems::INCLUDE);
    }
}

float ParticleSystemFxComponent::ComputeLifetime() const
{
    // The longest possible start delay counts: a delay of up to 0.5 and a duration of 2 give 2.5
    // seconds. The -1 tells the effect to keep its own lifetime.
    return _particleSystem ? _particleSystem->startDelay.max + _particleSystem->duration : -1.0f;
}

void BurstingParticleSystemFxComponent::Describe(TypeBuilder<BurstingParticleSystemFxComponent>& type)
{
    type.Field("burstDelay", &Self::_burstDelay);
}

void BurstingParticleSystemFxComponent::Reset()
{
    AbstractParticleSystemFxComponent::Reset();
    _elapsedTime = 0;
    _isPlaying = true;
}

void BurstingParticleSystemFxComponent::Stop()
{
    AbstractParticleSystemFxComponent::Stop();
    _isPlaying = false;
}

// The elapsed time is kept, so a resumed effect waits only for the rest of the delay.
void BurstingParticleSystemFxComponent::Pause()
{
    AbstractParticleSystemFxComponent::Pause();
    _isPlaying = false;
}

void BurstingParticleSystemFxComponent::Resume()
{
    AbstractParticleSystemFxComponent::Resume();
    _isPlaying = true;
}

void BurstingParticleSystemFxComponent::OnUpdate()
{
    if (!_isPlaying) {
        return;
    }
    // The check comes before the time is added: with a delay of 1 and frames of 0.4 seconds the
    // timer reads 0.4, 0.8 and 1.2, and the fourth update plays the burst.
    if (_elapsedTime >= _burstDelay) {
        if (_particleSystem) {
            _particleSystem->Play(Engine::ChildSystems::INCLUDE);
        }
        _elapsedTime = 0;
        return;
    }
    _elapsedTime += Time::Delta();
}

} // namespace Halberd
