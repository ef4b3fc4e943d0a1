/*
 * Drives the scene's fog and two particle effects through a closing and an opening phase.
 * startUnlockSequence and endUnlockSequence set the flags, the shared start time and the effects;
 * OnUpdate then moves the phases, each working out its share of time through Progress and writing
 * the fog through SetFog. OnStart has to run before a sequence, because the fog values that it
 * keeps are what each phase blends with and what a forced end writes back.
 */
#include "game/ui/previews/SoldierUnlock3DBehaviour.h"

#include "base/math/Scalar.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/RenderSettings.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {
namespace {

ParticleSystem* ParticlesOf(const Handle<SceneObject>& effect)
{
    return effect ? effect->GetComponent<ParticleSystem>() : nullptr;
}

void SetActive(const Handle<SceneObject>& effect, bool isActive)
{
    if (effect) {
        effect->SetActive(isActive);
    }
}

void SetSimulationSpeed(const Handle<SceneObject>& effect, float speed)
{
    if (ParticleSystem* particles = ParticlesOf(effect)) {
        particles->SetSimulationSpeed(speed);
    }
}

// An effect without a particle system counts as finished, so an unassigned one cannot hold up the
// ending.
bool HasLiveParticles(const Handle<SceneObject>& effect)
{
    ParticleSystem* particles = ParticlesOf(effect);
    return particles && particles->ParticleCount() > 0;
}

} // namespace

void SoldierUnlock3DBehaviour::Describe(TypeBuilder<SoldierUnlock3DBehaviour>& type)
{
    type.Field("fogStartDist", &Self::_fogStartDist);
    type.Field("fogEndDist", &Self::_fogEndDist);
    type.Field("fogFadeInDuration", &Self::_fogFadeInDuration);
    type.Field("fogFadeOutDuration", &Self::_fogFadeOutDuration);
    type.Field("smokeStartSpeed", &Self::_smokeStartSpeed);
    type.Field("smokeParticle", &Self::_smokeParticle);
    type.Field("dustParticle", &Self::_dustParticle);
}

void SoldierUnlock3DBehaviour::OnStart()
{
    const RenderSettings& settings = RenderSettings::Current();
    _fogOriginalStartDist = settings.fogStartDistance;
    _fogOriginalEndDist = settings.fogEndDistance;
    _fogOriginalRed = settings.fogColor.r;
    _fogOriginalGreen = settings.fogColor.g;
    _fogOriginalBlue = settings.fogColor.b;
}

void SoldierUnlock3DBehaviour::startUnlockSequence()
{
    // Puts back the fog and hides the effects of a run still under way. It also switches the owner
    // off, so the owner is switched on again below.
    forceEndUnlockSequence();
    _startingTime = Time::Now();
    Owner().SetActive(true);
    SetActive(_smokeParticle, true);
    SetActive(_dustParticle, true);
    _isStarting = true;
    for (const Handle<SceneObject>* effect : {&_smokeParticle, &_dustParticle}) {
        if (ParticleSystem* particles = ParticlesOf(*effect)) {
            particles->Play();
        }
    }
}

void SoldierUnlock3DBehaviour::endUnlockSequence()
{
    // Both phases count from the same start time, so it is set anew for the opening.
    _startingTime = Time::Now();
    _isEnding = true;
    for (const Handle<SceneObject>* effect : {&_smokeParticle, &_dustParticle}) {
        if (ParticleSystem* particles = ParticlesOf(*effect)) {
            particles->Stop();
        }
    }
}

void SoldierUnlock3DBehaviour::forceEndUnlockSequence()
{
    SetActive(_dustParticle, false);
    SetActive(_smokeParticle, false);
    SetFog(_fogOriginalStartDist, _fogOriginalEndDist, 0);
    Owner().SetActive(false);
    _isEnding = false;
}

// When the sequence is ended before the fog has closed in, both phases run in one frame.
void SoldierUnlock3DBehaviour::OnUpdate()
{
    if (_isStarting) {
        CloseIn();
    }
    // In such a frame OpenUp writes last, so its fog is the one that stays.
    if (_isEnding) {
        OpenUp();
    }
}

void SoldierUnlock3DBehaviour::CloseIn()
{
    const float t = Progress(_fogFadeInDuration);
    const float start = Math::Lerp(_fogOriginalStartDist, _fogStartDist, t);
    const float end = Math::Lerp(_fogOriginalEndDist, _fogEndDist, t);
    SetFog(start, end, Math::Clamp01(t));
    // The smoke begins fast and calms down: with the defaults 20 falls to 10.5 after half a second
    // and to 1 after one.
    SetSimulationSpeed(_smokeParticle, Math::Lerp(_smokeStartSpeed, 1, t));
    // Held from here: the fog stays closed while the particles play.
    if (t >= 1) {
        _isStarting = false;
    }
}

void SoldierUnlock3DBehaviour::OpenUp()
{
    const float t = Progress(_fogFadeOutDuration);
    // The same blend as in CloseIn, backwards: with the defaults, two seconds in, a scene start
    // distance of 20 gives 12.25 and the darkness is 0.5.
    SetFog(Math::Lerp(_fogStartDist, _fogOriginalStartDist, t), Math::Lerp(_fogEndDist, _fogOriginalEndDist, t),
           1 - Math::Clamp01(t));
    SetSimulationSpeed(_smokeParticle, Math::Lerp(1, _smokeStartSpeed / 5, t));
    if (!HasLiveParticles(_smokeParticle)) {
        SetActive(_smokeParticle, false);
        _isEnding = false;
    }
    if (!HasLiveParticles(_dustParticle)) {
        SetActive(_dustParticle, false);
    }
}

/// A darkness of 1 is black fog, and 0 the scene's own colour.
void SoldierUnlock3DBehaviour::SetFog(float startDistance, float endDistance, float darkness) const
{
    RenderSettings& settings = RenderSettings::Current();
    settings.fogStartDistance = startDistance;
    settings.fogEndDistance = endDistance;
    // The alpha is set to 1 whatever it was in the scene.
    settings.fogColor = {Math::Lerp(_fogOriginalRed, 0, darkness), Math::Lerp(_fogOriginalGreen, 0, darkness),
                         Math::Lerp(_fogOriginalBlue, 0, darkness), 1};
}

float SoldierUnlock3DBehaviour::Progress(float duration)
{
    // Not limited to 1: 1.5 seconds into a phase of 1 gives 1.5, which is why the callers clamp
    // the darkness. The duration divides, so it must not be 0.
    _elapsedTime = (Time::Now() - _startingTime) / duration;
    return _elapsedTime;
}

} // namespace Halberd
