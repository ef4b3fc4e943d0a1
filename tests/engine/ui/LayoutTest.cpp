/*
 * Checks where rows, columns, grids and fitters put their children, against rectangles worked out
 * by hand. The tests add a layout component to a shared box of 300 by 100, give it children and
 * run frames, as a changed setting or size shows in the children once a frame has run or a rebuild
 * is asked for. Expected rectangles count y upwards from the canvas's bottom, so a grid's first
 * row has the highest y. A box given a new size keeps its middle, which moves its edges in the
 * later checks of a test.
 */
#include "CanvasBuilding.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

class LayoutTest : public EngineTest
{
protected:
    RectTransform& NewChild(std::string name) { return NewRect(box.Owner(), std::move(name), {0, 0, 50, 20}); }

    RectTransform& NewElement(std::string name, LayoutSize width)
    {
        LayoutElement& element = NewChild(std::move(name)).Owner().AddComponent<LayoutElement>();
        element.SetMinWidth(width.min);
        element.SetPreferredWidth(width.preferred);
        element.SetFlexibleWidth(width.flexible);
        return element.GetRectTransform();
    }

    RectTransform& box = NewRect(NewCanvas(), "Box", {0, 0, 300, 100});
};

TEST_F(LayoutTest, ARowFollowsTheOrderAndActivityOfItsChildren)
{
    auto& row = box.Owner().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(10);
    row.SetPadding({.right = 5});
    row.SetChildAlignment(Alignment::MIDDLE_RIGHT);
    RectTransform& first = NewChild("First");
    RectTransform& second = NewChild("Second");
    RectTransform& free = NewChild("Free");
    // Takes no part in the row: it stays at its own place and leaves no gap between the others.
    free.Owner().AddComponent<LayoutElement>().SetIgnoresLayout(true);

    RunFrames();
    // Packed from the right: 300 less the padding of 5 and a width of 50 puts the second at 245,
    // and the spacing of 10 and another 50 put the first at 185. Upright, (100 - 20) / 2 = 40.
    EXPECT_TRUE(IsAt(first, {185, 40, 50, 20}));
    EXPECT_TRUE(IsAt(second, {245, 40, 50, 20}));
    EXPECT_TRUE(IsAt(free, {0, 0, 50, 20}));

    second.Owner().SetSiblingIndex(0);
    RunFrames();
    EXPECT_TRUE(IsAt(second, {185, 40, 50, 20}));

    first.Owner().SetActive(false);
    // Lays the row out without running a frame. The child left in it moves up to the right
    // padding, as an inactive one takes neither room nor spacing.
    Layout::RebuildNow(box);
    EXPECT_TRUE(IsAt(second, {245, 40, 50, 20}));
}

TEST_F(LayoutTest, RoomGoesToMinimumsThenPreferencesThenTheFlexible)
{
    box.Owner().AddComponent<HorizontalLayoutGroup>().SetChildWidth(ChildSizing::FIT);
    const RectTransform& firm = NewElement("Firm", {20, 100, 0});
    const RectTransform& one = NewElement("One", {0, 40, 1});
    const RectTransform& three = NewElement("Three", {0, 0, 3});

    // At 10 the minimums win and the row runs over. At 80, the 60 beyond the minimum of 20 cover
    // half of the 80 + 40 still wanted, so both get half: 20 + 40 and 20. At 300, the 160 beyond
    // the preferred 140 are split 1 to 3: 40 + 40 and 120.
    const std::pair<float, Vector3> cases[] = {{10, {20, 0, 0}}, {80, {60, 20, 0}}, {300, {100, 80, 120}}};
    for (const auto& [room, widths] : cases) {
        box.SetSize(Axis::HORIZONTAL, room);
        RunFrames();
        EXPECT_EQ(Vector3(firm.Size().x, one.Size().x, three.Size().x), widths) << room;
    }
}

TEST_F(LayoutTest, AFittedColumnGrowsWithWrappedTextAndThenRests)
{
    auto& column = box.Owner().AddComponent<VerticalLayoutGroup>();
    column.SetChildWidth(ChildSizing::FILL);
    column.SetChildHeight(ChildSizing::FIT);
    column.SetPadding({10, 10, 10, 10});
    box.Owner().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PREFERRED_SIZE);
    SceneObject& inner = NewChild("Inner").Owner();
    // The text's height has to climb through this column, which has no fitter, before the box's
    // own fitter can follow it.
    inner.AddComponent<VerticalLayoutGroup>();
    Text& text = NewRect(inner, "Text", {0, 0, 100, 0}).Owner().AddComponent<Text>();
    text.Owner().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PREFERRED_SIZE);

    text.SetText("Advance");
    RunFrames();
    const float lineHeight = text.PreferredHeight();
    EXPECT_NEAR(box.Size().y, lineHeight + 20, 0.01f);

    text.SetText("Advance Advance Advance");
    RunFrames();
    // At a width of 100 each word takes a line of its own. The 20 is the box's padding above and
    // below.
    EXPECT_NEAR(box.Size().y, 3 * lineHeight + 20, 0.01f);

    const int rebuilds = Layout::RebuildCount();
    text.SetColor(Color::RED);
    // At so large a coordinate a float loses the box's whole width, so a size worked out from
    // positions would seem to change and start a rebuild.
    box.SetAnchoredPosition({Math::LOWEST_FLOAT, 0});
    RunFrames(3);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthOrItsConstraint)
{
    auto& grid = box.Owner().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({90, 30});
    grid.SetSpacing({15, 5});
    for (int index = 0; index < 4; ++index) {
        NewChild("Cell");
    }
    const RectTransform& fifth = NewChild("Fifth");

    RunFrames();
    // Three columns fit, as 3 * 90 + 2 * 15 = 300 exactly. The fifth is the second cell of the
    // second row: x is 90 + 15, y is 100 - 30 - 5 - 30.
    EXPECT_TRUE(IsAt(fifth, {105, 35, 90, 30}));

    grid.SetConstraint(GridConstraint::FIXED_COLUMN_COUNT);
    RunFrames();
    // The count is left at its default, which comes out as two: the fifth starts a third row, and
    // three rows need 3 * 30 + 2 * 5 = 100.
    EXPECT_TRUE(IsAt(fifth, {0, 0, 90, 30}));
    EXPECT_EQ(Layout::Measure(box.Owner(), Axis::VERTICAL).preferred, 100);

    grid.SetConstraint(GridConstraint::FIXED_ROW_COUNT);
    RunFrames();
    // With a fixed number of rows the cells run down each column first, so the fifth heads the
    // third column.
    EXPECT_TRUE(IsAt(fifth, {210, 70, 90, 30}));
}

TEST_F(LayoutTest, AFittedGridShowsAFewChildrenAtTheLargestCellAndShrinksItsCellsToHoldMany)
{
    auto& grid = box.Owner().AddComponent<GridLayoutGroup>();
    grid.SetConstraint(GridConstraint::FIT);
    grid.SetCellSize({90, 60});
    grid.SetSpacing({12, 10});
    NewChild("First");
    const RectTransform& second = NewChild("Second");

    RunFrames();
    // Both fit side by side at the full cell size, with the row at the top of the box: y is 100 -
    // 60.
    EXPECT_TRUE(IsAt(second, {102, 40, 90, 60}));

    // Four columns would give cells of 0.73 of the largest, two rows of three give 0.75.
    for (int index = 0; index < 2; ++index) {
        NewChild("Cell");
    }
    const RectTransform& fifth = NewChild("Fifth");
    RunFrames();
    // Two rows leave (100 - 10) / 2 = 45 for a height of 60, so the cells are 0.75 * 90 = 67.5
    // wide. The spacing keeps its size: x is 67.5 + 12.
    EXPECT_TRUE(IsAt(fifth, {79.5f, 0, 67.5f, 45}));
    EXPECT_EQ(Layout::Measure(box.Owner(), Axis::VERTICAL).preferred, 100);
}

TEST_F(LayoutTest, AGridThatFillsItsHeightGrowsItsRowsButNeverBelowItsCells)
{
    auto& grid = box.Owner().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({90, 30});
    grid.SetSpacing({15, 5});
    grid.SetConstraint(GridConstraint::FIXED_COLUMN_COUNT);
    grid.SetConstraintCount(3);
    grid.SetFillsHeight(true);
    for (int index = 0; index < 4; ++index) {
        NewChild("Cell");
    }
    const RectTransform& fifth = NewChild("Fifth");

    RunFrames();
    // The two rows share what the spacing leaves: (100 - 5) / 2 = 47.5.
    EXPECT_TRUE(IsAt(fifth, {105, 0, 90, 47.5f}));
    // Measured from the cells' own height, 2 * 30 + 5, and not from the stretched rows.
    EXPECT_EQ(Layout::Measure(box.Owner(), Axis::VERTICAL).preferred, 65);

    // Shrunk about its middle, to 30 to 70: the rows keep their cells' height and run over.
    box.SetSize(Axis::VERTICAL, 40);
    RunFrames();
    EXPECT_TRUE(IsAt(fifth, {105, 5, 90, 30}));
}

TEST_F(LayoutTest, AGridThatShrinksToFitDrawsItsCellsSmallerLaidOutAtTheirSizeAndNeverGrowsThem)
{
    auto& grid = box.Owner().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 40});
    grid.SetSpacing({10, 10});
    grid.SetConstraint(GridConstraint::FIXED_COLUMN_COUNT);
    grid.SetConstraintCount(3);
    grid.SetShrinksToFit(true);
    for (int index = 0; index < 4; ++index) {
        NewChild("Cell");
    }
    const RectTransform& fifth = NewChild("Fifth");

    // Three columns ask 320 of the 300: the cells are drawn at 0.93 of their size, and the rows the same. What a cell
    // holds still has the whole cell's room.
    RunFrames();
    // Only the cells shrink, not the spacing: (300 - 2 * 10) / 3 = 93.3 is 14 / 15 of 100. So x is
    // 93.3 + 10, and y is 100 - 2 * 37.3 - 10 = 15.3.
    EXPECT_TRUE(IsAt(fifth, {310.0f / 3, 46.0f / 3, 280.0f / 3, 112.0f / 3}));
    EXPECT_EQ(fifth.Size(), Vector2(100, 40));
    EXPECT_NEAR(fifth.GetTransform().LocalScale().x, 14.0f / 15, 1e-5f);
    EXPECT_EQ(Layout::Measure(box.Owner(), Axis::HORIZONTAL).preferred, 320);

    // Shrunk about its middle to 60 high, the rows ask more than the columns: 0.625 of the cells' size.
    box.SetSize(Axis::VERTICAL, 60);
    RunFrames();
    // The smaller of the two scales holds for both axes: (60 - 10) / 2 = 25 is 0.625 of 40, below
    // the 14 / 15 that the width allows.
    EXPECT_TRUE(IsAt(fifth, {72.5f, 20, 62.5f, 25}));

    // With room to spare the cells keep their size.
    box.SetSize(Axis::HORIZONTAL, 400);
    box.SetSize(Axis::VERTICAL, 100);
    RunFrames();
    EXPECT_TRUE(IsAt(fifth, {-50 + 110, 10, 100, 40}));
    EXPECT_EQ(fifth.GetTransform().LocalScale(), Vector3(1));

    // Rows that fill the height share it as drawn, each cell laid out the taller for its scale: 300 wide shrinks the
    // cells to 0.93 again, and 200 high gives each row 95.
    grid.SetFillsHeight(true);
    box.SetSize(Axis::HORIZONTAL, 300);
    box.SetSize(Axis::VERTICAL, 200);
    RunFrames();
    EXPECT_TRUE(IsAt(fifth, {310.0f / 3, -50, 280.0f / 3, 95}));
    // The scale of 14 / 15 applies to the height too, so the cell is laid out 101.8 high to be
    // drawn 95 high.
    EXPECT_NEAR(fifth.Size().y, 95 * 15.0f / 14, 1e-3f);
}

TEST_F(LayoutTest, AnAspectFitterFollowsItsParent)
{
    RectTransform& picture = NewChild("Picture");
    auto& fitter = picture.Owner().AddComponent<AspectRatioFitter>();
    fitter.SetAspectRatio(2);
    RunFrames();
    // The largest rectangle of 2 to 1 inside 300 by 100, centred. In the square below, the width
    // becomes the limit instead.
    EXPECT_TRUE(IsAt(picture, {50, 0, 200, 100}));

    box.SetOffsetMax({100, 100});
    RunFrames();
    EXPECT_TRUE(IsAt(picture, {0, 25, 100, 50}));

    fitter.SetMode(AspectMode::ENVELOPE_PARENT);
    RunFrames();
    // Now the smallest such rectangle that covers the square, so it hangs over by 50 on either
    // side.
    EXPECT_TRUE(IsAt(picture, {-50, 0, 200, 100}));
}

} // namespace
} // namespace Testing
