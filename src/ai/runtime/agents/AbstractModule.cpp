/*
 * Ties a module's Update to one signal of a world. A change of world or signal releases the old
 * binding first, so Update hangs on one signal at a time.
 */
#include "ai/runtime/agents/AbstractModule.h"

#include "ai/runtime/world/Environment.h"

namespace Quillon {

void AbstractModule::Dispose()
{
    if (_isDisposed) {
        return;
    }
    // Runs before owner is cleared, so that an override can still reach the agent.
    OnDispose();
    UnbindUpdate();
    owner.Reset();
    _isDisposed = true;
}

void AbstractModule::BindUpdate(Environment& environment)
{
    BindUpdate(environment, &Environment::updated);
}

void AbstractModule::BindUpdate(Environment& environment, Phase phase)
{
    if (_updatingWorld == &environment && _updatePhase == phase) {
        return;
    }
    UnbindUpdate();
    _updatingWorld = &environment;
    _updatePhase = phase;
    (environment.*phase).SetBound({this, &AbstractModule::Update}, true);
}

void AbstractModule::UnbindUpdate()
{
    if (Environment* environment = _updatingWorld.Get()) {
        (environment->*_updatePhase).SetBound({this, &AbstractModule::Update}, false);
    }
    _updatingWorld.Reset();
}

} // namespace Quillon
