#pragma once

#include "ai/navigation/mesh/FlatNavmesh.h"

namespace Quillon {

/// Pulls a path taut through a corridor into `path`, replacing what it held. The path holds the corners to turn at and
/// ends with the destination, even when the corridor stops short of it. It does not hold `from`, and a corner may come
/// twice in a row.
void PullThroughCorridor(const FlatNavmesh& mesh, const Corridor& corridor, Vector3 from, Vector3 destination,
                         std::vector<Vector3>& path);

} // namespace Quillon
