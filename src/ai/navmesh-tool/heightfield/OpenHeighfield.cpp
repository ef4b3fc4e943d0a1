#include "ai/navmesh-tool/heightfield/OpenHeighfield.h"

#include "ai/navmesh-tool/heightfield/SpanOrdering.h"
#include "base/containers/Lists.h"

namespace Quillon {
namespace {

constexpr int STEP_X[] = {0, 1, 0, -1};
constexpr int STEP_Z[] = {-1, 0, 1, 0};
constexpr int STRAIGHT_DISTANCE = 2;
constexpr int DIAGONAL_DISTANCE = 3;

/// The shortest way to a border through the neighbour in the same row, or through the three in the row `across`.
int DistanceThrough(const OpenSpan& span, int along, int across)
{
    const OpenSpan& inNextRow = *span.Neighbour(across);
    int distance = std::min(span.Neighbour(along)->borderDistance, inNextRow.borderDistance) + STRAIGHT_DISTANCE;
    for (const OpenSpan* diagonal : {inNextRow.Neighbour(1), inNextRow.Neighbour(3)}) {
        if (diagonal) {
            distance = std::min(distance, diagonal->borderDistance + DIAGONAL_DISTANCE);
        }
    }
    return distance;
}

} // namespace

OpenHeighfield::OpenHeighfield(const SolidHeighfield& solid)
    : _settings(solid.Settings()),
      _origin(solid.Origin()),
      _matrixWidth(solid.Matrix().Width()),
      _matrixDepth(solid.Matrix().Depth())
{
    const float volumeTop = solid.Origin().y + _settings.height;
    const size_t cellCount = static_cast<size_t>(_matrixWidth) * static_cast<size_t>(_matrixDepth);
    _spans.reserve(cellCount);
    _columnStarts.reserve(cellCount + 1);
    for (int z = 0; z < _matrixDepth; ++z) {
        for (int x = 0; x < _matrixWidth; ++x) {
            _columnStarts.push_back(Count(_spans));
            const HeightfieldColumn column = solid.Matrix().At(x, z);
            for (auto above = column.begin(); above != column.end();) {
                const SolidSpan& ground = *above++;
                const float top = above != column.end() ? above->floor : volumeTop;
                if (solid.IsWalkable(ground) && _settings.deltaHeight < top - ground.ceil) {
                    const Vector3 corner = solid.CellCorner(x, z);
                    const Vector3 position(corner.x, ground.yposition, corner.z);
                    _spans.emplace_back(x, z, ground.ceil, top, position);
                }
            }
        }
    }
    _columnStarts.push_back(Count(_spans));
}

void OpenHeighfield::LinkNeighboursSpans()
{
    std::vector<OpenSpan*> loose;
    for (int x = 0; x < _matrixWidth; ++x) {
        for (int z = 0; z < _matrixDepth; ++z) {
            for (OpenSpan& span : Column(x, z)) {
                LinkNeighbours(span);
                if (span.NumNeighbours() < 2) {
                    loose.push_back(&span);
                }
            }
            for (OpenSpan* span : loose) {
                span->Destroy();
            }
            loose.clear();
        }
    }
}

void OpenHeighfield::Trimspans()
{
    // The edge is that of before the call, so it is found whole before any of it goes.
    std::vector<OpenSpan*> edge;
    for (OpenSpan& span : Spans()) {
        if (span.NumNeighbours() < 4) {
            edge.push_back(&span);
        }
    }
    for (OpenSpan* span : edge) {
        span->Destroy();
    }
}

void OpenHeighfield::BorderDetection()
{
    for (OpenSpan& span : Spans()) {
        const bool isSurrounded = span.Step(0, 1) && span.Step(1, 2) && span.Step(2, 3) && span.Step(3, 0);
        span.borderDistance = isSurrounded ? OpenSpan::NEED_INIT : OpenSpan::BORDER;
    }
}

void OpenHeighfield::ComputeDistanceField()
{
    // Neither pass makes a distance of 0, so both walk the same inner spans.
    const auto isInner = [](const OpenSpan& span) { return span.borderDistance != OpenSpan::BORDER; };
    for (OpenSpan& span : Spans() | std::views::filter(isInner)) {
        span.borderDistance = DistanceThrough(span, 3, 0);
    }
    _maxBorderDist = 0;
    for (OpenSpan& span : Spans() | std::views::filter(isInner) | std::views::reverse) {
        span.borderDistance = std::min(span.borderDistance, DistanceThrough(span, 1, 2));
        _maxBorderDist = std::max(_maxBorderDist, span.borderDistance);
    }
}

void OpenHeighfield::OrderSpans()
{
    std::vector<OpenSpan*> spans;
    for (OpenSpan& span : Spans()) {
        spans.push_back(&span);
    }
    _orderedSpan = OrderByBorderDistance(spans, _maxBorderDist);
}

std::span<OpenSpan> OpenHeighfield::Column(int x, int z)
{
    if (x < 0 || x >= _matrixWidth || z < 0 || z >= _matrixDepth) {
        return {};
    }
    const int cell = x + z * _matrixWidth;
    return {_spans.begin() + _columnStarts[cell], _spans.begin() + _columnStarts[cell + 1]};
}

void OpenHeighfield::LinkNeighbours(OpenSpan& span)
{
    for (const int direction : {0, 2, 3, 1}) {
        // A span linked already takes no other, and the neighbours walked before it have mostly linked it already.
        if (span.HasNeighbour(direction)) {
            continue;
        }
        for (OpenSpan& other : Column(span.x + STEP_X[direction], span.z + STEP_Z[direction])) {
            if (!other.isRemoved && span.IsNeigbours(other, _settings.deltaHeight, _settings.stepHeight)) {
                // A link that is replaced goes on both sides, or its other end would outlast a removal.
                const int back = OpenSpan::Turn(direction, 2);
                if (OpenSpan* replaced = other.Neighbour(back)) {
                    replaced->SetNeighbour(direction, nullptr);
                }
                other.SetNeighbour(back, &span);
                span.SetNeighbour(direction, &other);
                break;
            }
        }
    }
}

} // namespace Quillon
