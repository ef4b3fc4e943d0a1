#pragma once

#include "ai/navmesh-tool/heightfield/OpenSpan.h"
#include "base/Error.h"
#include "base/containers/LargeBlocks.h"
#include "base/containers/Lists.h"
#include "base/math/Vector.h"

#include <span>
#include <vector>

namespace Quillon {

/// Where each span of one array stands in the world: at first its cell's lower corner, at the height of the surface's
/// mesh. Fitting the regions' borders together moves the corners of their outlines. The region steps alone read them,
/// so the spans that every step walks do not carry them.
class SpanPositions
{
public:
    SpanPositions() = default;

    /// One position for each of `spans`, in their order. The spans stay where they are for as long as these are read.
    SpanPositions(std::span<const OpenSpan> spans, LargeVector<Vector3> positions)
        : _first(spans.data()), _positions(std::move(positions))
    {
        if (_positions.size() != spans.size()) {
            throw ArgumentError("Each span needs one position");
        }
    }

    Vector3& operator[](const OpenSpan& span) { return At(_positions, IndexOf(span)); }
    const Vector3& operator[](const OpenSpan& span) const { return At(_positions, IndexOf(span)); }

private:
    long long IndexOf(const OpenSpan& span) const { return &span - _first; }

    const OpenSpan* _first = nullptr;
    LargeVector<Vector3> _positions;
};

} // namespace Quillon
