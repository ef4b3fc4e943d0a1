#pragma once

#include "ai/navmesh-tool/regions/Region.h"
#include "ai/navmesh-tool/regions/RegionsAround.h"

namespace Quillon {

/// Simplifies every contour to the spans at which the neighbouring regions change, and to as many more as keep its free
/// edges within `maxEdgeDistance` of the outline.
void ComputeMandatoriesVertices(RegionSet& set, float maxEdgeDistance);

/// The span halfway along a contour from one of its spans to another.
OpenSpan& MiddleOfStretch(const SpanList& contour, const OpenSpan& start, const OpenSpan& end);
/// The same for the spans at those places of the contour, for a caller that knows them.
OpenSpan& MiddleOfStretch(const SpanList& contour, int first, int last);

/// The ids of the regions beside a span, its own included, each once and in the order of the directions.
/// `OpenSpan::NO_REGION` stands for the void.
RegionsAround RegionsBeside(const OpenSpan& span);

} // namespace Quillon
