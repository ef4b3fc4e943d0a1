/*
 * Equips a deployed agent with its weapon and, for a turret, keeps its aiming animation on the
 * target. Initialisation uses the weapon's smart object at once or waits for its creation signal,
 * and the handler then adds the weapon modules, files the object on the blackboard and has the
 * agent use it. Modules that depend on a team are added there if the team is already set, and
 * otherwise when the parent is updated. The turret builds on this and recomputes its turn from the
 * two positions at each update.
 */
#include "game/battle/assembly/WeaponizedDeployedAgentPostAgentCreationControllers.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/animation/animator/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "game/battle/assembly/WeaponSmartObjectComponent.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponFxModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"

#include <cmath>
#include <numbers>

namespace Halberd {

using Quillon::Agent;
using Quillon::SmartObject;

namespace {

/// The turret's aiming animation spans one full turn on this layer.
constexpr int AIM_LAYER = 1;

} // namespace

void WeaponizedDeployedAgentPostAgentCreationController::Describe(
    TypeBuilder<WeaponizedDeployedAgentPostAgentCreationController>& type)
{
    type.Field("activeAbilityWeapon", &Self::activeAbilityWeapon).Required();
}

void WeaponizedDeployedAgentPostAgentCreationController::PostInitialization(Agent& agent)
{
    DeployedAgentPostAgentCreationController::PostInitialization(agent);
    // The modules are cached before the weapon is looked at, because `OnWeaponCreated` may run
    // directly from here and uses both.
    _blackboardModule = agent.GetModule<Quillon::BlackboardModule>();
    _smartObjectModule = agent.GetModule<Quillon::SmartObjectModule>();
    if (activeAbilityWeapon->smartObject) {
        OnWeaponCreated(*activeAbilityWeapon->smartObject);
    } else {
        activeAbilityWeapon->smartObjectCreated.Bind({this, &Self::OnWeaponCreated});
    }
}

void WeaponizedDeployedAgentPostAgentCreationController::OnWeaponCreated(SmartObject& weaponSo)
{
    // Holds a strong reference, so the object stays alive through the whole handler whatever the
    // calls below do.
    const Ref<SmartObject> keep(&weaponSo);
    // The set-up must happen once per weapon, so a later creation signal no longer reaches this
    // handler.
    activeAbilityWeapon->smartObjectCreated.Unbind({this, &Self::OnWeaponCreated});
    Agent& agent = *_self;
    if (agent.team) {
        // One config serves both modules, so the effects and the weapon read the same data.
        const auto config = New<WeaponConfig>();
        agent.AddModule(New<WeaponModule>(config));
        const auto weaponFx = New<WeaponFxModule>(config);
        weaponFx->AddWeaponAnchors(WeaponSlot::ACTIVE, activeAbilityWeapon->Owner());
        agent.AddModule(weaponFx);
    }
    _blackboardModule->data->Set<SmartObject>(BlackboardHelper::ACTIVE_ABILITY_WEAPON, keep);
    weaponSo.AddComponent(New<WeaponSmartObjectComponent>(activeAbilityWeapon->Owner()));
    weaponSo.Activate(agent, false);
    // A weapon whose data names no anchor is used with an empty anchor name.
    _smartObjectModule->Use(keep, weaponSo.data->Get<std::string>(BlackboardHelper::ANCHOR, std::string()));
}

void WeaponizedDeployedAgentPostAgentCreationController::UpdateParent()
{
    DeployedAgentPostAgentCreationController::UpdateParent();
    if (!_self || !_self->team) {
        return;
    }
    Agent& agent = *_self;
    // A weapon module that is already there is kept, and the effects below take its config; a new
    // one with a default config is made only when the agent has none.
    Ref<WeaponModule> weapon = agent.GetModule<WeaponModule>();
    if (!weapon) {
        weapon = New<WeaponModule>(New<WeaponConfig>());
        agent.AddModule(weapon);
    }
    const auto weaponFx = New<WeaponFxModule>(weapon->Config());
    weaponFx->AddWeaponAnchors(WeaponSlot::ACTIVE, activeAbilityWeapon->Owner());
    agent.AddModule(weaponFx);
}

void TurretPostAgentCreationController::Describe(TypeBuilder<TurretPostAgentCreationController>& type)
{
    type.Field("_animator", &Self::_animator).Required();
}

void TurretPostAgentCreationController::PostInitialization(Agent& agent)
{
    // Set ahead of the base call, so that the flag already holds while the base initialisation
    // runs.
    _hasTargetModule = true;
    WeaponizedDeployedAgentPostAgentCreationController::PostInitialization(agent);
    _targetModule = agent.GetModule<TargetModule>();
}

float TurretPostAgentCreationController::AimTime(Vector3 turretPosition, Vector3 targetPosition)
{
    const Vector3 direction = targetPosition - turretPosition;
    // The x offset comes first, so the heading is measured from the z axis towards x, and height
    // plays no part. An offset of (-1, 0, 0) gives -90, which becomes 270 below and returns -0.75.
    // Equal positions give 0.
    float heading = std::atan2(direction.x, direction.z) * 180.0f / std::numbers::pi_v<float>;
    if (heading < 0) {
        heading += 360.0f;
    }
    return -heading / 360.0f;
}

void TurretPostAgentCreationController::UpdateAgent(Agent&)
{
    const Agent* target = _targetModule ? _targetModule->TargetAgent().Get() : nullptr;
    // Without a target that has a body, the turret keeps the pose it last had.
    if (!target || !target->HasBody() || !_animator) {
        return;
    }
    const Vector3 targetPosition = target->actor->sceneObject->transform.Position();
    const float time = AimTime(GetTransform().Position(), targetPosition);
    // Replays the state the layer is already in, so only the time within it changes, and the time
    // selects the direction.
    _animator->Play(_animator->GetCurrentState(AIM_LAYER).fullPathHash, AIM_LAYER, time);
}

} // namespace Halberd
