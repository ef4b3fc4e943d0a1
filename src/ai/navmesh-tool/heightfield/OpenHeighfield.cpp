#include "ai/navmesh-tool/heightfield/OpenHeighfield.h"

#include "ai/navmesh-tool/heightfield/SpanOrdering.h"
#include "base/Error.h"
#include "base/containers/Lists.h"

#include <cmath>

namespace Quillon {
namespace {

constexpr int STEP_X[] = {0, 1, 0, -1};
constexpr int STEP_Z[] = {-1, 0, 1, 0};
constexpr int STRAIGHT_DISTANCE = 2;
constexpr int DIAGONAL_DISTANCE = 3;

} // namespace

OpenHeighfield::OpenHeighfield(const SolidHeighfield& solid)
    : _settings(solid.Settings()), _matrixWidth(solid.Matrix().Width()), _matrixDepth(solid.Matrix().Depth())
{
    const float volumeTop = solid.Origin().y + _settings.height;
    const size_t cellCount = static_cast<size_t>(_matrixWidth) * static_cast<size_t>(_matrixDepth);
    _spans.reserve(cellCount);
    _heights.reserve(cellCount);
    _cells.reserve(cellCount);
    _meshHeights.reserve(cellCount);
    _columnStarts.reserve(cellCount + 1);
    // A cell's corner lies along x by its column alone, and along z by its row alone.
    for (int x = 0; x < _matrixWidth; ++x) {
        _cornersX.push_back(solid.CellCorner(x, 0).x);
    }
    for (int z = 0; z < _matrixDepth; ++z) {
        _cornersZ.push_back(solid.CellCorner(0, z).z);
    }
    for (int z = 0; z < _matrixDepth; ++z) {
        for (int x = 0; x < _matrixWidth; ++x) {
            _columnStarts.push_back(Count(_spans));
            const HeightfieldColumn column = solid.Matrix().At(x, z);
            for (auto above = column.begin(); above != column.end();) {
                const SolidSpan& ground = *above++;
                const float top = above != column.end() ? above->floor : volumeTop;
                if (solid.IsWalkable(ground) && _settings.deltaHeight < top - ground.ceil) {
                    _spans.emplace_back();
                    _cells.push_back({static_cast<int16_t>(x), static_cast<int16_t>(z)});
                    _heights.push_back({ground.ceil, top});
                    _meshHeights.push_back(ground.yposition);
                }
            }
        }
    }
    _columnStarts.push_back(Count(_spans));
    RequireLinksInReach();
}

void OpenHeighfield::RequireLinksInReach() const
{
    // A span links only to the columns beside its own, and the farthest of them starts a row later: from its column's
    // start up to the end of that one, all within reach.
    const int cellCount = Count(_columnStarts) - 1;
    for (int cell = 0; cell < cellCount; ++cell) {
        const int rowLater = std::min(cell + _matrixWidth + 1, cellCount);
        if (_columnStarts[rowLater] - _columnStarts[cell] > OpenSpan::MAX_LINK) {
            throw ArgumentError("The volume's rows hold too many spans to link: cellSize is too small");
        }
    }
}

void OpenHeighfield::LinkNeighboursSpans()
{
    // A column's turn reads and writes its own spans and, of its neighbours' spans, the links that face it; removed
    // are only its own. So two turns meet only where their columns are neighbours, which lie in the same order
    // whether the columns are walked along x or along z: walked as they lie in memory, row by row.
    if (_columnStarts.empty()) {
        throw InvalidOperationError("The spans are linked already");
    }
    std::vector<OpenSpan*> loose;
    for (int z = 0; z < _matrixDepth; ++z) {
        for (int x = 0; x < _matrixWidth; ++x) {
            for (OpenSpan& span : Column(x, z)) {
                LinkNeighbours(span, x, z);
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
    // Only the links read where each cell's spans begin. Freed now, its block is taken by the ordering's array of
    // distances, the same size, so that a first bake maps one array fewer.
    LargeVector<int>().swap(_columnStarts);
}

void OpenHeighfield::Trimspans()
{
    // The edge is that of before the call, so it is found whole before any of it goes. The first call walks every span
    // for it. Once a ring has gone, every span left that lacks a neighbour lost its link to that ring, as it had all
    // four before, so the next edge is the spans beside the ring: the calls after the first walk only those.
    if (!_isNextEdgeFound) {
        for (OpenSpan& span : Spans()) {
            if (span.NumNeighbours() < 4) {
                _nextEdge.push_back(&span);
            }
        }
    }
    // Every span of the edge lacks a neighbour, so a neighbour that still has all four is left, and loses its first
    // link to the edge now: it is listed then, once, in the order in which the edge first reaches it.
    SpanList beside;
    for (size_t index = 0; index < _nextEdge.size(); ++index) {
        FetchAhead(_nextEdge, index);
        OpenSpan* span = _nextEdge[index];
        for (OpenSpan* neighbour : span->Neighbours()) {
            if (neighbour && neighbour->NumNeighbours() == 4) {
                beside.push_back(neighbour);
            }
        }
        span->Destroy();
    }
    _nextEdge = std::move(beside);
    _isNextEdgeFound = true;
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
        span.borderDistance = static_cast<int16_t>(DistanceThrough(span, 3, 0));
    }
    _maxBorderDist = 0;
    for (OpenSpan& span : Spans() | std::views::filter(isInner) | std::views::reverse) {
        const int distance = std::min<int>(span.borderDistance, DistanceThrough(span, 1, 2));
        span.borderDistance = static_cast<int16_t>(distance);
        _maxBorderDist = std::max(_maxBorderDist, distance);
    }
}

void OpenHeighfield::OrderSpans()
{
    // Sized for every span, removed ones included, rather than grown: each block that growth frees would wait,
    // resident, for a request of its size.
    LargeVector<int> distances;
    distances.reserve(_spans.size());
    for (const OpenSpan& span : Spans()) {
        distances.push_back(span.borderDistance);
    }
    const LargeVector<int> places = PlaceByBorderDistance(std::move(distances), _maxBorderDist);
    _orderedSpan.resize(places.size());
    for (auto place = places.begin(); const OpenSpan& span : Spans()) {
        _orderedSpan[*place++] = static_cast<int>(IndexOf(span));
    }
}

std::span<OpenSpan> OpenHeighfield::Column(int x, int z)
{
    if (x < 0 || x >= _matrixWidth || z < 0 || z >= _matrixDepth) {
        return {};
    }
    const int cell = x + z * _matrixWidth;
    return {_spans.begin() + _columnStarts[cell], _spans.begin() + _columnStarts[cell + 1]};
}

void OpenHeighfield::LinkNeighbours(OpenSpan& span, int x, int z)
{
    const Heights& own = HeightsOf(span);
    for (const int direction : {0, 2, 3, 1}) {
        // A span linked already takes no other, and the neighbours walked before it have mostly linked it already.
        if (span.HasNeighbour(direction)) {
            continue;
        }
        for (OpenSpan& other : Column(x + STEP_X[direction], z + STEP_Z[direction])) {
            if (!other.isRemoved && IsNeigbours(own, other)) {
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

int OpenHeighfield::DistanceThrough(const OpenSpan& span, int along, int across) const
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

SpanPositions OpenHeighfield::OriginalPositions() const
{
    return {_spans, _cells, _meshHeights, _cornersX, _cornersZ};
}

bool OpenHeighfield::IsNeigbours(const Heights& own, const OpenSpan& potential) const
{
    const Heights& other = HeightsOf(potential);
    const float sharedHeadroom = std::min(own.ceil, other.ceil) - std::max(own.floor, other.floor);
    return std::abs(other.floor - own.floor) < _settings.stepHeight && sharedHeadroom >= _settings.deltaHeight;
}

} // namespace Quillon
