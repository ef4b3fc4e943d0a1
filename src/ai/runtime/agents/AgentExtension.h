#pragma once

#include <string>

namespace Quillon {

class Agent;

/// Reports on an agent for the log. The animator in them is the first on or beneath its scene object.
namespace AgentExtension {

/// Its position, path, stance, tags and running trees.
std::string LogMoveInfo(Agent& agent);

/// Its position, the layers that reload and shoot, and the call stack.
std::string LogWeaponInfo(const Agent& agent);

} // namespace AgentExtension
} // namespace Quillon
