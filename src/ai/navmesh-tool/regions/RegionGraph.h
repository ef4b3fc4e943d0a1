#pragma once

#include "ai/navmesh-tool/regions/Region.h"

// Outlines run through the outermost cells of their regions, a cell apart from each other. These steps join them.
namespace Quillon {

/// Links every side of an outline with the side that faces it.
void GenerateRegionGraph(RegionSet& set);

/// Bypasses the regions that have shrunk to a line, snaps the ends of linked sides together, and fills each gap that
/// is left with a triangle region.
void FitRegionGraphBorders(RegionSet& set);

/// Whether the straight line of cells from `start` up to, but not into, `end` can be followed along the links.
bool Dda(const OpenSpan& start, const OpenSpan& end, const SpanPositions& positions);

} // namespace Quillon
