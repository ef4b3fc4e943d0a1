#pragma once

#include "ai/navmesh-tool/heightfield/OpenSpan.h"

#include <vector>

namespace Quillon {

/// The spans by rising distance. Among equals the order is the one that inserting each span before the first equal that
/// a binary search meets would give. Regions are seeded in that order, so another sort gives another mesh.
std::vector<OpenSpan*> OrderByBorderDistance(const std::vector<OpenSpan*>& spans, int maxBorderDist);

} // namespace Quillon
