#pragma once

#include <string>

namespace Quillon {

class Agent;

/// Reports on an agent for the log. The animator in them is the first on or beneath its scene object.
namespace AgentExtension {

/// One line for error texts: "Null" for no agent, else the agent followed by its scene object's name.
std::string GetName(const Agent* agent);

/// The ids of the trees that the agent runs, on one line.
std::string LogRunningBTNames(const Agent& agent);

/// Its position, path, stance, tags and running trees.
std::string LogMoveInfo(Agent& agent);

/// Its position, the layers that reload and shoot, and the call stack.
std::string LogWeaponInfo(const Agent& agent);

} // namespace AgentExtension
} // namespace Quillon
