/*
 * Sprays a burst of particles from a muzzle, sized by the width and length given at launch. A
 * reset takes those two values, moves the effect to the active weapon's anchor, sets the
 * particles' lifetime so that they cover the length, and only then plays them. A pause flag is
 * kept beside the particle system's own state, so a reset during a pause starts the spray held.
 * The heavy gunner's variant passes each of these calls on to two weapon followers as well.
 */
#include "game/ui/battle/effects/shots/SpreadBulletFxBehaviours.h"

#include "ai/runtime/agents/Agent.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/WeaponFxModule.h"
#include "game/ui/battle/effects/shots/WeaponFxComponents.h"

#include <algorithm>

namespace Halberd {
namespace {

// Places in the launch's parameter list, which must agree with the order in which the launcher
// fills it.
constexpr size_t WIDTH_PARAMETER = 0;
constexpr size_t LENGTH_PARAMETER = 1;

} // namespace

void AbstractSpreadBulletFxBehaviour::Describe(TypeBuilder<AbstractSpreadBulletFxBehaviour>& type)
{
    type.Field("particleSystem", &Self::_particleSystem).Required();
}

void AbstractSpreadBulletFxBehaviour::TakeLaunchParameters()
{
    const float* givenWidth = FxParameterAt<float>(parameters, WIDTH_PARAMETER);
    const float* givenLength = FxParameterAt<float>(parameters, LENGTH_PARAMETER);
    // Both or neither: if one is missing, width and length keep their previous values, at first 1
    // and 0.
    if (!givenWidth || !givenLength) {
        LiveLogger::LogWarning("[" + TypeName() + "] " + Owner().Name() + " was launched without its width and length");
        return;
    }
    width = *givenWidth;
    length = *givenLength;
}

void AbstractSpreadBulletFxBehaviour::Reset()
{
    TakeLaunchParameters();
    AbstractInGameFxBehaviour::Reset();
    _weaponFxModule = sourceAgent ? sourceAgent->GetModule<WeaponFxModule>().Get() : nullptr;
    if (_weaponFxModule) {
        if (const Engine::SceneObject* anchor = _weaponFxModule->GetWeaponBulletAnchor(WeaponSlot::ACTIVE)) {
            Owner().transform.SetLocalPosition(anchor->transform.Position());
        }
    }
    // Sized before playing, since a particle gets its lifetime when it is emitted.
    SetSize();
    Owner().SetActive(true);
    if (_particleSystem) {
        _particleSystem->Play(Engine::ChildSystems::INCLUDE);
        // Played and then paused, so the system is in the paused state that Resume looks for.
        if (_isPaused) {
            _particleSystem->Pause(Engine::ChildSystems::INCLUDE);
        }
    }
}

void AbstractSpreadBulletFxBehaviour::SetSize()
{
    if (!_particleSystem) {
        return;
    }
    Engine::ParticleSystem& spray = *_particleSystem;
    spray.shape.scale.x = width;
    // The highest start speed is used, so where speeds vary the fastest particles cover the full
    // flight and slower ones fall short.
    const float speed = spray.startSpeed.max;
    // With a length of 12 and a speed of 30, the flight is 9 units and the lifetime 0.3 s. A
    // length under 3 gives 0, not a negative lifetime.
    const float flight = std::max(0.0f, length - MUZZLE_CLEARANCE);
    // Guards the division below; the particles then get no lifetime at all.
    if (speed <= 0) {
        LiveLogger::LogWarning("[" + TypeName() + "] " + Owner().Name() + " needs a start speed");
        spray.startLifetime = 0.0f;
        return;
    }
    spray.startLifetime = flight / speed;
}

void AbstractSpreadBulletFxBehaviour::Pause()
{
    AbstractInGameFxBehaviour::Pause();
    if (_particleSystem && _particleSystem->IsPlaying()) {
        _particleSystem->Pause(Engine::ChildSystems::INCLUDE);
    }
    // Set even when nothing is playing, so that a spray reset later also starts held.
    _isPaused = true;
}

void AbstractSpreadBulletFxBehaviour::Resume()
{
    AbstractInGameFxBehaviour::Resume();
    // Only a paused system is played again, so resuming does not restart a spray that has already
    // ended.
    if (_particleSystem && _particleSystem->IsPaused()) {
        _particleSystem->Play(Engine::ChildSystems::INCLUDE);
    }
    _isPaused = false;
}

void AbstractSpreadBulletFxBehaviour::Stop()
{
    AbstractInGameFxBehaviour::Stop();
    // Cleared so that a pause does not outlast the stop and hold the next launch.
    _isPaused = false;
    if (_particleSystem && _particleSystem->IsPlaying()) {
        _particleSystem->Stop(Engine::ChildSystems::INCLUDE);
    }
}

void HeavyGunnerFxBehaviour::Initialize()
{
    _fellowWeaponPositionFxComponent = Owner().GetComponent<FellowWeaponPositionFxComponent>();
    _fellowWeaponRotationFxComponent = Owner().GetComponent<FellowWeaponRotationFxComponent>();
    // Only a warning: every later use checks each follower by itself, so one can work without the
    // other.
    if (!_fellowWeaponPositionFxComponent || !_fellowWeaponRotationFxComponent) {
        LiveLogger::LogWarning("[HeavyGunnerFxBehaviour] " + Owner().Name() + " needs both weapon followers");
    }
}

void HeavyGunnerFxBehaviour::Reset()
{
    if (targetedAgent) {
        if (_fellowWeaponPositionFxComponent) {
            _fellowWeaponPositionFxComponent->Reset(*targetedAgent);
        }
        if (_fellowWeaponRotationFxComponent) {
            _fellowWeaponRotationFxComponent->Reset(*targetedAgent);
        }
    }
    // Comes last because it starts the particles, by which time the followers have been reset.
    AbstractSpreadBulletFxBehaviour::Reset();
}

void HeavyGunnerFxBehaviour::Pause()
{
    // The base class handles the particles but knows nothing of the followers, so each override
    // here has to pass its call on to both.
    AbstractSpreadBulletFxBehaviour::Pause();
    if (_fellowWeaponPositionFxComponent) {
        _fellowWeaponPositionFxComponent->Pause();
    }
    if (_fellowWeaponRotationFxComponent) {
        _fellowWeaponRotationFxComponent->Pause();
    }
}

void HeavyGunnerFxBehaviour::Resume()
{
    AbstractSpreadBulletFxBehaviour::Resume();
    if (_fellowWeaponPositionFxComponent) {
        _fellowWeaponPositionFxComponent->Resume();
    }
    if (_fellowWeaponRotationFxComponent) {
        _fellowWeaponRotationFxComponent->Resume();
    }
}

void HeavyGunnerFxBehaviour::Stop()
{
    AbstractSpreadBulletFxBehaviour::Stop();
    if (_fellowWeaponPositionFxComponent) {
        _fellowWeaponPositionFxComponent->Stop();
    }
    if (_fellowWeaponRotationFxComponent) {
        _fellowWeaponRotationFxComponent->Stop();
    }
}

} // namespace Halberd
