/*
 * Decides whether two vertical spans lie close enough to become one, and folds one into the other
 * in place.
 */
#include "ai/navmesh-tool/heightfield/SolidSpan.h"

namespace Quillon {

bool SolidSpan::Mergeable(const SolidSpan& other, float spanMergeDelta) const
{
    const SolidSpan& upper = ceil >= other.ceil ? *this : other;
    const SolidSpan& lower = ceil >= other.ceil ? other : *this;
    return upper.floor - lower.ceil <= spanMergeDelta || upper.floor <= lower.floor;
}

void SolidSpan::Merge(const SolidSpan& other)
{
    // Settled before ceil changes: after the max below, this span could no longer be the lower
    // one.
    const bool keepsTop = ceil != other.ceil ? ceil > other.ceil : NormalDot() > other.NormalDot();
    if (!keepsTop) {
        spanNormal = other.spanNormal;
    }
    floor = std::min(floor, other.floor);
    ceil = std::max(ceil, other.ceil);
    yposition = std::max(yposition, other.yposition);
}

} // namespace Quillon
