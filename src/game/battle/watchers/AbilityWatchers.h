#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/watchers/AbstractAbilitySignalWacher.h"

namespace Quillon {
class AbstractModule;
class ArchetypeModule;
} // namespace Quillon

namespace Halberd {

/// Tags its agent with an ability's tag while that ability is ready to use. A player's active ability is left to the
/// player unless the soldier casts by itself; when it is interrupted, the player's pending cast ends with it.
class AbilityWatcher final : public Quillon::AbstractArchetypePropertyWatcher
{
    DECLARE_TYPE(AbilityWatcher, Quillon::AbstractArchetypePropertyWatcher);

public:
    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;

    /// The ability listeners stay bound: the soldier's tags follow its abilities after a reset.
    void ReleaseAgent(Quillon::Agent& agent) override {}

private:
    void OnDispose() override;
    void BindAbilityModule(Quillon::Agent& agent, AbilityModule& abilityModule);
    void OnArchetypeModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void OnAbilityModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void OnAbilityReady(AbilityModule& abilityModule, const AbilityConfig& config);
    void OnAbilityEnded(AbilityModule& abilityModule, const AbilityConfig& config);

    Quillon::AgentTable<Handle<AbilityModule>> _abilityModules;
    Quillon::AgentTable<Handle<Quillon::ArchetypeModule>> _archetypeModules;
};

/// Tags the watching agents of a soldier that starts channelling an active ability.
class AbilityCastWatcher final : public AbstractAbilitySignalWacher
{
    DECLARE_TYPE(AbilityCastWatcher, AbstractAbilitySignalWacher);

private:
    void BindSignals(AbilityModule& module) override;
    void UnbindSignals(AbilityModule& module) override;
};

/// Tags the watching agents of a soldier whose active ability starts.
class AbilityStartWatcher final : public AbstractAbilitySignalWacher
{
    DECLARE_TYPE(AbilityStartWatcher, AbstractAbilitySignalWacher);

private:
    void BindSignals(AbilityModule& module) override;
    void UnbindSignals(AbilityModule& module) override;
};

/// Tags the watching agents of a soldier whose active ability waits in the queue.
class AbilityQueueWatcher final : public AbstractAbilitySignalWacher
{
    DECLARE_TYPE(AbilityQueueWatcher, AbstractAbilitySignalWacher);

private:
    void BindSignals(AbilityModule& module) override;
    void UnbindSignals(AbilityModule& module) override;
};

} // namespace Halberd
