#include "ai/navmesh-tool/regions/RegionGraph.h"

#include "ai/navmesh-tool/regions/MandatoryVertices.h"
#include "base/containers/OrderedMap.h"

namespace Quillon {
namespace {

int SideCount(const Region& region)
{
    return region.mandatoryVertices.empty() ? 0 : Count(region.mandatoryVertices.front());
}

int SideCount(const RegionSet& set)
{
    int count = 0;
    for (const Region* region : set.regions) {
        count += SideCount(*region);
    }
    return count;
}

RegionLink MirrorOf(Region& region, const RegionLink& link)
{
    return {&region, link.outputArcId, link.inputArcId};
}

void Link(Region& region, RegionLink link)
{
    region.links.push_back(link);
    link.region->links.push_back(MirrorOf(region, link));
}

void Unlink(Region& region, RegionLink link)
{
    RemoveFirst(region.links, link);
    RemoveFirst(link.region->links, MirrorOf(region, link));
}

void Connect(Region& first, Region& second)
{
    first.connectedRegions.push_back(&second);
    second.connectedRegions.push_back(&first);
}

/// The cells of the regions' outer outlines, each region's side by side. A side's facing side is found by walks over
/// the outline of each region beside it, whose spans lie all over the heightfield: each cell is read from there once.
class OutlineCells
{
public:
    explicit OutlineCells(const RegionSet& set)
    {
        _cells.reserve(SideCount(set));
        for (const Region* region : set.regions) {
            if (region->id >= Count(_ranges)) {
                _ranges.resize(region->id + 1);
            }
            _ranges[region->id] = {Count(_cells), SideCount(*region)};
            for (int vertex = 0; vertex < SideCount(*region); ++vertex) {
                _cells.push_back(set.positions.Cell(region->Vertex(vertex)));
            }
        }
    }

    /// Empty for a region that the set no longer lists: only the listed ones have outlines.
    std::span<const SpanCell> Of(const Region& region) const
    {
        if (region.id >= Count(_ranges)) {
            return {};
        }
        const auto [first, count] = _ranges[region.id];
        return std::span(_cells).subspan(first, count);
    }

private:
    struct Range
    {
        int first = 0;
        int count = 0;
    };

    std::vector<SpanCell> _cells;
    /// By region id.
    std::vector<Range> _ranges;
};

int NearestVertex(std::span<const SpanCell> outline, SpanCell goal)
{
    const auto distance = [&](SpanCell cell) { return Math::LengthSquared(Vector2(cell.x - goal.x, cell.z - goal.z)); };
    return static_cast<int>(std::ranges::min_element(outline, {}, distance) - outline.begin());
}

/// The other outline runs along the shared border the opposite way, so its side begins near the end of ours.
std::optional<int> FindMirrorArcId(std::span<const SpanCell> outline, std::span<const SpanCell> facingOutline,
                                   int arcId)
{
    if (facingOutline.empty()) {
        return std::nullopt;
    }
    const int nearStart = NearestVertex(facingOutline, outline[arcId]);
    const int nearEnd = NearestVertex(facingOutline, outline[(arcId + 1) % Count(outline)]);
    return nearStart != nearEnd ? std::optional(nearEnd) : std::nullopt;
}

/// The span halfway along each side of each region's outline, region after region. Each vertex is found in the
/// contour once, rather than once for each of its two sides.
SpanList SideMiddles(const RegionSet& set)
{
    SpanList middles;
    middles.reserve(SideCount(set));
    std::vector<int> places;
    for (const Region* region : set.regions) {
        if (SideCount(*region) == 0) {
            continue;
        }
        const SpanList& contour = At(region->contours, 0);
        places.clear();
        for (int vertex = 0; vertex < SideCount(*region); ++vertex) {
            places.push_back(IndexOf(contour, &region->Vertex(vertex)));
        }
        for (int side = 0; side < SideCount(*region); ++side) {
            middles.push_back(&MiddleOfStretch(contour, places[side], places[(side + 1) % Count(places)]));
        }
    }
    return middles;
}

void LinkSide(RegionSet& set, const OutlineCells& outlines, Region& region, int side, const OpenSpan& middle)
{
    for (const uint16_t otherId : RegionsBeside(middle)) {
        Region* other = set.Find(otherId);
        const auto isThisSide = [&](const RegionLink& link) { return link.region == other && link.inputArcId == side; };
        if (!other || other == &region || std::ranges::any_of(region.links, isThisSide)) {
            continue;
        }
        if (const std::optional<int> facing = FindMirrorArcId(outlines.Of(region), outlines.Of(*other), side)) {
            Link(region, {other, side, *facing});
            Connect(region, *other);
        }
    }
}

void Bypass(Region& region)
{
    const RegionLink first = region.links[0];
    const RegionLink second = region.links[1];
    Unlink(region, first);
    Unlink(region, second);
    region.connectedRegions.clear();
    if (first.region != second.region) {
        Link(*first.region, {second.region, first.outputArcId, second.outputArcId});
        Connect(*first.region, *second.region);
    }
}

/// The answers of the line tests between the ends of linked sides, by their ends. A test reads only the cells and the
/// links, which snapping leaves alone, so it gives the same answer every time; and each link is snapped once from each
/// of its regions with the same tests, each of which walks cells that lie all over the heightfield.
class LineTests
{
public:
    /// A link and its mirror ask for the same four tests at most, so there are no more than two answers a link.
    LineTests(const SpanPositions& positions, int linkCount) : _positions(positions)
    {
        _answers.Reserve(2 * linkCount);
    }

    bool CanFollow(const OpenSpan& start, const OpenSpan& end)
    {
        const std::pair<const OpenSpan*, const OpenSpan*> ends = {&start, &end};
        if (const bool* known = _answers.Find(ends)) {
            return *known;
        }
        return _answers.Set(ends, Quillon::Dda(start, end, _positions));
    }

private:
    const SpanPositions& _positions;
    OrderedMap<std::pair<const OpenSpan*, const OpenSpan*>, bool> _answers;
};

/// The start of a side stays where it is if it sees the far end of the facing side and the vertex after that.
void SnapStart(SpanPositions& positions, LineTests& lines, OpenSpan& start, const Region& facingRegion, int facingSide)
{
    OpenSpan& meeting = facingRegion.Vertex(facingSide + 1);
    if (lines.CanFollow(start, meeting) && lines.CanFollow(start, facingRegion.Vertex(facingSide + 2))) {
        positions.Move(meeting, positions[start]);
    } else {
        positions.Move(start, positions[meeting]);
    }
}

/// Asks for what snapping the region's links reads first: the ends of both sides of each link and the vertex after
/// each, with their cells. On a large floor the outlines' vertices lie all over the heightfield, so the line tests
/// wait on each of them.
void FetchLinkEnds(const SpanPositions& positions, const Region& region)
{
    for (const RegionLink& link : region.links) {
        for (int offset = 0; offset < 3; ++offset) {
            positions.Fetch(region.Vertex(link.inputArcId + offset));
            positions.Fetch(link.region->Vertex(link.outputArcId + offset));
        }
    }
}

void FillGap(RegionSet& set, Region& region, RegionLink link)
{
    Region& other = *link.region;
    OpenSpan& a0 = region.Vertex(link.inputArcId);
    OpenSpan& a1 = region.Vertex(link.inputArcId + 1);
    OpenSpan& b0 = other.Vertex(link.outputArcId);
    OpenSpan& b1 = other.Vertex(link.outputArcId + 1);
    const SpanPositions& positions = set.positions;
    if (positions[a0] == positions[b1] && positions[a1] == positions[b0]) {
        return;
    }

    Region& triangle = set.Create();
    triangle.connectedRegions = {&region, &other};
    triangle.mandatoryVertices = {{&a1, &a0, positions[b0] != positions[a1] ? &b0 : &b1}};
    Unlink(region, link);
    Link(region, {&triangle, link.inputArcId, 0});
    Link(other, {&triangle, link.outputArcId, 1});
}

} // namespace

void GenerateRegionGraph(RegionSet& set)
{
    const OutlineCells outlines(set);
    // Linking changes no outline, so the middles are found first and fetched ahead of the walk that reads what lies
    // beside them.
    const SpanList middles = SideMiddles(set);
    size_t next = 0;
    for (Region* region : set.regions) {
        for (int side = 0; side < SideCount(*region); ++side, ++next) {
            FetchAhead(middles, next);
            LinkSide(set, outlines, *region, side, *middles[next]);
        }
    }
}

void FitRegionGraphBorders(RegionSet& set)
{
    const std::vector<Region*> regions = set.regions;
    for (Region* region : regions) {
        if (SideCount(*region) <= 2 && region->links.size() == 2) {
            Bypass(*region);
        }
    }
    int linkCount = 0;
    for (const Region* region : regions) {
        linkCount += Count(region->links);
    }
    LineTests lines(set.positions, linkCount);
    // Sized for one moved corner a link that a region lists: each link's snaps move a corner at each end of its side,
    // and its mirror's snaps the same two. Where a mirror's snaps move other corners, the table only grows.
    set.positions.ReserveMoves(linkCount);
    for (size_t index = 0; index < regions.size(); ++index) {
        if (index + 1 < regions.size()) {
            FetchLinkEnds(set.positions, *regions[index + 1]);
        }
        Region* region = regions[index];
        for (const RegionLink& link : region->links) {
            SnapStart(set.positions, lines, region->Vertex(link.inputArcId), *link.region, link.outputArcId);
            SnapStart(set.positions, lines, link.region->Vertex(link.outputArcId), *region, link.inputArcId);
        }
    }
    for (Region* region : regions) {
        for (const RegionLink& link : std::vector(region->links)) {
            if (!link.region->contours.empty()) {
                FillGap(set, *region, link);
            }
        }
    }
}

bool Dda(const OpenSpan& start, const OpenSpan& end, const SpanPositions& positions)
{
    // The id of the neighbour at each offset, by z and then by x.
    constexpr int NEIGHBOUR_IDS[3][3] = {{7, 0, 1}, {6, -1, 2}, {5, 4, 3}};

    const SpanCell from = positions.Cell(start);
    const SpanCell to = positions.Cell(end);
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.z - from.z));
    Vector2 ideal(from.x, from.z);
    const OpenSpan* span = &start;

    // Each move goes to the neighbour at that offset.
    int x = from.x;
    int z = from.z;
    for (int step = 1; step < steps && span; ++step) {
        ideal += Vector2(to.x - from.x, to.z - from.z) / static_cast<float>(steps);
        const int dx = std::clamp(static_cast<int>(std::nearbyint(ideal.x)) - x, -1, 1);
        const int dz = std::clamp(static_cast<int>(std::nearbyint(ideal.y)) - z, -1, 1);
        if (dx != 0 || dz != 0) {
            span = span->GetNeighbour(NEIGHBOUR_IDS[dz + 1][dx + 1]);
            x += dx;
            z += dz;
        }
    }
    return span != nullptr;
}

} // namespace Quillon
