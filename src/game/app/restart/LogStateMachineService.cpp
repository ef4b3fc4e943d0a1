/*
 * Listens to the state machine and writes one log line per change, with the type names of the
 * state left and the state entered.
 */
#include "game/app/restart/LogStateMachineService.h"

#include "engine/logging/LiveLogger.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"

#include <fmt/format.h>

namespace Halberd {

LogStateMachineService::LogStateMachineService()
{
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
}

void LogStateMachineService::OnStateChanged(StateController* previous, StateController& next)
{
    // There is no previous state on the first change, which then reads "none -> " and the new
    // name.
    const std::string_view previousName = previous ? std::string_view(previous->GetType().Name()) : "none";
    LiveLogger::Log(fmt::format("[ApplicationState] {} -> {}", previousName, next.GetType().Name()));
}

} // namespace Halberd
