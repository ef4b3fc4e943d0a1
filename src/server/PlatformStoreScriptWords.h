#pragma once

#include "server/Namespace.h"

namespace Engine {
class ScriptLine;
} // namespace Engine

namespace GameServer {

/// "server store cancels the next purchase", "... refuses the next purchase", "... leaves the next purchase pending",
/// and "server store settles pending purchases": what the platform's store does with the purchases to come, as a
/// player who changes their mind or a bank that declines or delays the payment would.
void StoreStep(ScriptLine& line);

} // namespace GameServer
