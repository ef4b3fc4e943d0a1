/*
 * Serves queued events one at a time: `_eventInProgress` marks the busy slot, and each outcome
 * frees it and takes the next event. With A in progress, B waits in `_events` until A's answer has
 * come.
 */
#include "game/controllers/NetworkAbstractQueueController.h"

namespace Halberd {

void NetworkAbstractQueueController::Execute()
{
    Super::Execute();
    _events.push_back(_event);
    TryContinueExecuting();
}

bool NetworkAbstractQueueController::TryContinueExecuting()
{
    if (_eventInProgress) {
        return false;
    }
    if (_events.empty()) {
        _event = nullptr;
        return false;
    }
    _eventInProgress = _events.front();
    _events.pop_front();
    _event = _eventInProgress;
    // Parameters left from the previous event must not go out with this one.
    _params.Clear();
    return true;
}

void NetworkAbstractQueueController::FinishCurrentEvent()
{
    // Empties the slot but leaves `_event` on the served one. Must precede `TryContinueExecuting`,
    // which otherwise finds the slot taken and stalls the queue.
    _event = std::exchange(_eventInProgress, nullptr);
}

void NetworkAbstractQueueController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    FinishCurrentEvent();
    HandleNetworkActivitySuccess();
    TryContinueExecuting();
}

void NetworkAbstractQueueController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    FinishCurrentEvent();
    TryContinueExecuting();
}

void NetworkAbstractQueueController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    FinishCurrentEvent();
    TryContinueExecuting();
}

} // namespace Halberd
