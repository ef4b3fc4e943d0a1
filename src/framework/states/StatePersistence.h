#pragma once

#include "base/json/Json.h"

namespace Vantor {

class IStateMachine;

/// The machine's current state and history, with their contexts, as a section of the local save.
Json PackStateMachine(const IStateMachine& machine);

/// Only the machine's own states and the contexts that they declare can be named. An unknown state or a malformed
/// section throws and changes nothing; a context that cannot be read is logged and left out.
void RestoreStateMachine(IStateMachine& machine, const Json& section);

} // namespace Vantor
