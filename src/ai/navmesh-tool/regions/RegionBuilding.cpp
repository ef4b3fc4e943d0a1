#include "ai/navmesh-tool/regions/RegionBuilding.h"

namespace Quillon {
namespace {

/// `OpenSpan::NO_REGION` for none, and for the void.
uint16_t RegionIdOf(const OpenSpan* span)
{
    return span ? span->regionId : OpenSpan::NO_REGION;
}

/// What the regions' growth keeps from one call to the next.
struct Growth
{
    /// The level at which the regions grow.
    int level = 0;

    /// The spans that expand at this level in the region under way: those it had queued for the level, then those it
    /// claims.
    SpanList expanding;

    /// Of the spans of each border distance, how many no region holds yet.
    std::vector<int> unclaimed;
};

/// A span expands at the first level that is at most one above its border distance. Each level has a queue of its
/// own, so that a level reads only the spans that it expands: with one queue for all, every span that waited was read
/// again at each level, on a large floor a load from memory each.
void Claim(Region& region, OpenSpan& span, Growth& growth)
{
    region.AddSpan(span);
    --growth.unclaimed[span.borderDistance];
    if (span.borderDistance == OpenSpan::BORDER) {
        return;
    }
    if (const int level = span.borderDistance + 1; level >= growth.level) {
        growth.expanding.push_back(&span);
    } else {
        region.toExpandSpans.At(level, growth.level).push_back(&span);
    }
}

void MoveTo(RegionSet& set, Region& region, OpenSpan& span)
{
    if (Region* former = set.RegionOf(span)) {
        former->RemoveSpan(span);
    }
    region.AddSpan(span);
}

/// Takes it out of its region first.
void Remove(RegionSet& set, OpenSpan& span)
{
    if (Region* former = set.RegionOf(span)) {
        former->RemoveSpan(span);
    }
    span.Destroy();
}

/// Claims the eight neighbours that no region holds.
void ClaimNeighbours(Region& region, const OpenSpan& span, Growth& growth)
{
    for (int id = 0; id < 8; ++id) {
        if (OpenSpan* neighbour = span.GetNeighbour(id); neighbour && !neighbour->HasRegion()) {
            Claim(region, *neighbour, growth);
        }
    }
}

/// Asks for the diagonals' lines, through the links of the straight neighbours, which must have arrived by then.
void FetchDiagonals(const OpenSpan& span)
{
    for (int diagonal = 0; diagonal < 4; ++diagonal) {
        if (const OpenSpan* corner = span.GetDiag(diagonal)) {
            __builtin_prefetch(corner);
        }
    }
}

/// Floods through the spans that the region queued for this level, and those that they claim which are at most one
/// level below it. Lower ones wait in the queue of their level.
void ExpandRegion(Region& region, Growth& growth)
{
    SpanList& queue = growth.expanding;
    SpanList& queued = region.toExpandSpans.At(growth.level, growth.level);
    // A seed is claimed before the call: what the region had queued for the level comes first.
    queue.insert(queue.begin(), queued.begin(), queued.end());
    queued.clear();
    for (size_t index = 0; index < queue.size(); ++index) {
        FetchAhead(queue, index);
        if (index + FETCH_AHEAD / 4 < queue.size()) {
            FetchDiagonals(*queue[index + FETCH_AHEAD / 4]);
        }
        ClaimNeighbours(region, *queue[index], growth);
    }
    queue.clear();
}

Region& RegionForSeed(RegionSet& set, const OpenSpan& seed)
{
    for (const OpenSpan* neighbour : seed.Neighbours()) {
        if (Region* region = set.RegionOf(neighbour)) {
            return *region;
        }
    }
    return set.Create();
}

/// Two sides of a span on which another region may flank it. `alongX` is the flanking neighbour in the span's row.
struct Flank
{
    int alongX;
    int alongZ;

    /// Indices into: the two flanking neighbours, then the cell beside each that lies away from the corner.
    std::array<int, 4> takingOrder;
};

constexpr Flank FLANKS[] = {{3, 2, {0, 1, 2, 3}}, {3, 0, {0, 1, 3, 2}}, {1, 0, {1, 0, 3, 2}}, {1, 2, {0, 1, 2, 3}}};

void CollectUnlinkedCorner(const Region& region, const OpenSpan& span, SpanList& candidates)
{
    for (const Flank& flank : FLANKS) {
        const int awayX = OpenSpan::Turn(flank.alongX, 2);
        const int awayZ = OpenSpan::Turn(flank.alongZ, 2);
        OpenSpan* besideX = span.Neighbour(flank.alongX);
        OpenSpan* besideZ = span.Neighbour(flank.alongZ);
        const bool isFlanked = RegionIdOf(besideX) != region.id && RegionIdOf(besideX) == RegionIdOf(besideZ);
        const bool isBacked =
            RegionIdOf(span.Neighbour(awayX)) == region.id && RegionIdOf(span.Neighbour(awayZ)) == region.id;
        if (isFlanked && isBacked && !besideX->HasNeighbour(flank.alongZ)) {
            OpenSpan* const cells[] = {besideX, besideZ, besideX->Neighbour(awayZ), besideZ->Neighbour(awayX)};
            for (const int index : flank.takingOrder) {
                candidates.push_back(cells[index]);
            }
        }
    }
}

/// Each span goes where its first neighbour outside the region is: to another region, or off the heightfield.
void Dissolve(RegionSet& set, Region& region)
{
    std::deque<OpenSpan*> queue(region.spans.begin(), region.spans.end());
    region.spans.clear();
    while (!queue.empty()) {
        OpenSpan& span = *queue.front();
        queue.pop_front();
        const std::array<OpenSpan*, 4> neighbours = span.Neighbours();
        OpenSpan* const* outside =
            FindFirst(neighbours, [&](const OpenSpan* next) { return RegionIdOf(next) != region.id; });
        if (!outside) {
            queue.push_back(&span);
        } else if (Region* heir = set.RegionOf(*outside)) {
            heir->AddSpan(span);
        } else {
            Remove(set, span);
        }
    }
}

bool IsOnePath(const OpenSpan* span)
{
    return (!span->HasNeighbour(1) && !span->HasNeighbour(3)) || (!span->HasNeighbour(0) && !span->HasNeighbour(2));
}

void DestroyAndRequeue(RegionSet& set, OpenSpan& span, SpanList& queue)
{
    std::ranges::copy_if(span.Neighbours(), std::back_inserter(queue), [](const OpenSpan* next) { return next; });
    Remove(set, span);
}

/// `OpenSpan::NO_REGION` counts the sides on the void.
int CountNeighboursIn(const OpenSpan& span, uint16_t regionId)
{
    const auto isIn = [regionId](const OpenSpan* neighbour) { return RegionIdOf(neighbour) == regionId; };
    return static_cast<int>(std::ranges::count_if(span.Neighbours(), isIn));
}

} // namespace

void FindRegions(RegionSet& set, OpenHeighfield& field)
{
    // The ordered spans lie all over the heightfield, and most are claimed by the time the walk reaches them, so that
    // it passes them at once: they are fetched well ahead, and a level's walk ends once none of its spans is left
    // unclaimed.
    constexpr int SEEDS_AHEAD = 64;

    const auto ordered = field.OrderedSpans();
    const auto spansAt = [ordered](int level) {
        return std::ranges::equal_range(ordered, level, {}, [](const OpenSpan* span) { return span->borderDistance; });
    };
    Growth growth;
    for (int level = 0; level <= field.MaxBorderDist(); ++level) {
        growth.unclaimed.push_back(Count(spansAt(level)));
    }
    for (int level = field.MaxBorderDist(); level >= 0; --level) {
        growth.level = level;
        for (Region* region : set.regions) {
            ExpandRegion(*region, growth);
        }
        const auto levelSpans = spansAt(level);
        const int first = static_cast<int>(levelSpans.begin() - ordered.begin());
        for (int index = first + Count(levelSpans) - 1; index >= first && growth.unclaimed[level] > 0; --index) {
            if (index >= SEEDS_AHEAD) {
                __builtin_prefetch(ordered[index - SEEDS_AHEAD]);
            }
            if (OpenSpan& seed = *ordered[index]; !seed.HasRegion()) {
                Region& region = RegionForSeed(set, seed);
                Claim(region, seed, growth);
                ExpandRegion(region, growth);
            }
        }
    }
    for (Region* region : set.regions) {
        region->toExpandSpans = {};
    }
}

void MixRegionsConnection(RegionSet& set)
{
    for (Region* region : set.regions) {
        SpanList candidates;
        for (size_t index = 0; index < region->spans.size(); ++index) {
            FetchAhead(region->spans, index, FETCH_FAR_AHEAD);
            const OpenSpan& span = *region->spans[index];
            if (!span.IsInterior() && span.NumNeighbours() == 4) {
                CollectUnlinkedCorner(*region, span, candidates);
            }
        }
        for (OpenSpan* candidate : candidates) {
            if (candidate && !region->Holds(*candidate)) {
                MoveTo(set, *region, *candidate);
            }
        }
    }
}

void MergeSmallRegions(RegionSet& set, int regionMinSize)
{
    std::vector<Region*> kept;
    for (Region* region : set.regions) {
        if (Count(region->spans) < regionMinSize) {
            Dissolve(set, *region);
        } else {
            kept.push_back(region);
        }
    }
    set.regions = std::move(kept);
}

void FixOnePathSpans(OpenHeighfield& field, RegionSet& set)
{
    SpanList queue;
    for (OpenSpan& span : field.Spans()) {
        if (IsOnePath(&span)) {
            queue.push_back(&span);
        }
    }
    for (size_t index = 0; index < queue.size(); ++index) {
        if (IsOnePath(queue[index])) {
            DestroyAndRequeue(set, *queue[index], queue);
        }
    }
}

void FixOrphansSpans(OpenHeighfield& field, RegionSet& set)
{
    SpanList queue;
    for (OpenSpan& span : field.Spans()) {
        if (!span.IsInterior()) {
            queue.push_back(&span);
        }
    }
    for (size_t index = 0; index < queue.size(); ++index) {
        FetchAhead(queue, index);
        OpenSpan& span = *queue[index];
        if (CountNeighboursIn(span, span.regionId) != 1) {
            continue;
        }

        // Of the three other sides, at most one region, or the void, can hold two.
        const auto holdsTwoSides = [&](const OpenSpan* next) { return CountNeighboursIn(span, RegionIdOf(next)) >= 2; };
        const std::array<OpenSpan*, 4> neighbours = span.Neighbours();
        OpenSpan* const* winner = FindFirst(neighbours, holdsTwoSides);
        if (winner && *winner) {
            MoveTo(set, *set.RegionOf(*winner), span);
        } else if (winner) {
            DestroyAndRequeue(set, span, queue);
        }
    }
}

} // namespace Quillon
