/*
 * Moves one scene object from a start to an end point over a set time while its trail renderer
 * draws. Launch stores the points and the start time and shows both; OnUpdate moves the object and
 * hides both on arrival. A launch during a flight overwrites that state, so the flight starts over
 * from the new point.
 */
#include "game/ui/battle/effects/shots/GunTrailComponent.h"

#include "engine/effects/LineRenderers.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Halberd {

void GunTrailComponent::Describe(TypeBuilder<GunTrailComponent>& type)
{
    type.Field("trailObject", &Self::_trailObject).Required();
    type.Field("curve", &Self::_curve);
    type.Field("duration", &Self::_duration);
}

void GunTrailComponent::OnCreate()
{
    if (!_trailObject) {
        return;
    }
    _trailRenderer = _trailObject->GetComponent<Engine::TrailRenderer>();
    if (_trailRenderer) {
        _trailRenderer->SetEnabled(false);
    }
    _trailObject->SetActive(false);
}

void GunTrailComponent::Launch(Vector3 start, Vector3 final)
{
    _startPosition = start;
    _finalPosition = final;
    _startTime = Time::Now();
    if (_trailObject) {
        _trailObject->SetActive(true);
        _trailObject->transform.SetPosition(start);
        _trailObject->transform.LookAt(final);
    }
    if (_trailRenderer) {
        _trailRenderer->SetEnabled(true);
    }
    _hasToLerp = true;
}

void GunTrailComponent::OnUpdate()
{
    if (!_hasToLerp) {
        return;
    }
    // With a duration of 2, half a second gives a share of 0.25; a duration of 0 counts as a full
    // share.
    const float share = _duration > 0 ? (Time::Now() - _startTime) / _duration : 1.0f;
    const float way = _curve.Evaluate(share);
    if (_trailObject) {
        _trailObject->transform.SetPosition(Math::Lerp(_startPosition, _finalPosition, std::clamp(way, 0.0f, 1.0f)));
    }
    // The curve's value ends the flight, not the clock, so the curve has to reach 1.
    if (way >= 1) {
        if (_trailObject) {
            _trailObject->SetActive(false);
        }
        _hasToLerp = false;
        if (_trailRenderer) {
            _trailRenderer->SetEnabled(false);
        }
    }
}

} // namespace Halberd
