#pragma once

#include "server/Namespace.h"

namespace Engine {
class ScriptLine;
struct Finding;
} // namespace Engine

namespace GameServer {

/// After "server": "pushes "Reinforcements" "A convoy is in" to "000000000000000000000001"", optionally followed by
/// "with "Enum_Id" "PVE_ENERGY"": the push service sends it to the player's last installation.
void PushToPlayer(ScriptLine& line);

/// After "server player "000000000000000000000001"": "notification mask 62", or "push token", which holds once the
/// player has one.
Finding IsPlayerNotified(const std::string& playerId, ScriptLine& line);

} // namespace GameServer
