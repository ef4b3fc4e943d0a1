#pragma once

#include "framework/game/Service.h"

namespace Halberd {

/// Writes each change of the application's state to the log, which is what a report of a fault needs first.
class LogStateMachineService final : public Service
{
    DECLARE_TYPE(LogStateMachineService, Service);

public:
    LogStateMachineService();

private:
    void OnStateChanged(StateController* previous, StateController& next);
};

} // namespace Halberd
