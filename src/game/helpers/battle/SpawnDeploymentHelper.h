#pragma once

#include <array>

/// Where a soldier enters the arena, given its slot on the deployment grid.
namespace Halberd::SpawnDeploymentHelper {

/// From grid slot (line * 3 + row) to the index of the arena's spawn position. The grid's lines come in reverse order,
/// and within a line the first two rows are exchanged: the arenas' spawn lists are laid out in that order.
inline constexpr std::array<int, 9> ARENA_SPAWN_INDEX_BY_TACTIC_INDEX{7, 6, 8, 4, 3, 5, 1, 0, 2};

} // namespace Halberd::SpawnDeploymentHelper
