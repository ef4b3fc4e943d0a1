/*
 * Holds a soldier's current target and keeps both health modules in step with it. All target
 * changes outside Reset and OnDispose go through SetTargetAgent, which detaches from the old
 * target's health module, attaches to the new one and then raises the signal. The death of either
 * side ends in the same call with null.
 */
#include "game/battle/modules/TargetModule.h"

#include "ai/runtime/agents/Agent.h"
#include "game/battle/modules/HealthModule.h"

namespace Halberd {

void TargetModule::Initialize(Quillon::Environment&)
{
    if (const Ref<HealthModule> health = owner->GetModule<HealthModule>()) {
        ListenToOwnHealth(*health);
    } else {
        // The health module may be added after this one, so the module waits for it and stops
        // listening once it arrives.
        owner->moduleAdded.Bind({this, &TargetModule::OnModuleAdded});
    }
}

void TargetModule::OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (auto* health = Cast<HealthModule>(&module)) {
        agent.moduleAdded.Unbind({this, &TargetModule::OnModuleAdded});
        ListenToOwnHealth(*health);
    }
}

void TargetModule::ListenToOwnHealth(HealthModule& health)
{
    _healthModule = &health;
    health.dying.Bind({this, &TargetModule::OnOwnDying});
    health.revived.Bind({this, &TargetModule::OnOwnRevived});
}

void TargetModule::SetTargetAgent(Quillon::Agent* agent)
{
    // Keeps the module alive while signal listeners run.
    const Ref<TargetModule> keep = this;
    const Ref<HealthModule> newHealth = agent ? agent->GetModule<HealthModule>() : nullptr;
    if (!newHealth) {
        agent = nullptr;
    }
    // Choosing the same target again must not bind a second dying listener or raise the signal.
    if (_targetAgent.Get() == agent) {
        return;
    }
    // The old target is released before the handles are overwritten, as they are the only way back
    // to it.
    if (const Ref<HealthModule> oldHealth = _targetHealthModule.Get()) {
        oldHealth->dying.Unbind({this, &TargetModule::OnTargetDying});
        if (owner) {
            oldHealth->DeregisterForTargetedByAgentSet(*owner);
        }
    }
    _targetAgent = agent;
    _targetHealthModule = newHealth;
    if (newHealth) {
        if (owner) {
            newHealth->RegisterForTargetedByAgentSet(*owner);
        }
        newHealth->dying.Bind({this, &TargetModule::OnTargetDying});
    }
    // Raised last, so that listeners read the new target with its registration complete.
    targetAgentChanged.Execute(*this);
}

void TargetModule::OnTargetDying(HealthModule&)
{
    SetTargetAgent(nullptr);
}

void TargetModule::OnOwnDying(HealthModule& health)
{
    // Bound again by OnOwnRevived, so each life handles one death.
    health.dying.Unbind({this, &TargetModule::OnOwnDying});
    SetTargetAgent(nullptr);
}

void TargetModule::OnOwnRevived(HealthModule& health)
{
    health.dying.Bind({this, &TargetModule::OnOwnDying});
}

void TargetModule::Reset()
{
    AbstractModule::Reset();
    if (_healthModule) {
        _healthModule->dying.Unbind({this, &TargetModule::OnOwnDying});
        _healthModule->revived.Unbind({this, &TargetModule::OnOwnRevived});
    }
    if (owner) {
        owner->moduleAdded.Unbind({this, &TargetModule::OnModuleAdded});
    }
    if (_targetHealthModule) {
        _targetHealthModule->dying.Unbind({this, &TargetModule::OnTargetDying});
    }
    _targetAgent.Reset();
    _targetHealthModule.Reset();
}

void TargetModule::OnDispose()
{
    AbstractModule::OnDispose();
    _healthModule.Reset();
    _targetAgent.Reset();
    _targetHealthModule.Reset();
    targetAgentChanged.Dispose();
}

} // namespace Halberd
