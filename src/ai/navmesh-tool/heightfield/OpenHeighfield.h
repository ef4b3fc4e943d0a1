#pragma once

#include "ai/navmesh-tool/heightfield/OpenSpan.h"
#include "ai/navmesh-tool/heightfield/SolidHeighfield.h"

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

    /// Also removes the spans that have fewer than two links when their column's turn comes.
    void LinkNeighboursSpans();

    /// Removes one ring of spans from every edge.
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
    const std::vector<OpenSpan*>& OrderedSpans() const { return _orderedSpan; }

    /// The position at which the span was made: its cell's lower corner, at the height of the surface's mesh.
    Vector3 OriginalPosition(const OpenSpan& span) const
    {
        return {_origin.x + static_cast<float>(span.x) * _settings.cellSize, span.originalHeight,
                _origin.z + static_cast<float>(span.z) * _settings.cellSize};
    }

    int MaxBorderDist() const { return _maxBorderDist; }

private:
    /// Removed spans included. Empty outside the grid.
    std::span<OpenSpan> Column(int x, int z);
    void LinkNeighbours(OpenSpan& span);

    NavmeshSettings _settings;
    Vector3 _origin;
    int _matrixWidth;
    int _matrixDepth;

    /// Row by row. Never resized after construction.
    std::vector<OpenSpan> _spans;

    /// Where each cell's spans begin, with one more entry for the end.
    std::vector<int> _columnStarts;
    std::vector<OpenSpan*> _orderedSpan;
    int _maxBorderDist = 0;
};

} // namespace Quillon
