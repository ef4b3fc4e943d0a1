#include "ai/navmesh-tool/regions/ConvexSubRegions.h"

#include "ai/foundation/graph/EdgeConnections.h"
#include "ai/navmesh-tool/regions/RegionGraph.h"
#include "base/log/Console.h"

#include <fmt/format.h>
#include <unordered_map>

namespace Quillon {
namespace {

constexpr int MAX_MERGES = 1000;
constexpr float MIN_AREA = 1e-4f;
constexpr float WEIGHT_WITHIN_REGION = 0;
constexpr float WEIGHT_ACROSS_REGIONS = 1;

using Corners = std::vector<Vector3>;
using Node = GraphNode<Polygon>;

Corners CellCenters(const SpanList& spans, const SpanPositions& positions, float cellSize)
{
    Corners corners;
    for (const OpenSpan* span : spans) {
        corners.push_back(positions[*span] + Vector3(cellSize / 2, 0, cellSize / 2));
    }

    // Snapping may have moved neighbouring vertices onto one point.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) {
        corners.pop_back();
    }
    return corners;
}

/// Makes the outline go over to the hole at their nearest corners, round it the other way, and back.
void BridgeHole(Corners& outline, Corners hole)
{
    size_t from = 0;
    size_t to = 0;
    for (size_t outer = 0; outer < outline.size(); ++outer) {
        for (size_t inner = 0; inner < hole.size(); ++inner) {
            if (Math::DistanceSquared(outline[outer], hole[inner]) < Math::DistanceSquared(outline[from], hole[to])) {
                from = outer;
                to = inner;
            }
        }
    }
    std::rotate(hole.begin(), hole.begin() + to + 1, hole.end());
    std::ranges::reverse(hole);
    hole.insert(hole.end(), {hole.front(), outline[from]});
    outline.insert(outline.begin() + from + 1, hole.begin(), hole.end());
}

Corners BuildOutline(const Region& region, const SpanPositions& positions, float cellSize)
{
    Corners outline = CellCenters(region.mandatoryVertices.front(), positions, cellSize);
    for (const SpanList& hole : std::span(region.mandatoryVertices).subspan(1)) {
        if (!hole.empty() && !outline.empty()) {
            BridgeHole(outline, CellCenters(hole, positions, cellSize));
        }
    }
    return outline;
}

/// The side that runs between the same corners as the polygon's side, the other way.
SideKey FacingKey(const Polygon& polygon, int side)
{
    return {polygon.Corner(side + 1), polygon.Corner(side)};
}

/// The polygons that have each side, found by its two ends, while polygons are merged.
class SideTable
{
public:
    void Add(int polygonIndex, const Polygon& polygon)
    {
        for (int side = 0; side < polygon.NumCorners(); ++side) {
            _sides[{polygon.Corner(side), polygon.Corner(side + 1)}] = {polygonIndex, side};
        }
    }

    void Remove(const Polygon& polygon)
    {
        for (int side = 0; side < polygon.NumCorners(); ++side) {
            _sides.erase({polygon.Corner(side), polygon.Corner(side + 1)});
        }
    }

    const Side* FindFacing(const Polygon& polygon, int side) const
    {
        const auto found = _sides.find(FacingKey(polygon, side));
        return found != _sides.end() ? &found->second : nullptr;
    }

private:
    struct KeyHash
    {
        size_t operator()(const SideKey& key) const { return HashKey(key); }
    };

    std::unordered_map<SideKey, Side, KeyHash> _sides;
};

/// Makes the merge along the longest shared side that leaves a convex polygon. False when there is none.
bool MergeOnce(std::vector<Ref<Polygon>>& polygons, SideTable& sides)
{
    Ref<Polygon> best;
    std::pair<int, int> parts;
    float bestLength = 0;
    for (int index = 0; index < Count(polygons); ++index) {
        for (int side = 0; polygons[index] && side < polygons[index]->NumCorners(); ++side) {
            const Polygon& polygon = *polygons[index];
            const float length = Math::Distance(polygon.Corner(side), polygon.Corner(side + 1));
            const Side* facing = length > bestLength ? sides.FindFacing(polygon, side) : nullptr;
            if (!facing || facing->polygon == index) {
                continue;
            }
            const Ref<Polygon> merged = Polygon::MergePolygon(polygon, *polygons[facing->polygon], side, facing->index);
            if (merged->IsConvex()) {
                best = merged;
                parts = {index, facing->polygon};
                bestLength = length;
            }
        }
    }
    if (best) {
        sides.Remove(*std::exchange(polygons[parts.first], best));
        sides.Remove(*std::exchange(polygons[parts.second], nullptr));
        sides.Add(parts.first, *best);
    }
    return best != nullptr;
}

void MergeConvexSubRegions(std::vector<Ref<Polygon>>& polygons)
{
    SideTable sides;
    for (int index = 0; index < Count(polygons); ++index) {
        sides.Add(index, *polygons[index]);
    }
    int mergeCount = 0;
    while (mergeCount < MAX_MERGES && MergeOnce(polygons, sides)) {
        ++mergeCount;
    }
    std::erase(polygons, nullptr);
}

/// Links each polygon of `from` with those of `to` that share a side with it, once for each pair.
void LinkSharedSides(Graph<Polygon>& graph, const GraphSides& from, const GraphSides& to, float weight)
{
    for (const GraphSides::Facing& side : from.FacingSides()) {
        const Side* facing = to.MayHold(side.ends) ? to.Find(side.ends) : nullptr;
        const Ref<Node>& node = from.NodeOf(side.side);
        if (facing && to.NodeOf(*facing) != node && !node->GetEdgeTo(to.NodeOf(*facing))) {
            graph.BindNodes(node, to.NodeOf(*facing), weight,
                            New<PolygonEdgeConnection>(side.side.index, facing->index));
        }
    }
}

bool HasNoArea(const Ref<Polygon>& polygon)
{
    float twiceArea = 0;
    for (int corner = 2; corner < polygon->NumCorners(); ++corner) {
        const Vector3 first = polygon->points.front();
        twiceArea += Math::Cross(polygon->points[corner - 1] - first, polygon->points[corner] - first).y;
    }
    return twiceArea / 2 < MIN_AREA;
}

/// False when part of the outline is left over.
bool FindConvexSubRegions(Region& region, const SpanPositions& positions, float cellSize)
{
    Polygon outline(BuildOutline(region, positions, cellSize));
    std::vector<Ref<Polygon>> polygons = Polygon::Triangulate(outline);
    MergeConvexSubRegions(polygons);
    std::erase_if(polygons, HasNoArea);

    region.subRegionGraph = New<Graph<Polygon>>(false);
    for (const Ref<Polygon>& polygon : polygons) {
        polygon->ComputeEdgesData();
        region.subRegionGraph->AddNode(New<Node>(polygon));
    }
    region.subRegionSides = GraphSides(*region.subRegionGraph);
    LinkSharedSides(*region.subRegionGraph, region.subRegionSides, region.subRegionSides, WEIGHT_WITHIN_REGION);
    return outline.NumCorners() <= 2;
}

void DropUnlinkedRegions(RegionSet& set)
{
    const auto largest =
        std::ranges::max_element(set.regions, {}, [](const Region* region) { return region->spans.size(); });
    const Region* spared = largest != set.regions.end() ? *largest : nullptr;
    const auto isDropped = [&](const Region* region) { return region->connectedRegions.empty() && region != spared; };
    set.deletedRegions = Filter(set.regions, isDropped);
    std::erase_if(set.regions, isDropped);
}

/// The place of each region in `regions`, by its id; -1 for those that are not there.
std::vector<int> PlacesById(const std::vector<Region*>& regions)
{
    std::vector<int> places;
    for (int place = 0; place < Count(regions); ++place) {
        if (regions[place]->id >= Count(places)) {
            places.resize(regions[place]->id + 1, -1);
        }
        places[regions[place]->id] = place;
    }
    return places;
}

/// Whether linking the region with its neighbour at `index` into `mesh` would bind nothing, as the two were linked
/// before: the neighbour is listed earlier among the region's, or it came earlier among the mesh's regions and lists
/// this one, no two of whose sides have the same ends. Half of the mesh's look-ups went to such pairs, and the tables
/// they read lie all over the heap.
///
/// Linking binds each polygon to every one that shares a side with it, once for each pair, so the same two regions
/// linked again bind nothing. Linked the other way round they bind nothing either, but only as the mesh is not
/// oriented: the earlier linking found each of this region's sides from the side facing it, and each bind made the
/// edge's mirror too. Where two of its sides have the same ends, its table found only the last of them then, and the
/// other is still to bind.
bool WasLinkedWith(const Region& region, size_t index, const std::vector<int>& places, const Graph<Polygon>& mesh)
{
    if (mesh.oriented) {
        throw InvalidOperationError("Regions linked one way round are taken as linked both ways, which holds only in a "
                                    "mesh that is not oriented");
    }
    const std::vector<Region*>& neighbours = region.connectedRegions;
    const Region* other = neighbours[index];
    const auto earlier = neighbours.begin() + static_cast<std::ptrdiff_t>(index);
    if (std::find(neighbours.begin(), earlier, other) != earlier) {
        return true;
    }
    const int otherPlace = other->id < Count(places) ? places[other->id] : -1;
    return otherPlace >= 0 && otherPlace < places[region.id] && !region.subRegionSides.RepeatsASide() &&
           Contains(other->connectedRegions, &region);
}

} // namespace

int FindSubRegions(RegionSet& set, float cellSize)
{
    GenerateRegionGraph(set);
    FitRegionGraphBorders(set);
    DropUnlinkedRegions(set);

    int unfinishedCount = 0;
    for (Region* region : set.regions) {
        if (!FindConvexSubRegions(*region, set.positions, cellSize)) {
            Console::Warning(
                fmt::format("Part of region {} has no ear to cut, and is left out of the mesh", region->id));
            ++unfinishedCount;
        }
    }
    return unfinishedCount;
}

Ref<Graph<Polygon>> GenerateConvexNavMesh(const RegionSet& set)
{
    const Ref<Graph<Polygon>> mesh = New<Graph<Polygon>>(false);
    for (const Region* region : set.regions) {
        mesh->MergeGraph(*region->subRegionGraph);
    }
    const std::vector<int> places = PlacesById(set.regions);
    for (const Region* region : set.regions) {
        for (size_t index = 0; index < region->connectedRegions.size(); ++index) {
            const Region& other = *region->connectedRegions[index];
            if (other.subRegionGraph && !WasLinkedWith(*region, index, places, *mesh)) {
                LinkSharedSides(*mesh, region->subRegionSides, other.subRegionSides, WEIGHT_ACROSS_REGIONS);
            }
        }
    }
    return mesh;
}

} // namespace Quillon
