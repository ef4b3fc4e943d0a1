/*
 * Picks the vertices that each region's outline must keep. Along a contour these are the spans
 * where the set of neighbouring regions changes, or the two farthest apart when there are fewer
 * than two changes. Stretches along the void then gain vertices wherever the contour strays too
 * far from a straight edge. Last, pairs of diagonal vertices on free edges give way to the corner
 * between them, which rewrites the contour as well, so detection has to come first.
 */
#include "ai/navmesh-tool/regions/MandatoryVertices.h"

#include "ai/foundation/geometry/GeometryUtils.h"

namespace Quillon {
namespace {

/// The spans of a contour from `start` up to, but without, `end`.
SpanList Stretch(const SpanList& contour, const OpenSpan& start, const OpenSpan& end)
{
    SpanList stretch;
    // Wraps past the contour's last span, so end may stand before start. Nothing but end stops the
    // walk, so it has to be on the contour.
    for (int index = IndexOf(contour, &start); At(contour, index) != &end; index = (index + 1) % Count(contour)) {
        stretch.push_back(contour[index]);
    }
    return stretch;
}

SpanList FindChangePoints(const SpanList& contour)
{
    SpanList points;
    if (contour.empty()) {
        return points;
    }
    // What a span touches is read once: at the next span it is what lies before.
    RegionsAround before = RegionsBeside(*contour.back());
    for (int index = 0; index < Count(contour); ++index) {
        FetchAhead(contour, index);
        const RegionsAround after = RegionsBeside(*contour[index]);
        if (!std::ranges::is_permutation(before, after)) {
            points.push_back(contour[index]);
        }
        if (before.size() == after.size()) {
            before = after;
            continue;
        }

        // A span that touches one region more or less is a change of its own, and leaving it is not another.
        ++index;
        // The span after such a change is read but not tested: after a change at 3, span 4 becomes
        // what lies before, and 5 is tested next.
        if (index < Count(contour)) {
            before = RegionsBeside(*contour[index]);
        }
    }
    return points;
}

/// In the contour's order.
SpanList FarthestApart(const SpanList& contour, const SpanPositions& positions)
{
    SpanList ends = {contour.front(), contour.back()};
    float farthest = 0;
    for (size_t first = 0; first < contour.size(); ++first) {
        for (size_t second = first + 1; second < contour.size(); ++second) {
            const float distance = Math::DistanceSquared(positions[*contour[first]], positions[*contour[second]]);
            if (distance > farthest) {
                farthest = distance;
                ends = {contour[first], contour[second]};
            }
        }
    }
    return ends;
}

// Keeps the span farthest from the segment between start and end, if it is beyond maxEdgeDist, and
// splits both halves again against their own segments. Pushing between the two calls leaves the
// vertices in the contour's order.
void SplitNullBorder(const SpanList& contour, OpenSpan& start, OpenSpan& end, SpanList& vertices,
                     const SpanPositions& positions, float maxEdgeDist)
{
    OpenSpan* farthest = nullptr;
    float farthestDistance = maxEdgeDist;
    for (OpenSpan* span : Stretch(contour, start, end)) {
        const float distance = Utils::DistancePointSegment(positions[start], positions[end], positions[*span]);
        // Were start itself chosen, the second call below would get the same stretch again,
        // without end.
        if (distance > farthestDistance && span != &start) {
            farthest = span;
            farthestDistance = distance;
        }
    }
    if (farthest) {
        SplitNullBorder(contour, start, *farthest, vertices, positions, maxEdgeDist);
        vertices.push_back(farthest);
        SplitNullBorder(contour, *farthest, end, vertices, positions, maxEdgeDist);
    }
}

bool FacesNothing(const OpenSpan& span)
{
    // The void, and no region but its own.
    const RegionsAround around = RegionsBeside(span);
    const auto isVoidOrOwn = [&](uint16_t regionId) {
        return regionId == OpenSpan::NO_REGION || regionId == span.regionId;
    };
    return std::ranges::find(around, OpenSpan::NO_REGION) != around.end() && std::ranges::all_of(around, isVoidOrOwn);
}

SpanList DetectMandatoriesVertices(const SpanList& contour, const SpanPositions& positions, float maxEdgeDistance)
{
    SpanList points = FindChangePoints(contour);
    const bool isSeeded = points.size() < 2;
    if (isSeeded) {
        points = FarthestApart(contour, positions);
    }

    SpanList vertices;
    for (size_t index = 0; index < points.size(); ++index) {
        OpenSpan& start = *points[index];
        OpenSpan& end = *points[(index + 1) % points.size()];
        vertices.push_back(&start);
        // A border shared with another region stays straight between its change points. The middle
        // span is judged for the whole stretch, as the ends may touch further regions. Seeded ends
        // mark no change, so their stretches are split whatever they face.
        if (isSeeded || FacesNothing(MiddleOfStretch(contour, start, end))) {
            SplitNullBorder(contour, start, end, vertices, positions, maxEdgeDistance);
        }
    }
    return vertices;
}

bool TouchesNoOtherRegion(const OpenSpan& span)
{
    return std::ranges::all_of(RegionsBeside(span), [&](uint16_t regionId) {
        return regionId == OpenSpan::NO_REGION || regionId == span.regionId;
    });
}

/// For two diagonal neighbours on a free edge, the cell between them, if there is exactly one.
OpenSpan* FindCornerBetween(const OpenSpan& first, const OpenSpan& second)
{
    // The corner is a neighbour of first, so this also keeps it from being a cell of another
    // region.
    if (!TouchesNoOtherRegion(first) || !TouchesNoOtherRegion(second)) {
        return nullptr;
    }
    for (int diagonal = 0; diagonal < 4; ++diagonal) {
        OpenSpan* left = first.Neighbour(diagonal);
        OpenSpan* right = first.Neighbour(OpenSpan::Turn(diagonal, 1));
        if (first.GetDiag(diagonal) == &second && (!left || !right)) {
            return left ? left : right;
        }
    }
    return nullptr;
}

void MergeMandatoryVertices(SpanList& contour, SpanList& vertices)
{
    for (size_t index = 0; index < vertices.size();) {
        OpenSpan* first = vertices[index];
        OpenSpan* second = vertices[(index + 1) % vertices.size()];
        OpenSpan* corner = FindCornerBetween(*first, *second);
        if (!corner || Contains(contour, corner)) {
            ++index;
            continue;
        }
        // Both lists change, so that the new vertex can still be found on the contour. The index
        // stays, to try the corner against the vertex after it; each merge takes one vertex out,
        // so the loop ends.
        for (SpanList* list : {&contour, &vertices}) {
            std::ranges::replace(*list, first, corner);
            std::erase(*list, second);
        }
    }
}

} // namespace

void ComputeMandatoriesVertices(RegionSet& set, float maxEdgeDistance)
{
    for (Region* region : set.regions) {
        region->mandatoryVertices.clear();
        for (SpanList& contour : region->contours) {
            region->mandatoryVertices.push_back(DetectMandatoriesVertices(contour, set.positions, maxEdgeDistance));
            MergeMandatoryVertices(contour, region->mandatoryVertices.back());
        }
    }
}

OpenSpan& MiddleOfStretch(const SpanList& contour, const OpenSpan& start, const OpenSpan& end)
{
    return MiddleOfStretch(contour, IndexOf(contour, &start), IndexOf(contour, &end));
}

OpenSpan& MiddleOfStretch(const SpanList& contour, int first, int last)
{
    // A stretch that wraps counts its end one round later: from 8 to 2 on a contour of 10, (8 + 2
    // + 10) / 2 % 10 gives 0.
    return *At(contour, (first + last + (last < first ? Count(contour) : 0)) / 2 % Count(contour));
}

RegionsAround RegionsBeside(const OpenSpan& span)
{
    RegionsAround regions;
    for (const OpenSpan* neighbour : span.Neighbours()) {
        // A missing neighbour and one without a region count alike, as the void.
        regions.Add(neighbour ? neighbour->regionId : OpenSpan::NO_REGION);
    }
    return regions;
}

} // namespace Quillon
