/*
 * Turns the spans of each region into closed contours, and splits a region whose contours are not
 * all joined. Border spans are flagged with `regionBorder` and tidied first; the walks then use up
 * `isMarked` on them, one contour at a time; last, a flood from the longest contour tells holes
 * from islands. The three public functions run in the order in which they stand here, since each
 * reads what the one before left in `borders` or `contours`. The walks and the flood share
 * `isMarked`, so each step must leave it cleared for the next.
 */
#include "ai/navmesh-tool/regions/RegionContours.h"

namespace Quillon {
namespace {

// Walks of three spans or fewer are dropped. `WalkClockwise` also counts on this when it reads the
// second span of a contour.
constexpr int MIN_CONTOUR_SPANS = 4;

// The flag does not say whose border it is, so the region is tested too. Null gives false.
bool IsBorderOf(const Region& region, const OpenSpan* span)
{
    return span && span->regionBorder && region.Holds(*span);
}

/// An interior span at which two straight runs of border meet.
bool IsInnerCorner(const Region& region, const OpenSpan& span)
{
    const auto leadsAlongBorder = [&](int direction) {
        return IsBorderOf(region, span.Neighbour(direction)) && IsBorderOf(region, span.Step(direction, direction));
    };
    return (leadsAlongBorder(0) || leadsAlongBorder(2)) && (leadsAlongBorder(1) || leadsAlongBorder(3));
}

void AddBorders(Region& region, const SpanList& spans)
{
    for (OpenSpan* span : spans) {
        span->regionBorder = true;
        region.borders.push_back(span);
    }
}

void FindBorderSpans(Region& region)
{
    SpanList outer;
    for (size_t index = 0; index < region.spans.size(); ++index) {
        FetchAhead(region.spans, index, FETCH_FAR_AHEAD);
        if (!region.spans[index]->IsInterior()) {
            outer.push_back(region.spans[index]);
        }
    }
    // The corner test reads the flags of the outer spans, so all of these must be set first. The
    // corners are collected before any of them is flagged, so one corner cannot make another.
    AddBorders(region, outer);
    AddBorders(region, Filter(region.spans, [&](const OpenSpan* span) {
                   return !span->regionBorder && IsInnerCorner(region, *span);
               }));
}

/// The span of the region that lies in this direction without being linked, found by going round a corner.
OpenSpan* FindRoundCorner(const Region& region, const OpenSpan& span, int direction)
{
    // Goes aside, ahead and back again: for direction 0 the steps are 3, 0, 1, and failing that 1,
    // 0, 3. Both end one cell ahead.
    for (const int quarters : {3, 1}) {
        const int aside = OpenSpan::Turn(direction, quarters);
        const OpenSpan* diagonal = span.Step(aside, direction);
        OpenSpan* found = diagonal ? diagonal->Neighbour(OpenSpan::Turn(aside, 2)) : nullptr;
        if (found && region.Holds(*found)) {
            return found;
        }
    }
    return nullptr;
}

void CloseGaps(const Region& region, OpenSpan& span, SpanList& noLongerBorders)
{
    for (int direction = 0; direction < 4; ++direction) {
        OpenSpan* found = span.HasNeighbour(direction) ? nullptr : FindRoundCorner(region, span, direction);
        if (!found) {
            continue;
        }
        // Linked from both sides, so that walks and floods can cross either way. The new link can
        // make either span interior, and it then stops being border.
        span.SetNeighbour(direction, found);
        found->SetNeighbour(OpenSpan::Turn(direction, 2), &span);
        for (OpenSpan* joined : {&span, found}) {
            if (joined->IsInterior()) {
                noLongerBorders.push_back(joined);
            }
        }
    }
}

bool IsLooseEnd(const Region& region, const OpenSpan& span)
{
    int borderCount = 0;
    for (int id = 0; id < 8; ++id) {
        borderCount += IsBorderOf(region, span.GetNeighbour(id)) ? 1 : 0;
    }
    // A contour needs one border span to come from and another to go to.
    return borderCount < 2;
}

void FixBorderConsistency(Region& region)
{
    SpanList removed;
    for (OpenSpan* span : region.borders) {
        CloseGaps(region, *span, removed);
    }
    // Runs after all gaps are closed, since the new links change which neighbours a span reaches.
    // Flags are cleared only once every span has been judged, so the result does not hang on the
    // order of the list.
    std::ranges::copy_if(region.borders, std::back_inserter(removed),
                         [&](const OpenSpan* span) { return IsLooseEnd(region, *span); });
    for (OpenSpan* span : removed) {
        span->regionBorder = false;
    }
    std::erase_if(region.borders, [](const OpenSpan* span) { return !span->regionBorder; });
}

bool IsClockWise(const SpanList& contour, const SpanPositions& positions)
{
    int64_t twiceArea = 0;
    SpanCell previous = positions.Cell(*contour.back());
    for (const OpenSpan* span : contour) {
        const SpanCell cell = positions.Cell(*span);
        twiceArea += int64_t{previous.x} * cell.z - int64_t{cell.x} * previous.z;
        previous = cell;
    }
    // The cells (0,0), (0,1), (1,1), (1,0) in x and z give -2, which is clockwise; the reverse
    // order gives 2. A walk that encloses nothing gives 0 and passes as clockwise, so it is not
    // tried again.
    return twiceArea <= 0;
}

void SetMarks(const SpanList& spans, bool isMarked)
{
    for (OpenSpan* span : spans) {
        span->isMarked = isMarked;
    }
}

/// Follows the marked spans, keeping to the outside, and takes their marks.
SpanList WalkContour(OpenSpan& start, const SpanList& forbiddenFirstSteps)
{
    SpanList contour;
    int direction = 0;
    for (OpenSpan* next = &start; next;) {
        OpenSpan& span = *std::exchange(next, nullptr);
        // Taking the mark keeps a span from being entered twice, so the walk must end. Marks lie
        // only on the borders of the region under way, which is why no step tests the region.
        span.isMarked = false;
        contour.push_back(&span);
        for (int attempt = 0; attempt < 8 && !next; ++attempt) {
            const int id = (direction - attempt) & 7;
            OpenSpan* neighbour = span.GetNeighbour(id);
            const bool isForbidden = &span == &start && Contains(forbiddenFirstSteps, neighbour);
            if (neighbour && neighbour->isMarked && !isForbidden) {
                next = neighbour;
                // After a step to neighbour 2 the search starts at 5 and runs down through 4, 3
                // and 2, leaving 6, the way back, until last.
                direction = (id + 3) & 7;
            }
        }
    }
    return contour;
}

/// A walk that turns out anticlockwise is taken back, and the start is left by another first step.
SpanList WalkClockwise(OpenSpan& start, const SpanPositions& positions)
{
    SpanList forbidden;
    while (true) {
        SpanList contour = WalkContour(start, forbidden);
        if (IsClockWise(contour, positions) || Count(contour) < MIN_CONTOUR_SPANS) {
            return contour;
        }
        // Each retry bars one more of at most eight first steps. Once none is left, the walk holds
        // only the start and is returned as too short, so the loop ends.
        forbidden.push_back(contour[1]);
        SetMarks(contour, true);
    }
}

void DetectContour(Region& region, const SpanPositions& positions)
{
    // The outer contour comes first. Where it passes close to a hole, the walk round that would else stray onto it.
    // Row by row, each span's cell read once.
    struct Start
    {
        SpanCell cell;
        OpenSpan* span;
    };
    std::vector<Start> byCell;
    byCell.reserve(region.borders.size());
    for (OpenSpan* span : region.borders) {
        byCell.push_back({positions.Cell(*span), span});
    }
    StableSortBy(byCell, [](const Start& start) { return std::pair(start.cell.z, start.cell.x); });
    SpanList starts;
    starts.reserve(byCell.size());
    for (const Start& start : byCell) {
        starts.push_back(start.span);
    }

    // Each start still marked is walked and loses its mark, so none is left when the loop ends, as
    // `Flood` needs.
    SetMarks(starts, true);
    for (OpenSpan* start : starts) {
        if (!start->isMarked) {
            continue;
        }
        if (SpanList contour = WalkClockwise(*start, positions); Count(contour) >= MIN_CONTOUR_SPANS) {
            region.contours.push_back(std::move(contour));
        }
    }
}

/// Marks and gives the spans of the region that can be reached from a contour.
SpanList Flood(const Region& region, const SpanList& contour)
{
    // Starts from the whole contour, because a walk may step diagonally while the flood follows
    // only the four straight links.
    SpanList reached = contour;
    SetMarks(reached, true);
    for (size_t index = 0; index < reached.size(); ++index) {
        for (OpenSpan* neighbour : reached[index]->Neighbours()) {
            if (neighbour && region.Holds(*neighbour) && !neighbour->isMarked) {
                neighbour->isMarked = true;
                reached.push_back(neighbour);
            }
        }
    }
    return reached;
}

/// Keeps the longest contour and those of its holes. All that is cut off from them goes to a new region.
void SplitIsland(RegionSet& set, Region& region)
{
    // Needs at least one contour. Among equally long ones the first stays in front.
    std::swap(region.contours.front(), *std::ranges::max_element(region.contours, {}, &SpanList::size));
    const SpanList mainland = Flood(region, region.contours.front());
    const auto isCutOff = [](const SpanList& contour) { return !contour.front()->isMarked; };

    if (std::ranges::any_of(region.contours, isCutOff)) {
        // `region` stays valid although the list of regions may be reallocated, because the set
        // keeps its regions in a deque.
        Region& island = set.Create();
        island.contours = Filter(region.contours, isCutOff);
        std::erase_if(region.contours, isCutOff);
        // The marks of the flood decide where each span goes, so they are cleared only after this.
        for (OpenSpan* span : std::exchange(region.spans, {})) {
            (span->isMarked ? region : island).AddSpan(*span);
        }
        island.borders = Filter(island.spans, [](const OpenSpan* span) { return span->regionBorder; });
    }
    SetMarks(mainland, false);
}

} // namespace

void ComputeRegionBorder(RegionSet& set)
{
    for (Region* region : set.regions) {
        FindBorderSpans(*region);
        FixBorderConsistency(*region);
    }
}

void ComputeRegionsContours(RegionSet& set)
{
    for (Region* region : set.regions) {
        DetectContour(*region, set.positions);
    }
}

void ComputeHolesAndIslands(RegionSet& set)
{
    // A new region joins the end of the list, and is split further in its turn.
    for (size_t index = 0; index < set.regions.size(); ++index) {
        if (set.regions[index]->contours.size() > 1) {
            SplitIsland(set, *set.regions[index]);
        }
    }
    // Dropped from the list only: the set still owns such a region, and its spans keep its id.
    std::erase_if(set.regions, [](const Region* region) { return region->contours.empty(); });
}

} // namespace Quillon
