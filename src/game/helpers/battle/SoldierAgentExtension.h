#pragma once

namespace Halberd {

class SoldierAgent;

namespace SoldierAgentExtension {

/// Whether the player may move the soldier now: alive, not casting its active ability, free of every tag that holds it
/// in place, and standing still.
bool CanBeForceMove(const SoldierAgent* soldier);

} // namespace SoldierAgentExtension

} // namespace Halberd
