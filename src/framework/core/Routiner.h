#pragma once

#include "base/tasks/Routine.h"
#include "base/types/Type.h"

namespace Vantor {

/// Hosts routines that outlive whoever starts them. Game's own is stopped by a soft restart.
class Routiner final : public Object
{
    DECLARE_TYPE(Routiner, Object);

public:
    /// Runs the task at once, up to its first wait.
    Handle<Routine> Start(Task<> task) { return StartRoutine(*this, std::move(task)); }

    /// Does nothing when the routine is empty or over.
    void Stop(Handle<Routine> routine) { StopRoutine(routine); }

    /// Stops every routine of this host.
    void Reset() { StopRoutinesOf(*this); }
};

/// The routine host of code outside the core framework. It survives scene changes and Game::Reset.
namespace RoutineManager {

Handle<Routine> StartRoutine(Task<> task);
void StopAllRoutines();

} // namespace RoutineManager
} // namespace Vantor
