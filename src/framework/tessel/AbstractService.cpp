/*
 * Counts the models that a service still waits for and queues it for ModelsReady when the count
 * reaches zero. With two pending models the count goes 2, 1, 0, and only the last READY queues it.
 */
#include "framework/tessel/AbstractService.h"

#include "framework/tessel/AbstractContext.h"

namespace Tessel {

void AbstractService::Initialize()
{
    // Start must come first, since its WaitModel calls raise the count that QueueIfReady tests.
    Start();
    QueueIfReady();
}

void AbstractService::AwaitReadiness(IWaitableModel& model)
{
    const Signal<ModelState>::Listener listener = {this, &AbstractService::OnModelStateChanged};
    // A model past INITALIZE holds nothing back, and one awaited twice counts once.
    if (model.State() == ModelState::INITALIZE && !model.stateChanged.HasCallback(listener)) {
        ++_numModelInitializing;
        model.stateChanged.Bind(listener);
    }
}

void AbstractService::OnModelStateChanged(ModelState state)
{
    if (state == ModelState::READY) {
        --_numModelInitializing;
    }
    QueueIfReady();
}

void AbstractService::QueueIfReady()
{
    // The flag is not cleared again, so ModelsReady comes at most once.
    if (_numModelInitializing == 0 && !_isQueued) {
        _isQueued = true;
        Context()->QueueReadyService(*this);
    }
}

} // namespace Tessel
