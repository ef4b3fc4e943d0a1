#pragma once

#include "ai/foundation/geometry/Polygon.h"
#include "ai/foundation/graph/Graph.h"
#include "ai/navmesh-tool/heightfield/OpenSpan.h"
#include "ai/navmesh-tool/heightfield/SpanPositions.h"
#include "ai/navmesh-tool/regions/GraphSides.h"
#include "base/containers/Lists.h"
#include "base/math/Color.h"

#include <deque>

namespace Quillon {

/// Queues of spans by the level at which they are taken, for a walk down the levels that queues spans only for the
/// level under way or below it. The queues lie in a ring by level, which grows to reach the lowest level asked for.
class LevelQueues
{
public:
    /// `level` is at most `currentLevel`, and no span is queued above `currentLevel`. Inlined: the regions' growth asks
    /// for one at every claim that waits.
    SpanList& At(int level, int currentLevel)
    {
        if (const int reach = currentLevel - level + 1; reach > Count(_ring)) {
            Grow(reach, currentLevel);
        }
        return _ring[level & (Count(_ring) - 1)];
    }

private:
    /// A size that is a power of two, so that a level's place is a mask of it, even below level 0.
    void Grow(int reach, int currentLevel);

    std::vector<SpanList> _ring;
};

struct Region;

/// A side of one region's outline that faces a side of another's. Side k runs from vertex k to the next.
struct RegionLink
{
    Region* region = nullptr;
    int inputArcId = 0;
    int outputArcId = 0;

    bool operator==(const RegionLink&) const = default;
};

/// A connected group of spans, which the steps of the generation turn into an outline and then into convex polygons.
struct Region
{
    /// Does not take the span out of the list of its former region.
    void AddSpan(OpenSpan& span);
    void RemoveSpan(OpenSpan& span);

    bool Holds(const OpenSpan& span) const { return span.regionId == id; }

    /// The vertex of the outer outline, counted round it.
    OpenSpan& Vertex(int index) const;

    /// The same for every run, and far from those of the regions made just before.
    Color DisplayColor() const;

    int id = 0;
    SpanList spans;

    /// While regions grow: the spans whose neighbours are still to be claimed at a lower level, by the level at which
    /// they expand.
    LevelQueues toExpandSpans;
    SpanList borders;

    /// Closed, and clockwise seen from above. The first is the outer one, and the others go round holes.
    std::vector<SpanList> contours;

    /// The corners to which each contour is simplified.
    std::vector<SpanList> mandatoryVertices;

    /// Its edges in the region graph. Two regions may share several borders.
    std::vector<RegionLink> links;
    std::vector<Region*> connectedRegions;
    Ref<Graph<Polygon>> subRegionGraph;
    /// The sides of its polygons, found once for the links among them and for those with the regions beside it.
    GraphSides subRegionSides;
};

/// Owns every region of one generation.
class RegionSet
{
public:
    /// Appends it to `regions`. A span holds its region's id in 16 bits, so a set refuses to make more regions than
    /// those ids count.
    Region& Create();

    /// Null for `OpenSpan::NO_REGION`.
    Region* Find(uint16_t regionId) { return regionId == OpenSpan::NO_REGION ? nullptr : &_all[regionId]; }

    /// Null where no region holds it, or where there is no span.
    Region* RegionOf(const OpenSpan& span) { return Find(span.regionId); }
    Region* RegionOf(const OpenSpan* span) { return span ? Find(span->regionId) : nullptr; }

    /// The live regions, followed by the deleted ones if asked.
    std::vector<Region*> GetRegions(bool includeDeleted) const;

    std::vector<Region*> regions;

    /// Those that the mesh leaves out because nothing links to them.
    std::vector<Region*> deletedRegions;

    /// Of the spans that the regions hold, where their outlines' corners stand.
    SpanPositions positions;

private:
    std::deque<Region> _all;
};

} // namespace Quillon
