#pragma once

#include "server/Namespace.h"

namespace Engine {
class ScriptLine;
struct Finding;
} // namespace Engine

namespace GameServer {

/// "support got a ticket "A soldier went missing"", which holds once the support service's stand-in has filed a
/// ticket with that subject.
Finding SupportReceived(ScriptLine& line);

} // namespace GameServer
