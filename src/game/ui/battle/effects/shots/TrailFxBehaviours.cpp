/*
 * Flies thrown effects along a parabola over the ground. Reset works out the start, the level
 * direction, the distance, the speed and the height coefficients, then Play sets the flight going.
 * OnUpdate moves the owner by the distance flown, `_acc`, and on landing announces the end and
 * stops. Subclasses mostly replace the ends of the flight or what is drawn along it, and leave the
 * arc to the base class.
 */
#include "game/ui/battle/effects/shots/TrailFxBehaviours.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "engine/effects/LineRenderers.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/WeaponFxModule.h"
#include "game/ui/battle/effects/ParticleSystemFxComponents.h"

namespace Halberd {

void TrailFxBehaviour::Describe(TypeBuilder<TrailFxBehaviour>& type)
{
    type.Field("sourceOffset", &Self::_sourceOffset);
    type.Field("targetYOffset", &Self::_targetYOffset);
    type.Field("heightCurve", &Self::_heightCurve);
    type.Field("speedCurve", &Self::_speedCurve);
}

void TrailFxBehaviour::Initialize()
{
    // The flight ends by distance, in OnUpdate, and not by a clock.
    lifetime = -1;
    _trailRenderer = Owner().GetComponent<Engine::TrailRenderer>();
}

Vector3 TrailFxBehaviour::GetSourcePosition()
{
    return sourceAgent && sourceAgent->actor ? sourceAgent->actor->position : Vector3(0);
}

Vector3 TrailFxBehaviour::GetTargetPosition()
{
    return GetPosition();
}

void TrailFxBehaviour::Reset()
{
    BeginPlay();
    const Vector3 target = GetTargetPosition();
    const Quaternion sourceTurn =
        sourceAgent && sourceAgent->actor ? sourceAgent->actor->Orientation() : Math::IDENTITY;
    // The offset turns with the source: under a turn that takes +Z to +X, (0, 1, 2) becomes (2, 1,
    // 0). Without an actor it is added unturned.
    _startingPos = GetSourcePosition() + sourceTurn * _sourceOffset;

    const Vector3 level = Math::Flatten(target - _startingPos);
    _dist = Math::Length(level);
    _dir = Math::Normalize(level);
    // Read once per flight, so the horizontal speed stays constant from throw to landing.
    _speed = _speedCurve.Evaluate(_dist);

    // The arc passes the start at s = 0, the landing at s = dist and its top at mid-way.
    const float startY = _startingPos.y;
    const float landingY = target.y + _targetYOffset;
    if (_dist > 0) {
        const float middleY = (startY + landingY) * 0.5f + _heightCurve.Evaluate(_dist);
        const float rise = landingY - startY;
        // Solves y(0) = startY, y(dist/2) = middleY and y(dist) = landingY. With startY 1,
        // landingY 0, a distance of 10 and a curve value of 2, middleY is 2.5, a is -0.08 and b is
        // 0.7: s = 5 gives 2.5 and s = 10 gives 0. Both lines divide by the distance, hence the
        // branch.
        const float a = 2 * (rise - 2 * (middleY - startY)) / (_dist * _dist);
        const float b = (rise - a * _dist * _dist) / _dist;
        _coeff = {a, b, startY};
    } else {
        // Nothing to fly: the trail lands where it is thrown, on its first frame.
        _startingPos = Vector3(target.x, landingY, target.z);
        _coeff = {0, 0, landingY};
    }

    _acc = 0;
    Engine::Transform& place = Owner().transform;
    place.SetLocalPosition(_startingPos);
    place.SetLocalRotation(Math::FromToRotation(Math::FORWARD, _dir));
    // Comes after the move, because Play clears the trail: cleared any earlier, the jump from the
    // old place could be drawn as a streak.
    Play();
}

void TrailFxBehaviour::Play()
{
    if (_trailRenderer) {
        _trailRenderer->Clear();
    }
    _isPlaying = true;
}

void TrailFxBehaviour::Pause()
{
    _isPlaying = false;
}

void TrailFxBehaviour::Resume()
{
    _isPlaying = true;
}

void TrailFxBehaviour::OnUpdate()
{
    if (!_isPlaying) {
        return;
    }
    // Places first and advances afterwards, so the first frame shows the exact start and the
    // landing test uses the same distance that was just drawn.
    const float height = _coeff.x * _acc * _acc + _coeff.y * _acc + _coeff.z;
    Owner().transform.SetLocalPosition({_startingPos.x + _dir.x * _acc, height, _startingPos.z + _dir.z * _acc});
    if (_acc >= _dist) {
        _isPlaying = false;
        NotifyEnded();
        Stop();
        return;
    }
    _acc += _speed * Time::Delta();
}

Vector3 WeaponTrailFxBehaviour::GetSourcePosition()
{
    // Falls back to the agent's own position when the source, its weapon module or the anchor is
    // missing.
    const Ref<WeaponFxModule> weapon = sourceAgent ? sourceAgent->GetModule<WeaponFxModule>() : nullptr;
    if (weapon) {
        if (const Engine::SceneObject* anchor = weapon->GetWeaponBulletAnchor(WeaponSlot::ACTIVE)) {
            return anchor->transform.Position();
        }
    }
    return TrailFxBehaviour::GetSourcePosition();
}

void AnchorTrailFxBehaviour::Reset()
{
    // Has to be settled before the base reset, which asks GetTargetPosition for this point.
    // Without the parameter the previous point stays.
    if (const Vector3* target = FxParameterAt<Vector3>(parameters, 0)) {
        anchorPosition = *target;
    } else {
        LiveLogger::LogWarning("[AnchorTrailFxBehaviour] " + Owner().Name() +
                               " was launched without its target position");
    }
    TrailFxBehaviour::Reset();
}

void ParticleTrailFxBehaviour::Initialize()
{
    // The base Initialize is not called, so no trail renderer is looked up and the clearing in
    // Play is skipped.
    lifetime = -1;
    _particleSystemFxComponent = Owner().GetComponent<AbstractParticleSystemFxComponent>();
    if (!_particleSystemFxComponent) {
        LiveLogger::LogWarning("[ParticleTrailFxBehaviour] " + Owner().Name() + " has no particle system component");
    }
}

void ParticleTrailFxBehaviour::Play()
{
    TrailFxBehaviour::Play();
    if (_particleSystemFxComponent) {
        // Reached through the virtual Play at the end of Reset, so the particles restart with the
        // owner already at the start.
        _particleSystemFxComponent->Reset();
    }
}

void ParticleTrailFxBehaviour::Pause()
{
    TrailFxBehaviour::Pause();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Pause();
    }
}

void ParticleTrailFxBehaviour::Resume()
{
    TrailFxBehaviour::Resume();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Resume();
    }
}

void ParticleTrailFxBehaviour::Stop()
{
    NotifyEnded();
    TrailFxBehaviour::Stop();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Stop();
    }
}

void StunGrenadeTrailFxBehaviour::Reset()
{
    TrailFxBehaviour::Reset();
    // The base reset sets the rotation afresh on each launch, so this quarter turn is added once
    // and does not pile up over launches.
    Owner().transform.Rotate({0, 90, 0});
}

} // namespace Halberd
