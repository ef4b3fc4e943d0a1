/*
 * Moves the shadow and the impacts of an air strike over the ground at a constant speed. A reset
 * reads the launch, places the object at the reference agent plus an offset and remembers that
 * start. `SetSweepTime` then turns the length into a speed, and each update moves the object on by
 * one frame until the length is covered. The shadow stops itself there, while the impacts only end
 * their main particles, because their lifetime also counts the craters.
 */
#include "game/ui/battle/effects/areas/AirSupportFxBehaviours.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/battle/effects/TargetFxComponents.h"

namespace Halberd {
namespace {

constexpr size_t LENGTH_PARAMETER = 0;
constexpr size_t OFFSET_PARAMETER = 1;
constexpr size_t DIRECTION_PARAMETER = 2;

} // namespace

// All or nothing: when one of the three values is absent, the fields keep what they held before.
bool AbstractAirSupportFxBehaviour::TakeLaunchParameters()
{
    const float* givenLength = FxParameterAt<float>(parameters, LENGTH_PARAMETER);
    const Vector3* givenOffset = FxParameterAt<Vector3>(parameters, OFFSET_PARAMETER);
    const Vector3* givenDirection = FxParameterAt<Vector3>(parameters, DIRECTION_PARAMETER);
    if (!givenLength || !givenOffset || !givenDirection) {
        LiveLogger::LogWarning("[" + TypeName() + "] " + Owner().Name() +
                               " was launched without its length, offset and way");
        return false;
    }
    length = *givenLength;
    offset = *givenOffset;
    dir = *givenDirection;
    return true;
}

void AbstractAirSupportFxBehaviour::Reset()
{
    TakeLaunchParameters();
    AbstractInGameFxBehaviour::Reset();
    Engine::Transform& place = Owner().transform;
    // Without an agent or its body, the offset alone becomes the local position.
    const Vector3 reference = targetedAgent && targetedAgent->actor ? targetedAgent->actor->position : Vector3(0);
    place.SetLocalPosition(reference + offset);
    place.SetLocalEulerAngles({0, YawTowards(dir), 0});
    // `Sweep` measures the covered distance from this point, so it is read after the placement.
    _startingPos = place.LocalPosition();
    _isPlaying = true;
}

// Divides the length of the launch, so it must follow the base `Reset` that reads it: 12 units in
// 3 seconds give a speed of 4. A speed of 0 leaves the object where it was placed.
void AbstractAirSupportFxBehaviour::SetSweepTime(float seconds)
{
    if (seconds <= 0) {
        LiveLogger::LogWarning("[" + TypeName() + "] " + Owner().Name() + " was launched without a duration");
        _speed = 0;
        return;
    }
    _speed = length / seconds;
}

bool AbstractAirSupportFxBehaviour::Sweep(float delta)
{
    Engine::Transform& place = Owner().transform;
    place.SetLocalPosition(place.LocalPosition() + dir * (_speed * delta));
    // Comparing squares spares a square root. The last frame can carry the object a little past
    // the length.
    return Math::DistanceSquared(place.LocalPosition(), _startingPos) >= length * length;
}

void AbstractAirSupportFxBehaviour::Stop()
{
    AbstractInGameFxBehaviour::Stop();
    _isPlaying = false;
}

void AbstractAirSupportFxBehaviour::Pause()
{
    AbstractInGameFxBehaviour::Pause();
    _isPlaying = false;
}

void AbstractAirSupportFxBehaviour::Resume()
{
    AbstractInGameFxBehaviour::Resume();
    _isPlaying = true;
}

void AirSupportShadowFxBehaviour::Describe(TypeBuilder<AirSupportShadowFxBehaviour>& type)
{
    type.Field("projector", &Self::_projector);
}

void AirSupportShadowFxBehaviour::Reset()
{
    AbstractAirSupportFxBehaviour::Reset();
    SetSweepTime(lifetime);
}

void AirSupportShadowFxBehaviour::OnUpdate()
{
    if (_isPlaying && Sweep(Time::Delta())) {
        Stop();
    }
}

void AirSupportImpactFxBehaviour::Describe(TypeBuilder<AirSupportImpactFxBehaviour>& type)
{
    type.Field("particleSystem", &Self::_particleSystem).Required();
    type.Field("craterParticleSystem", &Self::_craterParticleSystem).Required();
    type.Field("isMoving", &Self::isMoving);
}

void AirSupportImpactFxBehaviour::Reset()
{
    // A launch without a duration keeps the lifetime of the last one, craters included: take its sweep again rather
    // than add the craters once more.
    const float craters = _craterParticleSystem ? _craterParticleSystem->duration : 0.0f;
    // A launch of 3 seconds with craters of 2 makes the lifetime 5. If the next reset still finds
    // 5, that equals 3 + 2 and the sweep stays 3; taken as new, the lifetime would grow to 7. The
    // initial `_sweepTime` of -1 makes the first launch count as new.
    const bool sameLaunchTime = _sweepTime > 0 && lifetime == _sweepTime + craters;
    if (!sameLaunchTime) {
        _sweepTime = lifetime;
    }
    lifetime = _sweepTime + craters;
    AbstractAirSupportFxBehaviour::Reset();
    // The speed comes from the sweep alone; the longer lifetime would slow the impacts down.
    SetSweepTime(_sweepTime);
    Owner().SetActive(true);
    if (_particleSystem) {
        _particleSystem->Play(Engine::ChildSystems::INCLUDE);
    }
}

void AirSupportImpactFxBehaviour::OnUpdate()
{
    if (!_isPlaying || !isMoving) {
        return;
    }
    if (Sweep(Time::Delta()) && _particleSystem) {
        // Ends this system but not its children, and leaves the effect itself running.
        _particleSystem->Stop(Engine::ChildSystems::SKIP);
    }
}

void AirSupportImpactFxBehaviour::Stop()
{
    AbstractAirSupportFxBehaviour::Stop();
    if (_particleSystem && _particleSystem->IsPlaying()) {
        _particleSystem->Stop(Engine::ChildSystems::INCLUDE);
    }
}

void AirSupportImpactFxBehaviour::Pause()
{
    AbstractAirSupportFxBehaviour::Pause();
    if (_particleSystem && _particleSystem->IsPlaying()) {
        _particleSystem->Pause(Engine::ChildSystems::INCLUDE);
    }
}

void AirSupportImpactFxBehaviour::Resume()
{
    AbstractAirSupportFxBehaviour::Resume();
    // Plays only what is paused, so a resume does not start a system that had ended before.
    if (_particleSystem && _particleSystem->IsPaused()) {
        _particleSystem->Play(Engine::ChildSystems::INCLUDE);
    }
}

} // namespace Halberd
