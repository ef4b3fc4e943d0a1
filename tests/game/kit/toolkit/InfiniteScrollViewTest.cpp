/*
 * Drives recycling lists over the scroll view of a test scene and checks which data index each
 * tile ends up with. The fixture loads the scene and finds its behaviour; each test then builds a
 * list on that behaviour, gives it a capacity and moves it by index or by scroll position. Index
 * changes are read from a log bound to the list, and visibility from the tiles of its active area.
 */
#include "game/kit/toolkit/lists/InfiniteScrollView.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/ui/gallery/GalleryRow.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class InfiniteScrollViewTest : public GameTest
{
protected:
    InfiniteScrollViewTest()
    {
        MountTestContent("recycling-grid");
        Global<Scenes>().LoadNow("RecyclingGrid");
        RunFrames();
        behaviour = Global<Scenes>().FindComponent<InfiniteScrollBehaviour>();
    }

    InfiniteScrollBehaviour* behaviour = nullptr;
};

/// Notes the data indexes that the tiles are given, in order.
struct ReindexLog
{
    // The callback writes through this, so the log must stay at one address while the list can
    // still report. Binding to a finished list means that only later changes are noted.
    explicit ReindexLog(InfiniteScrollView<GalleryRow>& list)
    {
        list.reindexed.Bind({&owner, [this](GalleryRow&, int index) { indexes.push_back(index); }});
    }

    // Empties the log as it reads it, so each check sees only the changes since the one before.
    std::vector<int> Take() { return std::exchange(indexes, {}); }

    SceneObject& owner = SceneObject::Create("Log");
    std::vector<int> indexes;
};

std::vector<int> Range(int first, int last, int step = 1)
{
    // Both ends are included, and the sign of step picks the comparison: Range(46, 37, -1) gives
    // ten values.
    std::vector<int> values;
    for (int value = first; step > 0 ? value <= last : value >= last; value += step) {
        values.push_back(value);
    }
    return values;
}

/// The eighteen tiles of the scene in one column, with three to spare at each end.
TEST_F(InfiniteScrollViewTest, TilesThatLeaveOneEndComeRoundToTheOtherWithTheirNewIndexes)
{
    const auto list = New<VerticalInfiniteScrollView<GalleryRow>>(behaviour);
    ReindexLog log(*list);
    list->SetCapacity(100);
    EXPECT_TRUE(log.Take().empty());
    const auto area = list->GetActiveArea();
    ASSERT_EQ(area.size(), 18u);
    for (const auto& [index, tile] : area) {
        EXPECT_EQ(tile->Owner().IsActiveSelf(), index >= 0) << index;
    }
    EXPECT_EQ(area.front().first, -3);
    EXPECT_FALSE(behaviour->placeholderBefore->Owner().IsActiveSelf());
    EXPECT_TRUE(behaviour->placeholderAfter->Owner().IsActiveSelf());

    // The area moves from -3..14 to 0..17, so only the three tiles that held -3 to -1 get new
    // indexes.
    list->SetIndex(3);
    EXPECT_EQ(log.Take(), Range(15, 17));
    list->SetIndex(50);
    EXPECT_EQ(log.Take(), Range(47, 64)) << "each tile once, with its last index";
    // The area goes from 47..64 back to 37..54: eight tiles keep their indexes, and ten are
    // renumbered from the nearest, 46, outwards.
    list->SetIndex(40);
    EXPECT_EQ(log.Take(), Range(46, 37, -1));
    EXPECT_TRUE(behaviour->placeholderBefore->Owner().IsActiveSelf());
    list->SetIndex(40);
    EXPECT_TRUE(log.Take().empty());

    list->SetCapacity(5);
    EXPECT_EQ(list->Index(), 0);
    for (const auto& [index, tile] : list->GetActiveArea()) {
        EXPECT_EQ(tile->Owner().IsActiveSelf(), index >= 0 && index < 5) << index;
    }
}

TEST_F(InfiniteScrollViewTest, AGridCountsWholeRowsAndStartsAgainForANewCount)
{
    const auto list = New<VerticalInfiniteGridScrollView<GalleryRow>>(behaviour, 3);
    list->SetCapacity(29);
    list->SetIndex(7);
    EXPECT_EQ(list->Index(), 6) << "the start of its row";
    // Ten rows less the four in sight make row 6 the furthest start, and 6 * 3 is 18.
    list->SetIndex(100);
    EXPECT_EQ(list->Index(), 18) << "the last four rows in sight";
    for (const auto& [index, tile] : list->GetActiveArea()) {
        EXPECT_EQ(tile->Owner().IsActiveSelf(), index < 30) << "the last row is filled out to 30: " << index;
    }
    list->SetCapacity(29);
    EXPECT_EQ(list->Index(), 0) << "29 is not the 30 that it keeps";
}

TEST_F(InfiniteScrollViewTest, AGridIsAsLongAsAllItsRowsWhereverItIsScrolled)
{
    const auto list = New<VerticalInfiniteGridScrollView<GalleryRow>>(behaviour, 3);
    list->SetCapacity(90);
    RunFrames(2);
    const RectTransform& content = *behaviour->scroll->content;
    // Measured before any scrolling, as the reference for each position below.
    const float length = content.SizeDelta().y;
    for (const float position : {0.8f, 0.5f, 0.2f, 0.0f}) {
        behaviour->scroll->SetVerticalNormalizedPosition(position);
        RunFrames(2);
        EXPECT_NEAR(content.SizeDelta().y, length, 0.5f) << position;
    }
}

} // namespace
} // namespace Testing
