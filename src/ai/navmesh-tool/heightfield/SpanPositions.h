#pragma once

#include "ai/navmesh-tool/heightfield/OpenSpan.h"
#include "base/Error.h"
#include "base/containers/Lists.h"
#include "base/containers/OrderedMap.h"
#include "base/math/Vector.h"

#include <cstdint>
#include <span>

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
/// The first positions are made from what the heightfield keeps, and only the corners that move are held here: an
/// array of every span's position was one of the bake's largest, for the few spans that the outlines move.
class SpanPositions
{
public:
    SpanPositions() = default;

    /// For each of `spans`, in their order, its cell and the height of the surface's mesh in it; and the lower corner
    /// of each column of the grid along x and of each row along z. The spans and these stay where they are for as long
    /// as the positions are read.
    SpanPositions(std::span<const OpenSpan> spans, std::span<const SpanCell> cells, std::span<const float> meshHeights,
                  std::span<const float> cornersX, std::span<const float> cornersZ)
        : _first(spans.data()), _cells(cells), _meshHeights(meshHeights), _cornersX(cornersX), _cornersZ(cornersZ)
    {
        if (_cells.size() != spans.size() || _meshHeights.size() != spans.size()) {
            throw ArgumentError("Each span needs one cell and one height");
        }
    }

    Vector3 operator[](const OpenSpan& span) const
    {
        const long long index = IndexOf(span);
        if (const Vector3* moved = _moved.Find(index)) {
            return *moved;
        }
        const SpanCell cell = At(_cells, index);
        return {At(_cornersX, cell.x), At(_meshHeights, index), At(_cornersZ, cell.z)};
    }

    void Move(const OpenSpan& span, Vector3 position)
    {
        const long long index = IndexOf(span);
        if (!HasIndex(_cells, index)) {
            ThrowBadIndex(index, _cells.size());
        }
        _moved.Set(index, position);
    }

    /// Makes room for `count` moved corners in all, so that moving up to that many allocates nothing.
    void ReserveMoves(int count) { _moved.Reserve(count); }

    SpanCell Cell(const OpenSpan& span) const { return At(_cells, IndexOf(span)); }

    /// Asks for the span's line and that of its cell, ahead of a read of both.
    void Fetch(const OpenSpan& span) const
    {
        __builtin_prefetch(&span);
        __builtin_prefetch(_cells.data() + IndexOf(span));
    }

private:
    long long IndexOf(const OpenSpan& span) const { return &span - _first; }

    const OpenSpan* _first = nullptr;
    std::span<const SpanCell> _cells;
    std::span<const float> _meshHeights;
    std::span<const float> _cornersX;
    std::span<const float> _cornersZ;

    /// By the span's index. Its slots and entries lie in two flat arrays, where a node a corner lay all over the heap.
    OrderedMap<long long, Vector3> _moved;
};

} // namespace Quillon
