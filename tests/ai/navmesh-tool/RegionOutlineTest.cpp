/*
 * Checks how regions of spans get their outlines, links and final corner positions, on small grids
 * drawn as text. SpanGrid turns the drawing into linked spans and a RegionSet, and Outline then
 * runs the contour steps over it in order. The steps change the set in place and can drop or split
 * regions, so the tests look regions up by a cell once the steps are done. Two further tests cover
 * the line test between spans and the moving of corners, and the last one the limit on the number
 * of regions.
 */
#include "ai/navmesh-tool/regions/MandatoryVertices.h"
#include "ai/navmesh-tool/regions/RegionContours.h"
#include "ai/navmesh-tool/regions/RegionGraph.h"

#include <gmock/gmock.h>
#include <map>

namespace Quillon {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Spans drawn as text: a letter is a span of that letter's region, anything else is no span. A row runs along +x,
/// and the next row lies one cell further along +z. Every two spans side by side are linked.
class SpanGrid
{
public:
    // Spans are first created and entered by cell, and linked in a second pass, since a span's
    // neighbours along +x and +z don't exist yet when it is added.
    explicit SpanGrid(const std::vector<std::string>& rows)
    {
        // Linked spans must lie in one array that keeps them in place.
        size_t letterCount = 0;
        for (const std::string& row : rows) {
            letterCount +=
                std::ranges::count_if(row, [](char cell) { return std::isalpha(static_cast<unsigned char>(cell)); });
        }
        _spans.reserve(letterCount);
        for (int z = 0; z < Count(rows); ++z) {
            for (int x = 0; x < Count(rows[z]); ++x) {
                if (std::isalpha(static_cast<unsigned char>(rows[z][x]))) {
                    // AddSpan appends to _spans, and the two lines after it keep the heights and
                    // cells in step: entry i of each describes span i.
                    AddSpan(rows[z][x], x, z);
                    _meshHeights.push_back(0);
                    _spanCells.push_back({static_cast<int16_t>(x), static_cast<int16_t>(z)});
                }
            }
        }
        // One list of corners serves both axes, so it is as long as the longer side: a drawing 6
        // wide and 4 high gives 0 to 5.
        const auto longest = std::ranges::max(rows, {}, [](const std::string& row) { return row.size(); });
        for (size_t side = 0; side < std::max(rows.size(), longest.size()); ++side) {
            _corners.push_back(static_cast<float>(side));
        }
        regions.positions = SpanPositions(_spans, _spanCells, _meshHeights, _corners, _corners);
        // Direction 0 leads to -z, 1 to +x, 2 to +z and 3 to -x. Find gives null at a gap or
        // beyond the drawing, which leaves the span without a neighbour there.
        constexpr std::array<std::pair<int, int>, 4> STEPS = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
        for (auto& [cell, span] : _cells) {
            for (int direction = 0; direction < 4; ++direction) {
                span->SetNeighbour(direction,
                                   Find(cell.first + STEPS[direction].first, cell.second + STEPS[direction].second));
            }
        }
    }

    OpenSpan* Find(int x, int z) const
    {
        const auto found = _cells.find({x, z});
        return found != _cells.end() ? found->second : nullptr;
    }

    OpenSpan& At(int x, int z) const { return *Find(x, z); }

    /// Runs the steps from the regions' borders to their simplified outlines.
    void Outline(float maxEdgeDistance = 0.5f)
    {
        ComputeRegionBorder(regions);
        ComputeRegionsContours(regions);
        ComputeHolesAndIslands(regions);
        ComputeMandatoriesVertices(regions, maxEdgeDistance);
    }

    /// The live region that holds the span.
    Region& RegionAt(int x, int z) { return *regions.RegionOf(At(x, z)); }

    std::vector<std::pair<int, int>> Cells(const SpanList& spans) const
    {
        std::vector<std::pair<int, int>> cells;
        for (const OpenSpan* span : spans) {
            const SpanCell cell = regions.positions.Cell(*span);
            cells.emplace_back(cell.x, cell.z);
        }
        return cells;
    }

    RegionSet regions;

private:
    void AddSpan(char letter, int x, int z)
    {
        OpenSpan& span = _spans.emplace_back();
        // The first span of a letter creates its region, so regions are made in reading order.
        // Later spans join it even when they lie apart, which is how a test draws one region in
        // two pieces.
        auto [entry, isNew] = _letterToRegion.try_emplace(letter, nullptr);
        if (isNew) {
            entry->second = &regions.Create();
        }
        entry->second->AddSpan(span);
        _cells[{x, z}] = &span;
    }

    std::vector<OpenSpan> _spans;
    std::vector<SpanCell> _spanCells;
    std::vector<float> _meshHeights;

    /// Those of the columns and of the rows alike: a cell's side is 1.
    std::vector<float> _corners;
    std::map<std::pair<int, int>, OpenSpan*> _cells;
    // Read while the grid is built and not after: once Outline has run, a letter's region may no
    // longer be live.
    std::map<char, Region*> _letterToRegion;
};

TEST(RegionOutline, ALoneRegionIsOutlinedByItsFourCorners)
{
    SpanGrid grid({"AAAAAA", "AAAAAA", "AAAAAA", "AAAAAA"});
    grid.Outline();

    // Its neighbours never change along its contour, and still it gets an outline.
    ASSERT_EQ(grid.regions.regions.size(), 1u);
    const Region& region = *grid.regions.regions[0];
    ASSERT_EQ(region.contours.size(), 1u);
    // The outermost spans of 6 by 4: 2 * (6 + 4) - 4, as a corner counts once.
    EXPECT_EQ(region.contours[0].size(), 16u);
    EXPECT_THAT(grid.Cells(region.mandatoryVertices[0]),
                UnorderedElementsAre(std::pair(0, 0), std::pair(5, 0), std::pair(5, 3), std::pair(0, 3)));
}

TEST(RegionOutline, AHoleStaysInItsRegionAndACutOffPartBecomesARegionOfItsOwn)
{
    SpanGrid grid({"AAAAAAAAAA..AAA", "AAAAAAAAAA..AAA", "AAAAAAAAAA..AAA", "AAA....AAA..AAA", "AAA....AAA.....",
                   "AAAAAAAAAA.....", "AAAAAAAAAA.....", "AAAAAAAAAA.....", "...............", "BB............."});
    grid.Outline();

    // Two spans have too short a border for a contour, and their region goes.
    const Region& ring = grid.RegionAt(0, 0);
    const Region& island = grid.RegionAt(12, 0);
    EXPECT_THAT(grid.regions.regions, UnorderedElementsAre(&ring, &island));
    // The ring measures 10 by 8 round a gap of 4 by 2, which leaves 72 spans. Its outer contour
    // has 2 * (10 + 8) - 4 = 32 spans; the inner one follows the edge of the 6 by 4 block round
    // the gap and has 16.
    ASSERT_EQ(ring.contours.size(), 2u);
    EXPECT_EQ(ring.contours[0].size(), 32u) << "the outer contour comes first";
    EXPECT_EQ(ring.contours[1].size(), 16u);
    EXPECT_EQ(ring.spans.size(), 72u);
    EXPECT_EQ(island.contours.size(), 1u);
    EXPECT_EQ(island.spans.size(), 12u);
    EXPECT_THAT(grid.Cells(ring.mandatoryVertices.at(1)),
                UnorderedElementsAre(std::pair(2, 2), std::pair(7, 2), std::pair(7, 5), std::pair(2, 5)));
    EXPECT_EQ(island.mandatoryVertices.at(0).size(), 4u);
}

TEST(RegionOutline, ARegionRoundAnotherKeepsItAsAHole)
{
    SpanGrid grid({"AAAAAAAAA", "AAAAAAAAA", "AAAAAAAAA", "AAABBBAAA", "AAABBBAAA", "AAABBBAAA", "AAAAAAAAA",
                   "AAAAAAAAA", "AAAAAAAAA"});
    grid.Outline();

    // The contour round the inner region is joined to the outer one by the region's own spans, so it goes round a hole
    // and cuts nothing off.
    const Region& outer = grid.RegionAt(0, 0);
    const Region& inner = grid.RegionAt(4, 4);
    EXPECT_THAT(grid.regions.regions, UnorderedElementsAre(&outer, &inner));
    EXPECT_EQ(outer.contours.size(), 2u);
    EXPECT_EQ(outer.spans.size(), 81u - 9u);
    EXPECT_EQ(inner.contours.size(), 1u);
}

TEST(RegionOutline, TwoRegionsSideBySideAreLinkedOnceAndMeetWithoutAGap)
{
    SpanGrid grid({"AAABBB", "AAABBB", "AAABBB", "AAABBB"});
    grid.Outline();
    GenerateRegionGraph(grid.regions);
    // The spans at the border lie at x = 2 on the left and x = 3 on the right, one cell apart.
    // Fitting has to bring the two outlines onto the same positions.
    FitRegionGraphBorders(grid.regions);

    Region& left = grid.RegionAt(0, 0);
    Region& right = grid.RegionAt(5, 0);
    ASSERT_EQ(grid.regions.regions.size(), 2u) << "no triangle fills a gap";
    ASSERT_EQ(left.links.size(), 1u);
    ASSERT_THAT(right.links, ElementsAre(RegionLink{&left, left.links[0].outputArcId, left.links[0].inputArcId}));
    const RegionLink& link = left.links[0];
    const SpanPositions& positions = grid.regions.positions;
    EXPECT_EQ(positions[left.Vertex(link.inputArcId)], positions[right.Vertex(link.outputArcId + 1)]);
    EXPECT_EQ(positions[left.Vertex(link.inputArcId + 1)], positions[right.Vertex(link.outputArcId)]);
}

TEST(RegionOutline, TheGridLineTestFollowsTheLinks)
{
    SpanGrid grid({"AAAAA", "A.AAA", "AAAAA"});
    EXPECT_TRUE(Dda(grid.At(0, 0), grid.At(4, 0), grid.regions.positions));
    EXPECT_TRUE(Dda(grid.At(0, 0), grid.At(4, 2), grid.regions.positions)) << "through (1, 0), (2, 1) and (3, 2)";
    EXPECT_FALSE(Dda(grid.At(0, 1), grid.At(4, 1), grid.regions.positions));
    EXPECT_FALSE(Dda(grid.At(0, 0), grid.At(2, 2), grid.regions.positions));

    grid.At(0, 0).SetNeighbour(1, nullptr);
    EXPECT_TRUE(Dda(grid.At(0, 0), grid.At(1, 0), grid.regions.positions)) << "a line one cell long makes no move";
    EXPECT_TRUE(Dda(grid.At(0, 0), grid.At(0, 0), grid.regions.positions));
}

TEST(RegionOutline, AMovedCornerReadsBackWhereItWasMovedLast)
{
    SpanGrid grid({"AAAAAAAAAAAA", "AAAAAAAAAAAA"});
    SpanPositions& positions = grid.regions.positions;
    // Room for 2 moves, then 13 follow: twelve spans and one of them again. Growing must lose none
    // of them, and the second move of a span must replace its first.
    positions.ReserveMoves(2);
    for (int x = 0; x < 12; ++x) {
        positions.Move(grid.At(x, 0), {x, 1, 5});
    }
    positions.Move(grid.At(3, 0), {7, 7, 7});

    for (int x = 0; x < 12; ++x) {
        const Vector3 expected = x == 3 ? Vector3(7, 7, 7) : Vector3(x, 1, 5);
        EXPECT_EQ(positions[grid.At(x, 0)], expected) << "moved past the room made, at x = " << x;
        EXPECT_EQ(positions[grid.At(x, 1)], Vector3(x, 0, 1)) << "left where it was, at x = " << x;
    }
}

TEST(RegionOutline, NoMoreRegionsAreMadeThanASpanCanName)
{
    RegionSet set;
    // Ids run from 0 and must stay below NO_REGION, so that no region is given that value as its
    // id. The refused Create must leave the set as it was.
    for (int id = 0; id < OpenSpan::NO_REGION; ++id) {
        set.Create();
    }
    EXPECT_EQ(set.regions.back()->id, OpenSpan::NO_REGION - 1);
    EXPECT_THROW(set.Create(), InvalidOperationError);
    EXPECT_EQ(Count(set.regions), OpenSpan::NO_REGION);
}

} // namespace
} // namespace Quillon
