#pragma once

#include "ai/navmesh-tool/heightfield/OpenSpan.h"
#include "base/Error.h"
#include "base/containers/Lists.h"
#include "base/math/Vector.h"

#include <cstdint>
#include <span>
#include <unordered_map>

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
///
/// The first positions are read where the heightfield keeps them, and only the corners that move are held here: a
/// copy of every span's position was one of the bake's largest arrays, for the few spans that the outlines move.
class SpanPositions
{
public:
    SpanPositions() = default;

    /// One first position and one cell for each of `spans`, in their order. The spans, the positions and the cells stay
    /// where they are for as long as these are read.
    SpanPositions(std::span<const OpenSpan> spans, std::span<const Vector3> firstPositions,
                  std::span<const SpanCell> cells)
        : _first(spans.data()), _firstPositions(firstPositions), _cells(cells)
    {
        if (_firstPositions.size() != spans.size() || _cells.size() != spans.size()) {
            throw ArgumentError("Each span needs one position and one cell");
        }
    }

    Vector3 operator[](const OpenSpan& span) const
    {
        const long long index = IndexOf(span);
        const auto moved = _moved.find(index);
        return moved != _moved.end() ? moved->second : At(_firstPositions, index);
    }

    void Move(const OpenSpan& span, Vector3 position)
    {
        const long long index = IndexOf(span);
        if (!HasIndex(_firstPositions, index)) {
            ThrowBadIndex(index, _firstPositions.size());
        }
        _moved.insert_or_assign(index, position);
    }

    SpanCell Cell(const OpenSpan& span) const { return At(_cells, IndexOf(span)); }

private:
    long long IndexOf(const OpenSpan& span) const { return &span - _first; }

    const OpenSpan* _first = nullptr;
    std::span<const Vector3> _firstPositions;

    /// By the span's index.
    std::unordered_map<long long, Vector3> _moved;
    std::span<const SpanCell> _cells;
};

} // namespace Quillon
