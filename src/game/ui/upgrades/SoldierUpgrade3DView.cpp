/*
 * Plays the scene effect of a soldier upgrade between the ceremony events of the player session
 * model. A start event picks the effect and switches the scene object on, and a routine turns the
 * particles on after a short delay. From then on OnUpdate drives everything: it moves the global
 * fog distances, switches off particle objects that have finished, and switches the whole object
 * off once particles, delay and fog are all done. A forced end skips that and puts everything back
 * in one call.
 */
#include "game/ui/upgrades/SoldierUpgrade3DView.h"

#include "base/math/Scalar.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "game/data/session/PlayerSessionModel.h"

namespace Halberd {

void SoldierUpgrade3DView::Describe(TypeBuilder<SoldierUpgrade3DView>& type)
{
    type.Field("linesParticle", &Self::_linesParticle).Required();
    type.Field("backgroundParticle", &Self::_backgroundParticle).Required();
    type.Field("smokeParticle", &Self::_smokeParticle).Required();
    type.Field("fogStartDist", &Self::_fogStartDist);
    type.Field("fogEndDist", &Self::_fogEndDist);
    type.Field("fogFadeInDuration", &Self::_fogFadeInDuration);
    type.Field("fogFadeOutDuration", &Self::_fogFadeOutDuration);
    type.Method("EndUpgradeSequence", &Self::EndUpgradeSequence);
}

void SoldierUpgrade3DView::OnCustomTesselReady()
{
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerSessionModel->soldierCeremonyStarted.Bind({this, &Self::OnCeremonyStarted});
}

// The end handler is bound only while a ceremony runs, so a view destroyed in the middle of one
// has to drop both bindings.
void SoldierUpgrade3DView::OnCustomDestroy()
{
    if (_playerSessionModel) {
        _playerSessionModel->soldierCeremonyStarted.UnbindAll(this);
        _playerSessionModel->soldierCeremonyEnded.UnbindAll(this);
    }
}

void SoldierUpgrade3DView::OnCeremonyStarted(SoldierUpgradeType type, bool)
{
    bool smokeOnly = true;
    switch (type) {
    case SoldierUpgradeType::LEVEL:
    case SoldierUpgradeType::GEAR_GRADE:
        break;
    case SoldierUpgradeType::RANK: {
        const RenderSettings& settings = RenderSettings::Current();
        // The scene's own distances are read before UpdateFog first changes them, because both the
        // fade out and a forced end return to these values.
        _fogOriginalStartDist = settings.fogStartDistance;
        _fogOriginalEndDist = settings.fogEndDistance;
        _fogStartingTime = Time::Now();
        _isStarting = true;
        smokeOnly = false;
        break;
    }
    default:
        // Other upgrade types leave before the end handler is bound, so their end event does not
        // reach this view.
        return;
    }
    StartUpgradeSequence(smokeOnly);
    _playerSessionModel->soldierCeremonyEnded.Bind({this, &Self::OnCeremonyEnded});
}

void SoldierUpgrade3DView::StartUpgradeSequence(bool smokeOnly)
{
    Owner().SetActive(true);
    // Covers the wait in which no particle object is active yet, so that OnUpdate does not take it
    // for the end of the effect.
    _isInDelay = true;
    _fogEnded = false;
    _delayedStart = StartRoutine(DelayedUpgradeSequence(smokeOnly));
}

Task<> SoldierUpgrade3DView::DelayedUpgradeSequence(bool smokeOnly)
{
    co_await WaitSeconds(RANKUP_DELAY);
    StartParticles(smokeOnly);
    _isInDelay = false;
}

void SoldierUpgrade3DView::StartParticles(bool smokeOnly)
{
    if (!smokeOnly) {
        _linesParticle->SetActive(true);
        _backgroundParticle->SetActive(true);
    }
    _smokeParticle->SetActive(true);
}

void SoldierUpgrade3DView::OnUpdate()
{
    UpdateFog();
    for (const Handle<SceneObject>& particles : {_linesParticle, _backgroundParticle, _smokeParticle}) {
        StopWhenDone(*particles);
    }
    // Read after the fog update and StopWhenDone, so whatever finishes in this frame already
    // counts.
    const bool allInactive =
        !_linesParticle->IsActiveSelf() && !_backgroundParticle->IsActiveSelf() && !_smokeParticle->IsActiveSelf();
    if (allInactive && !_isInDelay && _fogEnded) {
        Owner().SetActive(false);
    }
}

/// The pulse closes the fog in quickly and opens it slowly, back to the scene's own distances.
void SoldierUpgrade3DView::UpdateFog()
{
    RenderSettings& settings = RenderSettings::Current();
    const float now = Time::Now();
    if (_isStarting) {
        // The clamp holds the blend at its target when a frame overshoots the duration. With the
        // default 0.3 seconds and a scene start distance of 10, 0.15 seconds gives e = 0.5 and a
        // start distance of 7.25, halfway to 4.5.
        const float e = Math::Clamp((now - _fogStartingTime) / _fogFadeInDuration, 0.0f, 1.0f);
        settings.fogStartDistance = Math::Lerp(_fogOriginalStartDist, _fogStartDist, e);
        settings.fogEndDistance = Math::Lerp(_fogOriginalEndDist, _fogEndDist, e);
        if (settings.fogStartDistance == _fogStartDist && settings.fogEndDistance == _fogEndDist) {
            _isStarting = false;
            // The fade out measures its own time from here, so the clock restarts when the fade in
            // hands over.
            _fogStartingTime = now;
            _isEnding = true;
        }
    } else if (_isEnding) {
        const float e = Math::Clamp((now - _fogStartingTime) / _fogFadeOutDuration, 0.0f, 1.0f);
        settings.fogStartDistance = Math::Lerp(_fogStartDist, _fogOriginalStartDist, e);
        settings.fogEndDistance = Math::Lerp(_fogEndDist, _fogOriginalEndDist, e);
        if (settings.fogStartDistance == _fogOriginalStartDist && settings.fogEndDistance == _fogOriginalEndDist) {
            _isEnding = false;
            _fogEnded = true;
        }
    }
}

void SoldierUpgrade3DView::StopWhenDone(SceneObject& particles)
{
    if (!particles.IsActiveSelf()) {
        return;
    }
    // An object without any particle system counts as finished, since it would otherwise stay
    // active and hold the effect open.
    ParticleSystem* system = particles.GetComponentInChildren<ParticleSystem>();
    if (!system || system->IsStopped()) {
        particles.SetActive(false);
    }
}

void SoldierUpgrade3DView::OnCeremonyEnded(SoldierUpgradeType type, bool forced)
{
    _playerSessionModel->soldierCeremonyEnded.Unbind({this, &Self::OnCeremonyEnded});
    if (forced) {
        ForceEndUpgradeSequence(type);
        return;
    }
    // An unforced end only lifts the delay; particles already running play out and OnUpdate clears
    // them away.
    _isInDelay = false;
}

void SoldierUpgrade3DView::ForceEndUpgradeSequence(SoldierUpgradeType)
{
    // The routine is stopped first, since a start still waiting would switch the particles on
    // again after they are turned off below.
    if (_delayedStart) {
        _delayedStart->Stop();
    }
    _linesParticle->SetActive(false);
    _backgroundParticle->SetActive(false);
    _smokeParticle->SetActive(false);
    // A start time above zero means a rank-up has recorded the scene's distances. Without this
    // check, a forced end after smoke alone could write the initial zeros into the fog settings.
    if (_fogStartingTime > 0) {
        RenderSettings& settings = RenderSettings::Current();
        settings.fogStartDistance = _fogOriginalStartDist;
        settings.fogEndDistance = _fogOriginalEndDist;
    }
    _isStarting = false;
    _isEnding = false;
    Owner().SetActive(false);
    _isInDelay = false;
    _fogEnded = true;
    _fogStartingTime = 0;
}

} // namespace Halberd
