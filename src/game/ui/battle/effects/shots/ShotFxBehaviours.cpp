/*
 * Flies single bullets from a muzzle to a target and tells when they have ended. A reset works out
 * a start point, a direction and a distance; each unpaused frame then adds speed times frame time
 * to the length travelled until it covers that distance. The plain bullet moves its own object and
 * stops on arrival. The two smoked kinds move only a child trail and share the stepping helpers
 * below, so for them arrival and stop are separate: the arrival is told at once, and the effect
 * stops when the smoke's time is up too.
 */
#include "game/ui/battle/effects/shots/ShotFxBehaviours.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/WeaponFxModule.h"
#include "game/ui/battle/effects/TargetFxComponents.h"
#include "game/ui/battle/effects/shots/WeaponFxComponents.h"

namespace Halberd {
namespace {

/// What one frame did to a bullet that leaves its smoke at the muzzle.
struct SmokedBulletStep
{
    /// The bullet was found at the target this frame.
    bool arrived = false;
    /// Both the bullet and the smoke are done: the effect stops.
    bool finished = false;
};

/// What a smoked bullet's trail follows: the bullet's way from `start` along `dir`, of unit length or zero.
struct SmokedBulletTrail
{
    // Refers to the behaviour's own handle, so the struct is good only for the call it is built
    // for.
    const Handle<Engine::SceneObject>& root;
    Vector3 start;
    Vector3 dir;
};

/// Checks or advances the bullet, then the smoke against its lifetime, then the clock. Arrival is noticed on the frame
/// after the bullet covers the distance.
SmokedBulletStep StepSmokedBullet(float delta, const Curve& speed, float distance, float smokeLifetime, float& acc,
                                  float& elapsedTime, bool& bulletCompleted, bool& smokeCompleted)
{
    SmokedBulletStep step;
    if (!bulletCompleted) {
        // Testing before advancing lets the bullet be shown at its end for a frame. With a
        // distance of 10, a speed of 100 and frames of 0.05 s, acc becomes 5, then 10, and the
        // third frame reports the arrival. A distance of zero or less arrives on the first step.
        if (acc >= distance) {
            step.arrived = true;
            bulletCompleted = true;
            step.finished = smokeCompleted;
        } else {
            acc += speed.Evaluate(elapsedTime) * delta;
        }
    }
    // Whichever part ends last sets finished, and the completed flags keep both blocks from
    // running twice, so it is true on one frame of a flight. If both end on the same frame, the
    // arrival leaves it false and this block makes it true.
    if (!smokeCompleted && elapsedTime >= smokeLifetime) {
        smokeCompleted = true;
        step.finished = bulletCompleted;
    }
    elapsedTime += delta;
    return step;
}

void SetTrailShown(const Handle<Engine::SceneObject>& trailRoot, bool shown)
{
    if (trailRoot) {
        trailRoot->SetActive(shown);
    }
}

/// One frame of a smoked bullet's flight: steps it, and carries its trail along with the bullet, or hides the trail on
/// the frame of arrival.
SmokedBulletStep FlySmokedBullet(float delta, const Curve& speed, float distance, float smokeLifetime, float& acc,
                                 float& elapsedTime, bool& bulletCompleted, bool& smokeCompleted,
                                 const SmokedBulletTrail& trail)
{
    const SmokedBulletStep step =
        StepSmokedBullet(delta, speed, distance, smokeLifetime, acc, elapsedTime, bulletCompleted, smokeCompleted);
    if (step.arrived) {
        SetTrailShown(trail.root, false);
    } else if (!bulletCompleted && trail.root) {
        // Placed from the start and the total travelled, not moved by a step, so no error builds
        // up. After arrival the hidden trail is left where it is while the smoke plays on.
        trail.root->transform.SetPosition(trail.start + trail.dir * acc);
    }
    return step;
}

/// The constant start delay and the duration of one emission; nothing without a smoke.
float SmokeLifetime(const Engine::ParticleSystem* smoke)
{
    // A delay of 0.2 and a duration of 1.5 give 1.7 seconds. The 0 for a missing smoke counts as
    // done on the first step, as the clock starts at 0.
    return smoke ? smoke->startDelay.max + smoke->duration : 0.0f;
}

} // namespace

void AbstractAbilityShotFxBehaviour::Describe(TypeBuilder<AbstractAbilityShotFxBehaviour>& type)
{
    type.Field("weaponSlotType", &Self::weaponSlotType);
}

Vector3 AbstractAbilityShotFxBehaviour::MuzzlePosition()
{
    // Looked up at each call, so the handle follows the current shooter and is cleared when there
    // is none.
    _weaponFxModule = sourceAgent ? sourceAgent->GetModule<WeaponFxModule>().Get() : nullptr;
    if (_weaponFxModule) {
        if (const Engine::SceneObject* anchor = _weaponFxModule->GetWeaponBulletAnchor(weaponSlotType)) {
            return anchor->transform.Position();
        }
    }
    if (sourceAgent && sourceAgent->actor) {
        return sourceAgent->actor->position;
    }
    return Owner().transform.Position();
}

Vector3 AbstractAbilityShotFxBehaviour::TargetPosition() const
{
    if (targetedAgent && targetedAgent->actor) {
        return targetedAgent->actor->position;
    }
    return Owner().transform.Position();
}

void AbstractAbilityShotFxBehaviour::Aim()
{
    Engine::Transform& place = Owner().transform;
    place.SetLocalPosition(MuzzlePosition());

    // Measured after the move, so it starts from the muzzle. Height is dropped: a target 3 along
    // x, 4 along z and 1 lower gives a distance of 5 and a direction of (0.6, 0, 0.8).
    const Vector3 toTarget = Math::Flatten(TargetPosition() - place.Position());
    _distance = Math::Length(toTarget);
    _dir = Math::Normalize(toTarget);
    place.SetLocalEulerAngles({0, YawTowards(_dir), 0});
    place.SetLocalScale(Math::ONE);
}

void AbstractAbilityShotFxBehaviour::Reset()
{
    // A shot keeps no lifetime of its own: it ends on arrival, or when its owner stops it.
    BeginPlay();
    Aim();
}

void AbstractAbilityShotFxBehaviour::Stop()
{
    InternalStop();
    AbstractInGameFxBehaviour::Stop();
}

// A hook apart from Stop, so that a descendant which has already told its arrival can leave this
// empty and not raise the event twice.
void AbstractAbilityShotFxBehaviour::InternalStop()
{
    NotifyEnded();
}

void BulletFxBehaviour::Describe(TypeBuilder<BulletFxBehaviour>& type)
{
    type.Field("bulletSpeedCurve", &Self::_bulletSpeedCurve);
    type.Field("bulletLength", &Self::_bulletLength);
}

void BulletFxBehaviour::Reset()
{
    AbstractAbilityShotFxBehaviour::Reset();
    // The position is that of the bullet's middle, which starts half a length past the muzzle and
    // ends half a length short of the target. With 10 units to the target and a length of 2, it
    // goes from 1 to 9, a flight of 8. The base reset must run first, as it sets the distance and
    // direction used here.
    _distance -= _bulletLength;
    _startingPos = Owner().transform.Position() + _dir * (_bulletLength * 0.5f);
    SetStartingPosition();
    _acc = 0;
    _elapsedTime = 0;
    _isPlaying = true;
}

void BulletFxBehaviour::SetStartingPosition()
{
    Owner().transform.SetLocalPosition(_startingPos);
}

// The particle systems go on playing through a pause: only the flight holds.
void BulletFxBehaviour::Pause()
{
    _isPlaying = false;
}

void BulletFxBehaviour::Resume()
{
    _isPlaying = true;
}

void BulletFxBehaviour::OnUpdate()
{
    if (_isPlaying) {
        UpdateFlight(Time::Delta());
    }
}

void BulletFxBehaviour::UpdateFlight(float delta)
{
    // The curve is read at the time before this frame, so the first step uses its value at 0. The
    // last step is not clamped: the bullet may end slightly past its distance.
    _acc += _bulletSpeedCurve.Evaluate(_elapsedTime) * delta;
    Owner().transform.SetLocalPosition(_startingPos + _dir * _acc);
    if (_acc >= _distance) {
        // Cleared before stopping, so no later update moves a bullet that has arrived.
        _isPlaying = false;
        Stop();
        return;
    }
    _elapsedTime += delta;
}

void BulletWithSmokeFxBehaviour::Describe(TypeBuilder<BulletWithSmokeFxBehaviour>& type)
{
    type.Field("bulletTrailRoot", &Self::_bulletTrailRoot);
    type.Field("smokeParticleSystem", &Self::_smokeParticleSystem);
}

void BulletWithSmokeFxBehaviour::Initialize()
{
    if (!_bulletTrailRoot) {
        LiveLogger::LogWarning("[BulletWithSmokeFxBehaviour] " + Owner().Name() + " has no bullet trail root");
    }
    // Read once here; a later change to the particle system's delay or duration does not alter
    // when the effect stops.
    _smokeLifetime = SmokeLifetime(_smokeParticleSystem.Get());
}

void BulletWithSmokeFxBehaviour::Reset()
{
    BulletFxBehaviour::Reset();
    _bulletCompleted = false;
    _smokeCompleted = false;
    // Shown last: the base reset has by now moved the trail back to the start through
    // SetStartingPosition, so it does not appear where the previous flight ended.
    SetTrailShown(_bulletTrailRoot, true);
}

void BulletWithSmokeFxBehaviour::SetStartingPosition()
{
    // Only the child is moved; the effect's own object, and the smoke with it, stays at the
    // muzzle.
    if (_bulletTrailRoot) {
        _bulletTrailRoot->transform.SetPosition(_startingPos);
    }
}

void BulletWithSmokeFxBehaviour::UpdateFlight(float delta)
{
    const SmokedBulletStep step =
        FlySmokedBullet(delta, _bulletSpeedCurve, _distance, _smokeLifetime, _acc, _elapsedTime, _bulletCompleted,
                        _smokeCompleted, {_bulletTrailRoot, _startingPos, _dir});
    // Told before any stop, even when both fall on one frame. A bullet that lands after 0.4 s with
    // 1.7 s of smoke is told about 1.3 s before the effect stops.
    if (step.arrived) {
        NotifyEnded();
    }
    if (step.finished) {
        _isPlaying = false;
        Stop();
    }
}

void BulletWithSmokeFxBehaviour::CheckFxCompletion()
{
    if (_bulletCompleted && _smokeCompleted) {
        Stop();
    }
}

void XYZBulletFxBehaviour::Describe(TypeBuilder<XYZBulletFxBehaviour>& type)
{
    type.Field("bulletTrailRoot", &Self::_bulletTrailRoot);
    type.Field("smokeParticleSystem", &Self::_smokeParticleSystem);
    type.Field("bulletSpeedCurve", &Self::_bulletSpeedCurve);
    type.Field("bulletLength", &Self::_bulletLength);
    type.Field("3dsMaxRotation", &Self::_3dsMaxRotation);
    // Given as a field here, not worked out from the particle system as in
    // BulletWithSmokeFxBehaviour.
    type.Field("smokeLifetime", &Self::_smokeLifetime);
}

void XYZBulletFxBehaviour::Initialize()
{
    _initToWeaponPositionFxComponent = Owner().GetComponent<InitToWeaponPositionFxComponent>();
    if (!_initToWeaponPositionFxComponent) {
        LiveLogger::LogWarning("[XYZBulletFxBehaviour] " + Owner().Name() + " has no InitToWeaponPositionFxComponent");
    }
    if (!_bulletTrailRoot) {
        LiveLogger::LogWarning("[XYZBulletFxBehaviour] " + Owner().Name() + " has no bullet trail root");
    }
}

void XYZBulletFxBehaviour::Reset()
{
    BeginPlay();
    Engine::Transform& place = Owner().transform;
    if (_initToWeaponPositionFxComponent && sourceAgent) {
        _initToWeaponPositionFxComponent->Reset(*sourceAgent);
    }
    // Must be read after the component's reset and before the root is moved to the shooter, or the
    // flight would start from the wrong place.
    const Vector3 muzzle = place.Position();

    // The root, and with it the smoke, stays with the shooter while the bullet flies.
    if (sourceAgent && sourceAgent->actor) {
        place.SetLocalPosition(sourceAgent->actor->position);
    }
    place.SetLocalRotation(Math::IDENTITY);
    place.SetLocalScale(Math::ONE);

    // Without a target the aim stays at the muzzle: the direction is zero and the distance is
    // minus the bullet's length, so the first step already reports the arrival.
    Vector3 aim = muzzle;
    if (targetedAgent && targetedAgent->actor) {
        const Vector3 target = targetedAgent->actor->position;
        // The actor's own height is replaced, so the flight climbs or dips from the muzzle to a
        // fixed height.
        aim = Vector3(target.x, AIM_HEIGHT, target.z);
    }
    const Vector3 toAim = aim - muzzle;
    _distance = Math::Length(toAim) - _bulletLength;
    _dir = Math::Normalize(toAim);
    _startingPos = muzzle + _dir * (_bulletLength * 0.5f);

    if (_bulletTrailRoot) {
        Quaternion rotation = Math::FromToRotation(Math::FORWARD, _dir);
        if (_3dsMaxRotation) {
            // Multiplied on the right, so the quarter turn acts in the model's own space before
            // the turn towards the target.
            rotation = rotation * Math::AngleAxis(-90, Math::RIGHT);
        }
        _bulletTrailRoot->transform.SetPosition(_startingPos);
        _bulletTrailRoot->transform.SetRotation(rotation);
    }
    _bulletCompleted = false;
    // Without a smoke that part counts as done from the start, and the arrival alone finishes the
    // effect.
    _smokeCompleted = !_smokeParticleSystem;
    SetTrailShown(_bulletTrailRoot, true);
    _acc = 0;
    _elapsedTime = 0;
    _isPlaying = true;
}

void XYZBulletFxBehaviour::Pause()
{
    _isPlaying = false;
}

void XYZBulletFxBehaviour::Resume()
{
    _isPlaying = true;
}

void XYZBulletFxBehaviour::OnUpdate()
{
    if (!_isPlaying) {
        return;
    }
    const SmokedBulletStep step =
        FlySmokedBullet(Time::Delta(), _bulletSpeedCurve, _distance, _smokeLifetime, _acc, _elapsedTime,
                        _bulletCompleted, _smokeCompleted, {_bulletTrailRoot, _startingPos, _dir});
    if (step.arrived) {
        NotifyEnded();
    }
    if (step.finished) {
        _isPlaying = false;
        Stop();
    }
}

void XYZBulletFxBehaviour::CheckFxCompletion()
{
    if (_bulletCompleted && _smokeCompleted) {
        Stop();
    }
}

} // namespace Halberd
