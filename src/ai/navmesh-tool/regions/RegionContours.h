#pragma once

#include "ai/navmesh-tool/regions/Region.h"

// The steps that trace the edge of each region, in their order.
namespace Quillon {

/// Finds each region's border spans, and cleans them so that they form loops.
void ComputeRegionBorder(RegionSet& set);

/// Walks the border spans into clockwise contours.
void ComputeRegionsContours(RegionSet& set);

/// Puts the outer contour first, makes a region of each part that is cut off from it, and drops what has no contour.
void ComputeHolesAndIslands(RegionSet& set);

} // namespace Quillon
