/*
 * Initializes a controller on its first event, then resets, stores the event and executes.
 */
#include "framework/tessel/AbstractController.h"

namespace Tessel {

void AbstractController::Initialize()
{
    // Set before the hook, so an event processed from within CreationComplete does not initialize
    // again.
    _isInitialized = true;
    CreationComplete();
}

void AbstractController::Process(Ref<TesselEvent> event)
{
    if (!_isInitialized) {
        Initialize();
    }
    Reset();
    evt = std::move(event);
    Execute();
}

} // namespace Tessel
