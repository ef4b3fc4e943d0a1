/*
 * Plays the particle effects of a soldier's hold order and steps the gauge that fills while the
 * hold lasts. The shared base restarts, pauses and stops one particle system; the two bursts take
 * their lifetime from it, and the gauge drives a threshold on the material of its renderer.
 * SetHoldThreshold records the level wanted, and a chain of routines brings _currentHoldThreshold
 * up to it one step at a time. Reset ends that chain and zeroes both counters.
 */
#include "game/ui/battle/effects/soldiers/HoldCoverFxBehaviours.h"

#include "engine/effects/ParticleRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/loop/Time.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/SceneObject.h"
#include "game/presentation/materials/ShaderModel.h"

namespace Halberd {

void AbstractHoldFxBehaviour::Describe(TypeBuilder<AbstractHoldFxBehaviour>& type)
{
    type.Field("particleSystem", &Self::_particleSystem).Required();
}

void AbstractHoldFxBehaviour::Play()
{
    Owner().SetActive(true);
    if (_particleSystem) {
        _particleSystem->Restart();
    }
}

void AbstractHoldFxBehaviour::Stop()
{
    const Ref<AbstractHoldFxBehaviour> keep = this;
    AbstractInGameFxBehaviour::Stop();
    if (_particleSystem && _particleSystem->IsPlaying()) {
        _particleSystem->Stop(Engine::ChildSystems::INCLUDE);
    }
}

void AbstractHoldFxBehaviour::Pause()
{
    if (_particleSystem && _particleSystem->IsPlaying()) {
        _particleSystem->Pause(Engine::ChildSystems::INCLUDE);
    }
}

void AbstractHoldFxBehaviour::Resume()
{
    // Only a paused system is played, so particles that have ended do not start over.
    if (_particleSystem && _particleSystem->IsPaused()) {
        _particleSystem->Play(Engine::ChildSystems::INCLUDE);
    }
}

void HoldCoverActivationFxBehaviour::Initialize()
{
    if (_particleSystem) {
        lifetime = _particleSystem->duration;
    }
}

void HoldCoverActivationFxBehaviour::Reset()
{
    AbstractHoldFxBehaviour::Reset();
    Play();
}

void HoldCoverDesactivationFxBehaviour::Initialize()
{
    if (_particleSystem) {
        lifetime = _particleSystem->duration;
    }
}

void HoldCoverDesactivationFxBehaviour::Reset()
{
    AbstractHoldFxBehaviour::Reset();
    Play();
}

void HoldCoverDurationFxBehaviour::Initialize()
{
    _particleSystemRenderer =
        _particleSystem ? _particleSystem->Owner().GetComponent<Engine::ParticleRenderer>() : nullptr;
}

void HoldCoverDurationFxBehaviour::Reset()
{
    AbstractHoldFxBehaviour::Reset();
    // A step still waiting would otherwise raise _currentHoldThreshold after it is zeroed.
    StopAllRoutines();
    _holdThreshold = 0;
    _currentHoldThreshold = 0;
    if (_particleSystemRenderer) {
        _particleSystemRenderer->OwnMaterial().SetFloat(ShaderModel::threshold, 0);
    }
    Play();
}

void HoldCoverDurationFxBehaviour::SetHoldThreshold(int level)
{
    if (level == _holdThreshold) {
        return;
    }
    // While levels only rise, equal counters mean that no step is waiting. A second routine beside
    // a waiting one would count twice.
    const bool caughtUp = _holdThreshold == _currentHoldThreshold;
    _holdThreshold = level;
    // A gauge still stepping picks the new level up when its step ends.
    if (caughtUp) {
        StartThresholdAnimation();
    }
}

float HoldCoverDurationFxBehaviour::ShownThreshold() const
{
    const Engine::Renderer* renderer = _particleSystemRenderer.Get();
    return renderer && renderer->sharedMaterial ? renderer->sharedMaterial->GetFloat(ShaderModel::threshold) : 0;
}

void HoldCoverDurationFxBehaviour::StartThresholdAnimation()
{
    if (_particleSystemRenderer) {
        // Shows the level being entered, one above the count: with 4 levels and
        // _currentHoldThreshold at 1, the fill is 1/4 * 2 = 0.5.
        const float fill = 1.0f / static_cast<float>(_maximumTreshold) * static_cast<float>(_currentHoldThreshold + 1);
        _particleSystemRenderer->OwnMaterial().SetFloat(ShaderModel::threshold, fill);
    }
    StartRoutine(EndTresholdAnimation());
}

Task<> HoldCoverDurationFxBehaviour::EndTresholdAnimation()
{
    // The count follows the fill: going from 0 to 3 of 4 levels shows 0.25, 0.5 and 0.75 at 0,
    // 0.25 and 0.5 seconds, and the counters meet at 0.75 seconds.
    co_await WaitSeconds(TRESHOLD_DURATION);
    ++_currentHoldThreshold;
    if (_currentHoldThreshold < _holdThreshold) {
        StartThresholdAnimation();
    }
}

} // namespace Halberd
