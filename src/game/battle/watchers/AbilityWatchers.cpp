/*
 * Turns the signals of ability modules into tags on agents. AbilityWatcher works on the agent it
 * is initialized with: it finds or awaits the ability and archetype modules, adds an ability's tag
 * when the ability is ready and removes it when the ability ends or is interrupted. The other
 * three watchers supply just the choice of signal; the filtering and tagging happen in
 * OnAbilitySignalTriggered of their base class.
 */
#include "game/battle/watchers/AbilityWatchers.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/services/CancelAbilityCommand.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

// The two modules may join the agent in either order, so each is looked up on its own and, if
// absent, awaited through moduleAdded. An agent that has its ability module but no archetype
// module yet gets its signals bound now and its archetype recorded later.
void AbilityWatcher::Initialize(Quillon::Environment& environment, Quillon::Agent& agent)
{
    if (const Ref<AbilityModule> abilityModule = agent.GetModule<AbilityModule>()) {
        BindAbilityModule(agent, *abilityModule);
    } else {
        agent.moduleAdded.Bind({this, &AbilityWatcher::OnAbilityModuleAdded});
    }
    if (const Ref<Quillon::ArchetypeModule> archetype = agent.GetModule<Quillon::ArchetypeModule>()) {
        _archetypeModules.Set(agent.id, archetype);
    } else {
        agent.moduleAdded.Bind({this, &AbilityWatcher::OnArchetypeModuleAdded});
    }
}

void AbilityWatcher::OnDispose()
{
    AbstractArchetypePropertyWatcher::OnDispose();
    _abilityModules.Clear();
    _archetypeModules.Clear();
}

void AbilityWatcher::BindAbilityModule(Quillon::Agent& agent, AbilityModule& abilityModule)
{
    _abilityModules.Set(agent.id, &abilityModule);
    abilityModule.abilityReady.Bind({this, &AbilityWatcher::OnAbilityReady});
    // An interruption and a normal end share one handler, which tells them apart by the state of
    // the active ability.
    abilityModule.abilityInterrupted.Bind({this, &AbilityWatcher::OnAbilityEnded});
    abilityModule.abilityEnded.Bind({this, &AbilityWatcher::OnAbilityEnded});
}

void AbilityWatcher::OnArchetypeModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (auto* archetype = Cast<Quillon::ArchetypeModule>(&module)) {
        // The wait ends at the first match; modules of other types leave the listener in place.
        agent.moduleAdded.Unbind({this, &AbilityWatcher::OnArchetypeModuleAdded});
        _archetypeModules.Set(agent.id, archetype);
    }
}

void AbilityWatcher::OnAbilityModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (auto* abilityModule = Cast<AbilityModule>(&module)) {
        agent.moduleAdded.Unbind({this, &AbilityWatcher::OnAbilityModuleAdded});
        BindAbilityModule(agent, *abilityModule);
    }
}

void AbilityWatcher::OnAbilityReady(AbilityModule& abilityModule, const AbilityConfig& config)
{
    const Ref<Quillon::Agent> agent = abilityModule.owner.Lock();
    if (!agent) {
        return;
    }
    const Handle<Quillon::ArchetypeModule>* recorded = _archetypeModules.Find(agent->id);
    Ref<Quillon::ArchetypeModule> archetype = recorded ? recorded->Lock() : nullptr;
    // The recorded handle may be missing or expired, so the agent itself is asked before the
    // signal is dropped.
    if (!archetype) {
        archetype = agent->GetModule<Quillon::ArchetypeModule>();
    }
    if (!archetype) {
        return;
    }
    // The player casts their soldiers' active abilities, unless a soldier is set to cast by itself.
    const bool isCastByPlayer = agent->teamName != TeamHelper::RED && config.mode != AbilityMode::PASSIVE;
    // A red soldier's ability is tagged whatever its mode, and so is the passive ability of any
    // other soldier. An active ability outside the red team gets its tag only when the soldier
    // carries AUTO_CAST_TAG.
    if (!isCastByPlayer || archetype->HasTag(AbilityHelper::AUTO_CAST_TAG)) {
        archetype->AddTag(config.Tag());
    }
}

void AbilityWatcher::OnAbilityEnded(AbilityModule& abilityModule, const AbilityConfig& config)
{
    const Ref<Quillon::Agent> agent = abilityModule.owner.Lock();
    if (!agent) {
        return;
    }
    if (agent->teamName == TeamHelper::BLUE && config.mode == AbilityMode::ACTIVE &&
        abilityModule.GetAbilityState(AbilityMode::ACTIVE) == AbilityState::INTERRUPTED) {
        Vantor::GameAccessor::Execute(CancelAbilityCommand());
    }
    // This runs for both teams, both modes and both kinds of ending, so the tag does not outlast
    // the use of the ability.
    RemoveTag(*agent, config.Tag());
}

void AbilityCastWatcher::BindSignals(AbilityModule& module)
{
    const AbilityModule::AbilitySignal::Listener listener = {this, &AbilityCastWatcher::OnAbilitySignalTriggered};
    // The base class offers the same module again when another agent starts watching, so the
    // listener is bound only if it is not there yet. One handler call already serves all the
    // agents that watch the soldier.
    if (!module.abilityChannelStarted.HasCallback(listener)) {
        module.abilityChannelStarted.Bind(listener);
    }
}

void AbilityCastWatcher::UnbindSignals(AbilityModule& module)
{
    module.abilityChannelStarted.Unbind({this, &AbilityCastWatcher::OnAbilitySignalTriggered});
}

void AbilityStartWatcher::BindSignals(AbilityModule& module)
{
    const AbilityModule::AbilitySignal::Listener listener = {this, &AbilityStartWatcher::OnAbilitySignalTriggered};
    if (!module.abilityStarted.HasCallback(listener)) {
        module.abilityStarted.Bind(listener);
    }
}

void AbilityStartWatcher::UnbindSignals(AbilityModule& module)
{
    module.abilityStarted.Unbind({this, &AbilityStartWatcher::OnAbilitySignalTriggered});
}

void AbilityQueueWatcher::BindSignals(AbilityModule& module)
{
    const AbilityModule::AbilitySignal::Listener listener = {this, &AbilityQueueWatcher::OnAbilitySignalTriggered};
    if (!module.abilityWaitingForQueue.HasCallback(listener)) {
        module.abilityWaitingForQueue.Bind(listener);
    }
}

void AbilityQueueWatcher::UnbindSignals(AbilityModule& module)
{
    module.abilityWaitingForQueue.Unbind({this, &AbilityQueueWatcher::OnAbilitySignalTriggered});
}

} // namespace Halberd
