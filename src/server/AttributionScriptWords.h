#pragma once

#include "server/Namespace.h"

namespace Engine {
class ScriptLine;
struct Finding;
} // namespace Engine

namespace GameServer {

/// "attribution got "af_iap_shop_visit"", optionally followed by "2 times" for an exact count; "attribution got call
/// "start""; "attribution got stop true" (or false), by the last stop or resume; "attribution got a customer id",
/// which holds once an SDK has been given one that names a player. What the attribution service's stand-in recorded.
Finding AttributionReceived(ScriptLine& line);

} // namespace GameServer
