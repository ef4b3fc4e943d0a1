#pragma once

#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/controllers/PostAgentCreationController.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "engine/ui/events/PointerHandlers.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponModule.h"

namespace Engine {
class Collider;
}

namespace Halberd {

class AbilityConfig;
class SoldierConfig;

/// Readies a soldier of the sandbox for free play beside its normal assembly: once the agent carries the twelve modules
/// that the sandbox drives, its active ability waits to be asked for, it casts on its own, it is shortly deployed and
/// joins the battle's soldiers. The sandbox then selects it, taps it, makes it immortal, forces its critical hits or
/// repeats its active ability.
class StandaloneSoldierAgentCreationController final : public Quillon::PostAgentCreationController,
                                                       public Engine::PressHandler
{
    DECLARE_TYPE(StandaloneSoldierAgentCreationController, PostAgentCreationController);

public:
    /// The cooldown that keeps the active ability from coming back by time.
    static constexpr float LONG_TIME = std::numeric_limits<float>::max();

    /// Game seconds between the end of the looped active ability and its next cast.
    static constexpr float ABILITY_LOOP_DELAY = 1.0f;

    /// Game seconds of each half of the fake deployment.
    static constexpr float FAKE_DEPLOYMENT_STEP = 0.1f;

    static void Describe(TypeBuilder<StandaloneSoldierAgentCreationController>& type);

    StandaloneSoldierAgentCreationController();

    /// Both set by the sandbox's spawner.
    Handle<Engine::Collider> soldierCollider;
    Handle<Engine::SceneObject> selectedMarker;

    /// The soldier's own archetype, to which the sandbox may switch it back.
    std::string originalArchetypePath;

    /// Raised with the agent's id at a tap on the soldier.
    Signal<int>& onClick() { return _onClick; }

    /// Raised once, when the soldier is ready.
    Signal<int, StandaloneSoldierAgentCreationController&>& initialized() { return _initialized; }

    Quillon::Agent* agent() const { return _agent.Get(); }
    /// -1 until the agent exists.
    int agentId() const { return _agentId; }
    bool isReady() const { return _isReady; }
    bool activeAbilityRunning() const { return _activeAbilityRunning; }

    const Ref<SoldierConfig>& soldierConfig() const { return _soldierConfig; }
    void SetSoldierConfig(Ref<SoldierConfig> config) { _soldierConfig = std::move(config); }

    bool immortal() const { return _immortal; }
    void SetImmortal(bool isImmortal) { _immortal = isImmortal; }

    /// Forcing critical hits saves the soldier's critical chance, which ending them writes back.
    bool criticalHit() const { return _criticalHit; }
    void SetCriticalHit(bool isForced);

    bool activeAbilityLoop() const { return _activeAbilityLoop; }
    void SetActiveAbilityLoop(bool isLooped) { _activeAbilityLoop = isLooped; }

    /// A plain flag for the sandbox.
    bool abilityStarted() const { return _abilityStarted; }
    void SetAbilityStarted(bool isStarted) { _abilityStarted = isStarted; }

    Quillon::ArchetypeModule* archetypeModule() const { return _archetypeModule.Get(); }
    Quillon::BlackboardModule* blackboardModule() const { return _blackboardModule.Get(); }
    HealthModule* healthModule() const { return _healthModule.Get(); }
    StatModule* statModule() const { return _statModule.Get(); }
    TargetModule* targetModule() const { return _targetModule.Get(); }
    AbilityModule* abilityModule() const { return _abilityModule.Get(); }
    Quillon::LocomotionModule* locomotionModule() const { return _locomotionModule.Get(); }
    Quillon::BehaviourModule* behaviourModule() const { return _behaviourModule.Get(); }
    WeaponModule* weaponModule() const { return _weaponModule.Get(); }
    Quillon::SmartObjectModule* smartObjectModule() const { return _smartObjectModule.Get(); }
    Quillon::AnimationModule* animationModule() const { return _animationModule.Get(); }
    SoldierAnimationModule* strafingModule() const { return _strafingModule.Get(); }

    /// Lets the soldier's trees cast the active ability at once.
    void StartActiveAbility();

    void Select();
    void Deselect();

    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void PostInitialization(Quillon::Agent& agent) override;
    void OnDispose() override;

private:
    template <class T>
    void WaitModule(Quillon::Agent& agent);

    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void CheckRequiredModules();
    void RequiredModulesReady();
    void CacheModules(Quillon::Agent& agent);
    void ReadAbilityConfigs();

    void EnableColliders();

    Task<> FakeDeployment();
    Task<> LoopActiveAbility();

    void OnKilled(Quillon::ArchetypeModule& archetype);
    void OnAbilityStarted(AbilityModule& abilities, const AbilityConfig& config);
    void OnAbilityEnded(AbilityModule& abilities, const AbilityConfig& config);

    Handle<Quillon::Agent> _agent;
    Handle<Quillon::ArchetypeModule> _archetypeModule;
    Handle<Quillon::BlackboardModule> _blackboardModule;
    Handle<HealthModule> _healthModule;
    Handle<StatModule> _statModule;
    Handle<TargetModule> _targetModule;
    Handle<AbilityModule> _abilityModule;
    Handle<Quillon::LocomotionModule> _locomotionModule;
    Handle<Quillon::BehaviourModule> _behaviourModule;
    Handle<WeaponModule> _weaponModule;
    Handle<Quillon::SmartObjectModule> _smartObjectModule;
    Handle<Quillon::AnimationModule> _animationModule;
    Handle<SoldierAnimationModule> _strafingModule;
    int _agentId = -1;
    Signal<int> _onClick;
    bool _isReady = false;
    Ref<SoldierConfig> _soldierConfig;
    bool _immortal = false;
    bool _criticalHit = false;
    bool _abilityStarted = false;
    float _savedCritBonus = 0;
    Signal<int, StandaloneSoldierAgentCreationController&> _initialized;
    float _activeAbilityCooldown = 0;
    int _passiveAbilityUsageCount = 0;
    Ref<AbilityConfig> _activeAbilityConfig;
    Ref<AbilityConfig> _passiveAbilityConfig;
    bool _activeAbilityLoop = false;
    bool _activeAbilityRunning = false;

    /// The module kinds that the agent still lacks.
    std::vector<const TypeInfo*> _waitingModules;
};

/// Adds and removes one archetype tag by hand, to start and stop trees while testing them.
class StandaloneBTTesterPostAgentCreationController final : public Quillon::PostAgentCreationController
{
    DECLARE_TYPE(StandaloneBTTesterPostAgentCreationController, PostAgentCreationController);

public:
    static void Describe(TypeBuilder<StandaloneBTTesterPostAgentCreationController>& type);

    StandaloneBTTesterPostAgentCreationController() { destroyAfterInitialization = false; }

    /// Set in the scene.
    std::string archertypeTag;

    void AddTag();
    void RemoveTag();

    /// The tag stays until the end of the frame, long enough for the archetype's rules to start their trees.
    void AddAndRemoveTag();

protected:
    void PostInitialization(Quillon::Agent& agent) override { _agent = &agent; }

private:
    Quillon::ArchetypeModule* Archetype() const;
    Task<> RemoveTagAtEndOfFrame();

    Handle<Quillon::Agent> _agent;
};

} // namespace Halberd
