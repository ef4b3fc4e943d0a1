#pragma once

#include "base/containers/LargeBlocks.h"

#include <span>

namespace Quillon {

/// Where each span comes, when the spans are ordered by their distances, from 0 to `maxBorderDist`, rising. Among
/// equals the order is the one that inserting each span before the first equal that a binary search meets would give.
/// Regions are seeded in that order, so another sort gives another mesh.
LargeVector<int> PlaceByBorderDistance(std::span<const int> distances, int maxBorderDist);

} // namespace Quillon
