#pragma once

#include "base/signals/Signal.h"
#include "base/types/Type.h"

namespace Quillon {

class Agent;
class Environment;

/// One ability of an agent. The constructor takes settings and touches no world. Initialize looks up sibling modules
/// and usually calls BindUpdate; Reset undoes that.
class AbstractModule : public Object
{
    DECLARE_TYPE(AbstractModule, Object);

public:
    /// Set by Agent::AddModule and cleared by Dispose.
    Handle<Agent> owner;

    /// Called as soon as the module's agent is in a world.
    virtual void Initialize(Environment& environment) {}

    /// Runs on the signal that was given to BindUpdate.
    virtual void Update(Environment& environment) {}

    /// Called when the module leaves its agent or the agent its world, but not when the world is disposed.
    virtual void Reset() { UnbindUpdate(); }

    virtual void Pause() {}
    virtual void Resume() {}

    /// Runs OnDispose, once, and unbinds Update.
    void Dispose();
    bool IsDisposed() const { return _isDisposed; }

protected:
    using Phase = Signal<Environment&> Environment::*;

    virtual void OnDispose() {}

    /// Has the world call Update on one of its signals, by default `updated`. Update is never bound twice, and of
    /// several binds and unbinds during a tick the last one counts.
    void BindUpdate(Environment& environment);
    void BindUpdate(Environment& environment, Phase phase);
    void UnbindUpdate();

private:
    Handle<Environment> _updatingWorld;
    Phase _updatePhase = nullptr;
    bool _isDisposed = false;
};

} // namespace Quillon
