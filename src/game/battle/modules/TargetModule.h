#pragma once

#include "ai/runtime/agents/AbstractModule.h"

namespace Halberd {

class HealthModule;

/// The one agent that a soldier aims at. Trees and services choose it; the module tells the target's health module
/// who aims at it, and drops the target when either of the two starts dying. A soldier that gets up again drops its
/// target at its next death too.
class TargetModule final : public Quillon::AbstractModule
{
    DECLARE_TYPE(TargetModule, Quillon::AbstractModule);

public:
    Signal<TargetModule&> targetAgentChanged;

    const Handle<Quillon::Agent>& TargetAgent() const { return _targetAgent; }

    /// The target must carry a health module; an agent without one is taken as no target.
    void SetTargetAgent(Quillon::Agent* agent);

    void Initialize(Quillon::Environment& environment) override;
    void Reset() override;

protected:
    void OnDispose() override;

private:
    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void ListenToOwnHealth(HealthModule& health);
    void OnTargetDying(HealthModule& health);
    void OnOwnDying(HealthModule& health);
    void OnOwnRevived(HealthModule& health);

    Handle<Quillon::Agent> _targetAgent;
    Handle<HealthModule> _targetHealthModule;
    Handle<HealthModule> _healthModule;
};

} // namespace Halberd
