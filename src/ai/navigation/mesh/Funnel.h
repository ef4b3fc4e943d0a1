#pragma once

#include "ai/navigation/mesh/FlatNavmesh.h"

namespace Quillon {

/// Pulls a path taut through a corridor. The result holds the corners to turn at and ends with the destination, even
/// when the corridor stops short of it. It does not hold `from`, and a corner may come twice in a row.
std::vector<Vector3> PullThroughCorridor(const FlatNavmesh& mesh, const Corridor& corridor, Vector3 from,
                                         Vector3 destination);

} // namespace Quillon
