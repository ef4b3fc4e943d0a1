#pragma once

#include "ai/navmesh-tool/regions/Region.h"

namespace Quillon {

/// Fits the regions together, drops those that nothing links to, and cuts the rest into convex polygons. The largest is
/// kept in any case. Returns how many outlines could be cut only in part; each is also logged.
int FindSubRegions(RegionSet& set, float cellSize);

/// All the regions' polygons in one graph, linked wherever those of connected regions share a side.
Ref<Graph<Polygon>> GenerateConvexNavMesh(const RegionSet& set);

} // namespace Quillon
