#pragma once

#include "ai/navmesh-tool/heightfield/OpenHeighfield.h"
#include "ai/navmesh-tool/regions/Region.h"

// The steps that part the spans into regions, in their order.
namespace Quillon {

/// Grows regions outwards from the spans farthest from any border, one level of distance at a time.
void FindRegions(RegionSet& set, OpenHeighfield& field);

/// Where another region flanks a span on two sides without being linked round the corner, takes that corner over.
void MixRegionsConnection(RegionSet& set);

void MergeSmallRegions(RegionSet& set, int regionMinSize);

/// Removes the passages that are one cell wide.
void FixOnePathSpans(OpenHeighfield& field, RegionSet& set);

/// Hands over or removes the spans that hang on their region by a single link.
void FixOrphansSpans(OpenHeighfield& field, RegionSet& set);

} // namespace Quillon
