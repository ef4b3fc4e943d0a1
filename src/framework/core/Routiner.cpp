/*
 * Forwards to the one global Routiner, so StopAllRoutines ends what any caller started through it.
 */
#include "framework/core/Routiner.h"

#include "base/object/Global.h"

namespace Vantor {

Handle<Routine> RoutineManager::StartRoutine(Task<> task)
{
    return Global<Routiner>().Start(std::move(task));
}

void RoutineManager::StopAllRoutines()
{
    Global<Routiner>().Reset();
}

} // namespace Vantor
