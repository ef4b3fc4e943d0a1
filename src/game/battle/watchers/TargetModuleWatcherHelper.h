#pragma once

#include "base/signals/Signal.h"

namespace Quillon {
class AbstractModule;
class Agent;
} // namespace Quillon

namespace Halberd {

class HealthModule;
class TargetModule;

/// Relays the changes of a module of one agent to `moduleDataChanged`, with the agent that the helper serves. The
/// module followed is a HealthModule, the one kind that the game needs.
template <class T>
class ModuleWatcherHelper : public Object
{
    static_assert(std::is_same_v<T, HealthModule>, "Only a health module is followed");

public:
    Signal<Quillon::AbstractModule&, Quillon::Agent&> moduleDataChanged;

protected:
    explicit ModuleWatcherHelper(Quillon::Agent& agent);

    virtual void HealthChangedHandler(HealthModule& healthModule);
    void ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module);

    /// Tells the listeners the module's state at once, so that they need not wait for a change.
    void BindModule(Quillon::AbstractModule& module);
    void UnbindModule(Quillon::AbstractModule& module);

    Handle<Quillon::Agent> _agent;
};

/// Follows the health of whichever agent the served agent targets: `moduleDataChanged` carries the target's health
/// module at every change of it, and once whenever the target changes.
template <class T>
class TargetModuleWatcherHelper final : public ModuleWatcherHelper<T>
{
public:
    explicit TargetModuleWatcherHelper(Quillon::Agent& agent);

    /// Lets go of the target. The helper still hears the target changes of its agent.
    void Dispose();

private:
    void TargetModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void TargetAgentChangedHandler(TargetModule& targetModule);
    void UnbindSavedTarget(Quillon::Agent* agent);

    Handle<Quillon::Agent> _target;
};

extern template class ModuleWatcherHelper<HealthModule>;
extern template class TargetModuleWatcherHelper<HealthModule>;

} // namespace Halberd
