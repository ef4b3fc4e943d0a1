#pragma once

#include "base/containers/LargeBlocks.h"

namespace Quillon {

/// Where each span comes, when the spans are ordered by their distances, from 0 to `maxBorderDist`, rising. Among
/// equals the order is the one that inserting each span before the first equal that a binary search meets would give.
/// Regions are seeded in that order, so another sort gives another mesh. The places come back in the distances' array,
/// which a large floor would otherwise map twice over.
LargeVector<int> PlaceByBorderDistance(LargeVector<int> distances, int maxBorderDist);

} // namespace Quillon
