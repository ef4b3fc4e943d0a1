#pragma once

#include "ai/navmesh-tool/heightfield/OpenSpan.h"
#include "base/Error.h"
#include "base/containers/LargeBlocks.h"
#include "base/containers/Lists.h"
#include "base/math/Vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Quillon {

/// The column of the heightfield that holds a span. The settings keep a side within 16 bits.
struct SpanCell
{
    int16_t x = 0;
    int16_t z = 0;
};

/// Where each span of one array stands: its cell, and in the world at first its cell's lower corner, at the height of
/// the surface's mesh. Fitting the regions' borders together moves the corners of their outlines. The region steps
/// alone read them, so the spans that every step walks do not carry them.
class SpanPositions
{
public:
    SpanPositions() = default;

    /// One position and one cell for each of `spans`, in their order. The spans and the cells stay where they are for
    /// as long as these are read.
    SpanPositions(std::span<const OpenSpan> spans, LargeVector<Vector3> positions, std::span<const SpanCell> cells)
        : _first(spans.data()), _positions(std::move(positions)), _cells(cells)
    {
        if (_positions.size() != spans.size() || _cells.size() != spans.size()) {
            throw ArgumentError("Each span needs one position and one cell");
        }
    }

    Vector3& operator[](const OpenSpan& span) { return At(_positions, IndexOf(span)); }
    const Vector3& operator[](const OpenSpan& span) const { return At(_positions, IndexOf(span)); }

    SpanCell Cell(const OpenSpan& span) const { return At(_cells, IndexOf(span)); }

private:
    long long IndexOf(const OpenSpan& span) const { return &span - _first; }

    const OpenSpan* _first = nullptr;
    LargeVector<Vector3> _positions;
    std::span<const SpanCell> _cells;
};

} // namespace Quillon
