#pragma once

#include "base/containers/LargeBlocks.h"

#include <span>

namespace Quillon {

/// The places of the spans' distances, from 0 to `maxBorderDist`, by rising distance. Among equals the order is the one
/// that inserting each span before the first equal that a binary search meets would give. Regions are seeded in that
/// order, so another sort gives another mesh.
LargeVector<int> OrderByBorderDistance(std::span<const int> distances, int maxBorderDist);

} // namespace Quillon
