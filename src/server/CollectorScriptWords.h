#pragma once

#include "server/Namespace.h"

namespace Engine {
class ScriptLine;
struct Finding;
} // namespace Engine

namespace GameServer {

/// "sent "notification.open"", or "sent "notification.open" with "pushNotif" 1", which holds once the online services'
/// collector has such an event, with that member's value written as text; "sent once ..." holds while it has exactly
/// one.
Finding CollectorReceived(ScriptLine& line);

} // namespace GameServer
