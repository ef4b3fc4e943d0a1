#pragma once

namespace Halberd {

class SoldierAgent;

namespace SoldierAgentExtension {

/// The player may drag the soldier to another spot now: it is alive and standing still, not casting its active ability,
/// and neither held in place nor being revived.
bool CanBeForceMove(const SoldierAgent* soldier);

} // namespace SoldierAgentExtension

} // namespace Halberd
