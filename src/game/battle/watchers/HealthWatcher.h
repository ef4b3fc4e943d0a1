#pragma once

#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"

namespace Quillon {
class AbstractModule;
} // namespace Quillon

namespace Halberd {

class HealthModule;

/// Carries out its agent's death: at 0 hit points the soldier is neutralised, spends an extra life if it has one, and
/// is otherwise killed, tagged "KILLED" and given one more behaviour update, so that its trees react in the same tick.
class HealthWatcher : public Quillon::AbstractArchetypePropertyWatcher
{
    DECLARE_TYPE(HealthWatcher, Quillon::AbstractArchetypePropertyWatcher);

public:
    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;

    /// The agent's health listener stays bound: the agent dies the same way after a reset.
    void ReleaseAgent(Quillon::Agent& agent) override;

protected:
    virtual void BindAgent(Quillon::Agent& agent);
    virtual void BindModules(Quillon::Agent& agent, Quillon::AbstractModule& module);
    virtual bool CheckAllModuleInitialiazed(const Quillon::Agent& agent) const;
    virtual void BindHealth(HealthModule& healthModule);
    virtual void HealthChangedHandler(HealthModule& healthModule);
};

} // namespace Halberd
