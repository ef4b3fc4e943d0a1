#pragma once

#include "server/Namespace.h"

namespace Engine {
class ScriptLine;
class ScriptPlayer;
struct Finding;
} // namespace Engine

namespace GameServer {

/// "platform refuses sign-in", "platform accepts sign-in" and "platform signs in as "P2"": what the platform's game
/// service does at the next sign-ins.
void PlatformStep(ScriptPlayer& player, ScriptLine& line);

/// "platform "P2" linked to player "000000000000000000000001"" and "platform achievement "ACH_DRILL" of "P1" at 100":
/// what the platform's game service's stand-in and the game server know.
Finding PlatformCondition(ScriptLine& line);

/// "server links platform "P2" to a new player at level 12": another device's player, linked to that account.
void LinkPlatformToNewPlayer(ScriptLine& line);

} // namespace GameServer
