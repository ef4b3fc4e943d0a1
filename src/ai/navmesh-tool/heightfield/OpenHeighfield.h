#pragma once

#include "ai/navmesh-tool/heightfield/OpenSpan.h"
#include "ai/navmesh-tool/heightfield/SolidHeighfield.h"
#include "ai/navmesh-tool/heightfield/SpanPositions.h"
#include "base/containers/LargeBlocks.h"

#include <ranges>

namespace Quillon {

/// The walkable surfaces of a volume, as linked spans. Its operations are steps, to be run in the order written.
class OpenHeighfield
{
public:
    /// The solid heightfield has been ordered.
    explicit OpenHeighfield(const SolidHeighfield& solid);
    OpenHeighfield(const OpenHeighfield&) = delete;
    OpenHeighfield& operator=(const OpenHeighfield&) = delete;

    /// Also removes the spans that have fewer than two links when their column's turn comes. Once: throws
    /// InvalidOperationError when called again.
    void LinkNeighboursSpans();

    /// Removes one ring of spans from every edge. Repeated calls follow one another, with no other step between them.
    void Trimspans();
    void BorderDetection();
    void ComputeDistanceField();
    void OrderSpans();

    /// The spans that are left, row by row, and from the bottom up within a cell: a view of the heightfield's own, so
    /// that a span removed while it is walked is skipped once the walk reaches it.
    auto Spans()
    {
        return std::views::filter(_spans, [](const OpenSpan& span) { return !span.isRemoved; });
    }

    /// By rising distance from the border, once ordered.
    auto OrderedSpans()
    {
        return std::views::transform(_orderedSpan, [spans = _spans.data()](int index) { return spans + index; });
    }

    /// The position at which the span was made: its cell's lower corner, at the height of the surface's mesh.
    Vector3 OriginalPosition(const OpenSpan& span) const { return OriginalPositions()[span]; }

    /// Those of every span, removed ones included, for the region steps to move, with the spans' cells: a view of the
    /// heightfield's arrays, which keep the first values.
    SpanPositions OriginalPositions() const;

    /// The free space's bottom, on the walkable surface, and its top.
    float Floor(const OpenSpan& span) const { return HeightsOf(span).floor; }
    float Ceil(const OpenSpan& span) const { return HeightsOf(span).ceil; }

    int MaxBorderDist() const { return _maxBorderDist; }

private:
    /// The linking reads both, span after span.
    struct Heights
    {
        float floor;
        float ceil;
    };

    /// Each link must fit within `OpenSpan::MAX_LINK`.
    void RequireLinksInReach() const;

    size_t IndexOf(const OpenSpan& span) const { return static_cast<size_t>(&span - _spans.data()); }
    const Heights& HeightsOf(const OpenSpan& span) const { return _heights[IndexOf(span)]; }

    /// Whether the floors differ by less than a step and the two free spaces overlap by the clearance at least.
    bool IsNeigbours(const Heights& own, const OpenSpan& potential) const;

    /// Removed spans included. Empty outside the grid. Only until the spans are linked.
    std::span<OpenSpan> Column(int x, int z);
    void LinkNeighbours(OpenSpan& span, int x, int z);

    /// The shortest way to a border through the neighbour in the same row, or through the three in the row `across`.
    int DistanceThrough(const OpenSpan& span, int along, int across) const;

    NavmeshSettings _settings;
    int _matrixWidth;
    int _matrixDepth;

    /// Row by row. Never resized after construction.
    LargeVector<OpenSpan> _spans;

    // One for each span, in the same order.
    LargeVector<Heights> _heights;
    LargeVector<SpanCell> _cells;

    /// The height of the surface's mesh, which with the cell's corner gives the span's first position.
    LargeVector<float> _meshHeights;

    /// The lower corners of the columns along x, and of the rows along z.
    std::vector<float> _cornersX;
    std::vector<float> _cornersZ;

    /// Where each cell's spans begin, with one more entry for the end. Empty once the spans are linked.
    LargeVector<int> _columnStarts;
    /// The spans' indices in `_spans`, half the size of pointers.
    LargeVector<int> _orderedSpan;
    int _maxBorderDist = 0;

    /// The spans that the next trim removes, once a trim has found them.
    SpanList _nextEdge;
    bool _isNextEdgeFound = false;
};

} // namespace Quillon
