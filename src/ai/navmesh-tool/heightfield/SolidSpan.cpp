#include "ai/navmesh-tool/heightfield/SolidSpan.h"

#include "base/containers/Lists.h"

namespace Quillon {

bool SolidSpan::Mergeable(const SolidSpan& other, float spanMergeDelta) const
{
    const SolidSpan& upper = ceil >= other.ceil ? *this : other;
    const SolidSpan& lower = ceil >= other.ceil ? other : *this;
    return upper.floor - lower.ceil <= spanMergeDelta || upper.floor <= lower.floor;
}

void SolidSpan::Merge(const SolidSpan& other)
{
    const bool keepsTop = ceil != other.ceil ? ceil > other.ceil : NormalDot() > other.NormalDot();
    if (!keepsTop) {
        spanNormal = other.spanNormal;
    }
    floor = std::min(floor, other.floor);
    ceil = std::max(ceil, other.ceil);
    yposition = std::max(yposition, other.yposition);
}

void HeightfieldColumn::AddOrMerge(SolidSpan span, float deltaSpan)
{
    // A grown span may reach further ones, so the search begins again.
    for (size_t index = 0; index < spans.size();) {
        if (spans[index].Mergeable(span, deltaSpan)) {
            spans[index].Merge(span);
            span = RemoveAt(spans, static_cast<int>(index));
            index = 0;
        } else {
            ++index;
        }
    }
    spans.push_back(span);
}

void HeightfieldColumn::OrderSpans()
{
    if (spans.size() > 1) {
        StableSortBy(spans, [](const SolidSpan& span) { return span.floor; });
    }
}

} // namespace Quillon
