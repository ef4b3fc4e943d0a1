/*
 * Runs the effects of a shot at the weapon, as thin behaviours that pass each lifecycle call on to
 * components on the same scene object. Initialize looks the components up and Reset hands them the
 * targeted agent, so Initialize has to come first. The bullet behaviours are built around a
 * particle system component, the flashes and the blade around an animator component. Missing
 * components are tolerated: where one is logged, the remaining ones still work.
 */
#include "game/ui/battle/effects/shots/MuzzleShotFxBehaviours.h"

#include "ai/runtime/agents/Agent.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/battle/effects/AnimatorFxComponent.h"
#include "game/ui/battle/effects/ParticleSystemFxComponents.h"
#include "game/ui/battle/effects/shots/WeaponFxComponents.h"

namespace Halberd {
namespace {

// These positions must match the order in which the launch lists its parameters.
constexpr size_t RADIUS_PARAMETER = 0;
constexpr size_t ANGLE_PARAMETER = 1;

} // namespace

void AbstractConeBulletFxBehaviour::Reset()
{
    const float* givenRadius = FxParameterAt<float>(parameters, RADIUS_PARAMETER);
    const float* givenAngle = FxParameterAt<float>(parameters, ANGLE_PARAMETER);
    // The pair is taken only as a whole: if either value is missing, both fields keep what they
    // held before, which may come from an earlier run.
    if (givenRadius && givenAngle) {
        radius = *givenRadius;
        angle = *givenAngle;
    }
    AbstractInGameFxBehaviour::Reset();
}

void ClearThePathBulletFxBehaviour::Initialize()
{
    // The lookups are stored even when one fails, and each later use checks its own handle, so a
    // lone particle system still plays without a weapon position.
    initToWeaponPositionFxComponent = Owner().GetComponent<InitToWeaponPositionFxComponent>();
    particleSystemFxComponent = Owner().GetComponent<AbstractParticleSystemFxComponent>();
    if (!initToWeaponPositionFxComponent || !particleSystemFxComponent) {
        LiveLogger::LogWarning("[ClearThePathBulletFxBehaviour] " + Owner().Name() +
                               " needs a weapon position and a particle system component");
    }
}

void ClearThePathBulletFxBehaviour::Reset()
{
    if (particleSystemFxComponent) {
        const float particles = particleSystemFxComponent->ComputeLifetime();
        // Only a positive length replaces the lifetime; otherwise the value already set stays.
        // This happens ahead of the base reset, so that reset already sees the new lifetime.
        if (particles > 0) {
            lifetime = particles;
        }
    }
    AbstractConeBulletFxBehaviour::Reset();
    // The effect is put at the weapon before its particles start, so that the first ones do not
    // appear at the old place.
    if (initToWeaponPositionFxComponent && targetedAgent) {
        initToWeaponPositionFxComponent->Reset(*targetedAgent);
    }
    if (particleSystemFxComponent) {
        particleSystemFxComponent->Reset();
    }
}

void ClearThePathBulletFxBehaviour::Stop()
{
    // Listeners are told before the base stop and before the particles stop, so they still find
    // the effect as it was while running. Each call to Stop tells them, including one that cuts
    // the effect short.
    NotifyEnded();
    AbstractConeBulletFxBehaviour::Stop();
    if (particleSystemFxComponent) {
        particleSystemFxComponent->Stop();
    }
}

void ClearThePathBulletFxBehaviour::Pause()
{
    // Without a particle system, or before initialization, the whole call is dropped, the base
    // pause included. Resume has the same condition, so the two stay in step.
    if (initialized && particleSystemFxComponent) {
        AbstractConeBulletFxBehaviour::Pause();
        particleSystemFxComponent->Pause();
    }
}

void ClearThePathBulletFxBehaviour::Resume()
{
    if (initialized && particleSystemFxComponent) {
        AbstractConeBulletFxBehaviour::Resume();
        particleSystemFxComponent->Resume();
    }
}

void GoodFriendsBulletFxBehaviour::Initialize()
{
    // These handles are shared with AbilityShotHudFxBehaviour, which inherits this lookup and
    // reads the particle component in its own Reset.
    _particleSystemFxComponent = Owner().GetComponent<AbstractParticleSystemFxComponent>();
    _fellowWeaponPositionFxComponent = Owner().GetComponent<FellowWeaponPositionFxComponent>();
    _fellowWeaponRotationFxComponent = Owner().GetComponent<FellowWeaponRotationFxComponent>();
    if (!_particleSystemFxComponent || !_fellowWeaponPositionFxComponent || !_fellowWeaponRotationFxComponent) {
        LiveLogger::LogWarning("[" + TypeName() + "] " + Owner().Name() +
                               " needs a particle system component and both weapon followers");
    }
}

void GoodFriendsBulletFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    // Without an agent the followers are not reset, but the particles below still play wherever
    // the effect stands.
    if (targetedAgent) {
        if (_fellowWeaponPositionFxComponent) {
            _fellowWeaponPositionFxComponent->Reset(*targetedAgent);
        }
        if (_fellowWeaponRotationFxComponent) {
            _fellowWeaponRotationFxComponent->Reset(*targetedAgent);
        }
    }
    // The particles start after both followers have their agent, so they begin at the weapon and
    // not at the place of the previous shot.
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Reset();
    }
}

void GoodFriendsBulletFxBehaviour::Stop()
{
    AbstractInGameFxBehaviour::Stop();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Stop();
    }
    // The followers are stopped too, or the effect would go on tracking the weapon after its shot
    // is over.
    if (_fellowWeaponPositionFxComponent) {
        _fellowWeaponPositionFxComponent->Stop();
    }
    if (_fellowWeaponRotationFxComponent) {
        _fellowWeaponRotationFxComponent->Stop();
    }
}

void GoodFriendsBulletFxBehaviour::Pause()
{
    AbstractInGameFxBehaviour::Pause();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Pause();
    }
    // The followers hold together with the particles, so a paused shot stays where it was even if
    // the weapon moves.
    if (_fellowWeaponPositionFxComponent) {
        _fellowWeaponPositionFxComponent->Pause();
    }
    if (_fellowWeaponRotationFxComponent) {
        _fellowWeaponRotationFxComponent->Pause();
    }
}

void GoodFriendsBulletFxBehaviour::Resume()
{
    AbstractInGameFxBehaviour::Resume();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Resume();
    }
    if (_fellowWeaponPositionFxComponent) {
        _fellowWeaponPositionFxComponent->Resume();
    }
    if (_fellowWeaponRotationFxComponent) {
        _fellowWeaponRotationFxComponent->Resume();
    }
}

void AbilityShotHudFxBehaviour::Reset()
{
    // Set anew on each reset and before the base one runs, replacing any lifetime given from
    // outside. Without a particle component there is no length to ask for, and it becomes -1.
    lifetime = _particleSystemFxComponent ? _particleSystemFxComponent->ComputeLifetime() : -1.0f;
    GoodFriendsBulletFxBehaviour::Reset();
}

namespace {

/// Finds the effect's animator component and hands it the effect to stop; logs when there is none.
Handle<AnimatorFxComponent> TakeAnimator(AbstractInGameFxBehaviour& effect)
{
    AnimatorFxComponent* animator = effect.Owner().GetComponent<AnimatorFxComponent>();
    if (!animator) {
        LiveLogger::LogWarning("[" + effect.TypeName() + "] " + effect.Owner().Name() + " has no AnimatorFxComponent");
        return nullptr;
    }
    // The animator gets a plain pointer to the effect; both sit on the same scene object.
    animator->Initialize(&effect);
    return animator;
}

// An effect without an animator can still be paused and resumed; the missing component was already
// logged at initialization.
void PauseAnimator(const Handle<AnimatorFxComponent>& animator, bool paused)
{
    if (!animator) {
        return;
    }
    if (paused) {
        animator->Pause();
    } else {
        animator->Resume();
    }
}

} // namespace

void AnimatorDrivenFxBehaviour::Initialize()
{
    // Subclasses add their own lookups through InitializePlacement and ResetPlacement, so they
    // need not override the lifecycle methods and cannot forget the animator.
    _animatorFxComponent = TakeAnimator(*this);
    InitializePlacement();
}

void AnimatorDrivenFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    // The order matters: the effect is placed before the animation restarts, or its first frame
    // could show at the previous position.
    ResetPlacement();
    if (_animatorFxComponent) {
        _animatorFxComponent->Reset();
    }
}

void AnimatorDrivenFxBehaviour::Stop()
{
    AbstractInGameFxBehaviour::Stop();
    if (_animatorFxComponent) {
        _animatorFxComponent->Stop();
    }
}

void AnimatorDrivenFxBehaviour::Pause()
{
    AbstractInGameFxBehaviour::Pause();
    PauseAnimator(_animatorFxComponent, true);
}

void AnimatorDrivenFxBehaviour::Resume()
{
    AbstractInGameFxBehaviour::Resume();
    PauseAnimator(_animatorFxComponent, false);
}

void MuzzleFlashFxBehaviour::InitializePlacement()
{
    // Neither component is reported when absent: the flash then keeps the position or the rotation
    // that it already has.
    _initToWeaponPositionFxComponent = Owner().GetComponent<InitToWeaponPositionFxComponent>();
    _initToWeaponRotationFxComponent = Owner().GetComponent<InitToWeaponRotationFxComponent>();
}

void MuzzleFlashFxBehaviour::ResetPlacement()
{
    if (!targetedAgent) {
        return;
    }
    if (_initToWeaponPositionFxComponent) {
        // Position and rotation are set only in this call, which runs once per reset, so the flash
        // does not follow a weapon that moves afterwards.
        _initToWeaponPositionFxComponent->Reset(*targetedAgent);
    }
    if (_initToWeaponRotationFxComponent) {
        _initToWeaponRotationFxComponent->Reset(*targetedAgent);
    }
}

void DynamicMuzzleFlashFxBehaviour::InitializePlacement()
{
    // These are the following kinds of the components that MuzzleFlashFxBehaviour uses, so one
    // reset is enough to keep the flash on a moving weapon.
    _followWeaponPositionFxComponent = Owner().GetComponent<FellowWeaponPositionFxComponent>();
    _followToWeaponRotationFxComponent = Owner().GetComponent<FellowWeaponRotationFxComponent>();
}

// The followers go on following through a stop or a pause: only the animation stops or holds.
void DynamicMuzzleFlashFxBehaviour::ResetPlacement()
{
    if (!targetedAgent) {
        return;
    }
    if (_followWeaponPositionFxComponent) {
        _followWeaponPositionFxComponent->Reset(*targetedAgent);
    }
    if (_followToWeaponRotationFxComponent) {
        _followToWeaponRotationFxComponent->Reset(*targetedAgent);
    }
}

} // namespace Halberd
