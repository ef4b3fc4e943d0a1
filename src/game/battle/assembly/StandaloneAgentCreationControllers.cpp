/*
 * Drives a soldier outside a normal battle, and lets a tester put a tag on an agent. The soldier's
 * controller lists the modules that the agent still lacks and strikes them off as they arrive.
 * When none is left it caches them, binds to kills and abilities, takes over the active ability's
 * cooldown, announces itself and wakes the soldier. After that its public methods act through the
 * cached modules, testing those they use because they may be called too early or too late.
 * OnDispose undoes the bindings and the change to the shared configuration.
 */
#include "game/battle/assembly/StandaloneAgentCreationControllers.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/Environment.h"
#include "base/tasks/Waits.h"
#include "engine/loop/Time.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/TagHelper.h"

namespace Halberd {

using Quillon::Agent;

void StandaloneSoldierAgentCreationController::Describe(TypeBuilder<StandaloneSoldierAgentCreationController>& type)
{
    type.Field("soldierCollider", &Self::soldierCollider);
    type.Field("selectedMarker", &Self::selectedMarker);
    type.Field("originalArchetypePath", &Self::originalArchetypePath);
}

StandaloneSoldierAgentCreationController::StandaloneSoldierAgentCreationController()
{
    // The sandbox speaks to the soldier through this component for the soldier's whole life.
    destroyAfterInitialization = false;
}

// Modules may be on the agent already or come later, so only the absent ones are waited for. The
// check at the end serves an agent that has all twelve, for which no further addition would
// trigger it.
void StandaloneSoldierAgentCreationController::PostInitialization(Agent& agent)
{
    _agent = &agent;
    _agentId = static_cast<int>(agent.id);
    agent.moduleAdded.Bind({this, &Self::OnModuleAdded});
    WaitModule<Quillon::ArchetypeModule>(agent);
    WaitModule<Quillon::BlackboardModule>(agent);
    WaitModule<HealthModule>(agent);
    WaitModule<StatModule>(agent);
    WaitModule<TargetModule>(agent);
    WaitModule<AbilityModule>(agent);
    WaitModule<Quillon::LocomotionModule>(agent);
    WaitModule<Quillon::BehaviourModule>(agent);
    WaitModule<WeaponModule>(agent);
    WaitModule<Quillon::SmartObjectModule>(agent);
    WaitModule<Quillon::AnimationModule>(agent);
    WaitModule<SoldierAnimationModule>(agent);
    CheckRequiredModules();
}

template <class T>
void StandaloneSoldierAgentCreationController::WaitModule(Agent& agent)
{
    if (!agent.GetModule<T>()) {
        // Types are compared by address in OnModuleAdded, so what is stored is the type's own
        // description.
        _waitingModules.push_back(&TypeOf<T>());
    }
}

void StandaloneSoldierAgentCreationController::OnModuleAdded(Agent&, Quillon::AbstractModule& module)
{
    // Only the very kind ends its wait: a derived module that comes later does not stand in for its base.
    const auto waiting = std::ranges::find(_waitingModules, &module.GetType());
    if (waiting == _waitingModules.end()) {
        return;
    }
    _waitingModules.erase(waiting);
    CheckRequiredModules();
}

// Reached from PostInitialization and from each awaited module. Unbinding before going on keeps
// later modules from starting the setup again.
void StandaloneSoldierAgentCreationController::CheckRequiredModules()
{
    if (!_waitingModules.empty() || !_agent) {
        return;
    }
    _agent->moduleAdded.Unbind({this, &Self::OnModuleAdded});
    RequiredModulesReady();
}

// The modules are cached first since each later step uses them. The ability configurations must be
// read before the cooldowns start, so that the active ability begins with the long one and waits
// for StartActiveAbility.
void StandaloneSoldierAgentCreationController::RequiredModulesReady()
{
    Agent& agent = *_agent;
    CacheModules(agent);
    _archetypeModule->BindTagAdded(TagHelper::KILLED, {this, &Self::OnKilled});
    _abilityModule->abilityStarted.Bind({this, &Self::OnAbilityStarted});
    _abilityModule->abilityEnded.Bind({this, &Self::OnAbilityEnded});
    ReadAbilityConfigs();
    _abilityModule->StartAbilitiesCooldowns();

    // Set before the signal, so a listener that looks at the flag finds the soldier ready. It is
    // told before the SLEEP tag goes.
    _isReady = true;
    _initialized.Execute(_agentId, *this);

    // Added while the soldier still sleeps, so the tag is already there when it wakes.
    _archetypeModule->AddTag(AbilityHelper::AUTO_CAST_TAG);
    _archetypeModule->RemoveTag(TagHelper::SLEEP);
    StartRoutine(FakeDeployment());
    // The model may be absent, in which case the soldier runs without being registered.
    if (const Handle<BattleSoldiersModel> soldiers = Vantor::GameAccessor::GetModel<BattleSoldiersModel>()) {
        soldiers->AddAgent(agent, _soldierConfig, *agent.GetEnvironment());
    }
}

void StandaloneSoldierAgentCreationController::CacheModules(Agent& agent)
{
    _archetypeModule = agent.GetModule<Quillon::ArchetypeModule>().Get();
    _blackboardModule = agent.GetModule<Quillon::BlackboardModule>().Get();
    _healthModule = agent.GetModule<HealthModule>().Get();
    _statModule = agent.GetModule<StatModule>().Get();
    _targetModule = agent.GetModule<TargetModule>().Get();
    _abilityModule = agent.GetModule<AbilityModule>().Get();
    _locomotionModule = agent.GetModule<Quillon::LocomotionModule>().Get();
    _behaviourModule = agent.GetModule<Quillon::BehaviourModule>().Get();
    _weaponModule = agent.GetModule<WeaponModule>().Get();
    _smartObjectModule = agent.GetModule<Quillon::SmartObjectModule>().Get();
    _animationModule = agent.GetModule<Quillon::AnimationModule>().Get();
    _strafingModule = agent.GetModule<SoldierAnimationModule>().Get();
}

// Finds the soldier's abilities and stretches the active one's cooldown so that it does not come
// back by itself. A cooldown of 12 seconds is saved as 12, replaced by LONG_TIME and put back to
// 12 in OnDispose. Any mode other than ACTIVE is kept as the passive one. Without a soldier
// configuration nothing is changed, and StartActiveAbility does nothing.
void StandaloneSoldierAgentCreationController::ReadAbilityConfigs()
{
    if (!_soldierConfig) {
        return;
    }
    for (const Ref<AbilityConfig>& config : _soldierConfig->abilityConfigs) {
        if (config->mode != AbilityMode::ACTIVE) {
            _passiveAbilityConfig = config;
            continue;
        }
        _activeAbilityConfig = config;
        _activeAbilityCooldown = config->cooldownDuration;
        config->cooldownDuration = LONG_TIME;
    }
}

// Carries the DEPLOY tag for one step: added after one FAKE_DEPLOYMENT_STEP and removed after two.
// The module is tested after each wait, since the agent may have gone in the meantime.
Task<> StandaloneSoldierAgentCreationController::FakeDeployment()
{
    co_await Engine::WaitSeconds(FAKE_DEPLOYMENT_STEP);
    if (_archetypeModule) {
        _archetypeModule->AddTag(TagHelper::DEPLOY);
    }
    co_await Engine::WaitSeconds(FAKE_DEPLOYMENT_STEP);
    if (_archetypeModule) {
        _archetypeModule->RemoveTag(TagHelper::DEPLOY);
    }
}

// Ends the long cooldown rather than starting the ability itself. Does nothing before the modules
// are ready or for a soldier without an active ability.
void StandaloneSoldierAgentCreationController::StartActiveAbility()
{
    if (_abilityModule && _activeAbilityConfig) {
        _abilityModule->EndCooldown(_activeAbilityConfig->BtName(), false);
    }
}

void StandaloneSoldierAgentCreationController::Select()
{
    if (selectedMarker) {
        selectedMarker->SetActive(true);
    }
}

void StandaloneSoldierAgentCreationController::Deselect()
{
    if (selectedMarker) {
        selectedMarker->SetActive(false);
    }
}

// The press must have begun on the very object that owns the soldier's collider; a click on a
// child or elsewhere is ignored.
void StandaloneSoldierAgentCreationController::OnPointerClick(const Engine::PointerEvent& event)
{
    const bool isOnCollider = soldierCollider && event.pressed.Get() == &soldierCollider->Owner();
    if (isOnCollider && _agent) {
        _onClick.Execute(_agentId);
    }
}

// The chance is a reference into the stat module, so it is changed in place. With a chance of
// 0.15, forcing saves 0.15 and writes the largest float, and releasing writes 0.15 back.
void StandaloneSoldierAgentCreationController::SetCriticalHit(bool isForced)
{
    if (_statModule) {
        float& critChance = _statModule->Stat().wsCritChance;
        if (isForced) {
            _savedCritBonus = critChance;
            critChance = std::numeric_limits<float>::max();
        } else {
            critChance = _savedCritBonus;
        }
    }
    _criticalHit = isForced;
}

// Lets a mortal soldier die as usual. For an immortal one the tag is taken off at once and health
// is given back before Revive. The amount is the full maximum, enough to fill up from 0: with a
// maximum of 200 that is 200 points.
void StandaloneSoldierAgentCreationController::OnKilled(Quillon::ArchetypeModule& archetype)
{
    if (!_immortal || !_healthModule || !_agent) {
        return;
    }
    archetype.RemoveTag(TagHelper::KILLED);
    _healthModule->DeltaHealth(_healthModule->MaxHealth(), _agent->id, _agent->teamName, false, 0);
    // Fallen to 0 hit points, it was killed before the tag came: it lives on, and can be tapped and shot.
    if (!_healthModule->IsAlive() && _agent->HasBody()) {
        EnableColliders();
        _healthModule->Revive();
    }
}

void StandaloneSoldierAgentCreationController::EnableColliders()
{
    // The death disabled every collider of the body, the sandbox's box among them.
    for (Engine::Collider* collider :
         _agent->actor->sceneObject->GetComponentsInChildren<Engine::Collider>(Engine::Inactive::INCLUDE)) {
        // Turns on each collider, inactive objects included, without regard to which were on
        // before the death.
        collider->SetEnabled(true);
    }
}

// Passive abilities come through the same signal, so they are filtered out here and in
// OnAbilityEnded; the flag follows the active one.
void StandaloneSoldierAgentCreationController::OnAbilityStarted(AbilityModule&, const AbilityConfig& config)
{
    if (config.mode != AbilityMode::PASSIVE) {
        _activeAbilityRunning = true;
    }
}

void StandaloneSoldierAgentCreationController::OnAbilityEnded(AbilityModule&, const AbilityConfig& config)
{
    if (config.mode == AbilityMode::PASSIVE) {
        return;
    }
    _activeAbilityRunning = false;
    // The switch is read when the ability ends. Turning it off during the delay still lets that
    // one restart happen, and the loop stops at the next end.
    if (_activeAbilityLoop) {
        StartRoutine(LoopActiveAbility());
    }
}

// A single restart, not a loop in itself: the ability that it brings back ends in OnAbilityEnded,
// which starts this routine again.
Task<> StandaloneSoldierAgentCreationController::LoopActiveAbility()
{
    co_await Engine::WaitSeconds(ABILITY_LOOP_DELAY);
    StartActiveAbility();
}

// May run before the modules were ready, when nothing has been cached; hence the test before each
// group. The agent's binding is removed here for the case that the wait never ended.
void StandaloneSoldierAgentCreationController::OnDispose()
{
    if (_agent) {
        _agent->moduleAdded.Unbind({this, &Self::OnModuleAdded});
    }
    if (_abilityModule) {
        _abilityModule->abilityStarted.Unbind({this, &Self::OnAbilityStarted});
        _abilityModule->abilityEnded.Unbind({this, &Self::OnAbilityEnded});
    }
    if (_archetypeModule && _archetypeModule->HasTagAddedBinding(TagHelper::KILLED, {this, &Self::OnKilled})) {
        _archetypeModule->UnbindTagAdded(TagHelper::KILLED, {this, &Self::OnKilled});
    }
    // The configuration is shared by every use of this soldier: give it back the cooldown it had.
    if (_activeAbilityConfig) {
        _activeAbilityConfig->cooldownDuration = _activeAbilityCooldown;
    }
}

void StandaloneBTTesterPostAgentCreationController::Describe(
    TypeBuilder<StandaloneBTTesterPostAgentCreationController>& type)
{
    type.Field("archertypeTag", &Self::archertypeTag);
}

// Looked up at each call, not cached, and null without an agent or an archetype module; the tag
// methods then do nothing.
Quillon::ArchetypeModule* StandaloneBTTesterPostAgentCreationController::Archetype() const
{
    return _agent ? _agent->GetModule<Quillon::ArchetypeModule>().Get() : nullptr;
}

void StandaloneBTTesterPostAgentCreationController::AddTag()
{
    if (Quillon::ArchetypeModule* archetype = Archetype()) {
        archetype->AddTag(archertypeTag);
    }
}

void StandaloneBTTesterPostAgentCreationController::RemoveTag()
{
    if (Quillon::ArchetypeModule* archetype = Archetype()) {
        archetype->RemoveTag(archertypeTag);
    }
}

// Gives a short pulse: the tag is there from this call to the end of the frame, long enough for
// whatever reacts to its being added.
void StandaloneBTTesterPostAgentCreationController::AddAndRemoveTag()
{
    AddTag();
    StartRoutine(RemoveTagAtEndOfFrame());
}

Task<> StandaloneBTTesterPostAgentCreationController::RemoveTagAtEndOfFrame()
{
    co_await EndOfFrame();
    // Goes through the same lookup again, so an agent that vanished during the wait is passed
    // over.
    RemoveTag();
}

} // namespace Halberd
