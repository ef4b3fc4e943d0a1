/*
 * Builds a small column holding one row, a name beside a number, and checks how the layout shares
 * out width, font size and lines between them. The fixture makes the objects once per test; Show
 * sets a name and runs frames, after which the tests read sizes from the rect transforms and
 * lines, font size and faults from the text layout. Width is fixed at 160, while height normally
 * follows the content, so a name that wraps makes the whole column taller.
 */
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutTrial.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Font.h"
#include "game/kit/toolkit/text/BestFitLines.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/kit/toolkit/text/WholeTextWidth.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// One line's room, as a chat row gives its name.
constexpr float LINE = 22;

/// A player's name and number on one row of a column that grows to its rows, as in the hub's player block: the name
/// set from 16 down to 14 and taking more lines only below that, the number kept whole beside it.
class NameLineTest : public GameTest
{
protected:
    NameLineTest()
    {
        SceneObject& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().Owner();
        column = &SceneObject::Create("Column", &canvas).AddComponent<RectTransform>();
        // Both anchors sit at one point, so the column has the size it is given and does not
        // stretch with the canvas.
        column->SetAnchors({0, 1}, {0, 1});
        column->SetSize(Axis::HORIZONTAL, 160);
        auto& rows = column->Owner().AddComponent<VerticalLayoutGroup>();
        rows.SetChildWidth(ChildSizing::FILL);
        rows.SetChildHeight(ChildSizing::FIT);
        fitter = &column->Owner().AddComponent<ContentSizeFitter>();
        // Height comes from the rows. A test that wants a fixed height has to switch this off
        // first.
        fitter->SetVerticalFit(FitMode::PREFERRED_SIZE);

        SceneObject& row = SceneObject::Create("Row", &column->Owner());
        row.AddComponent<RectTransform>();
        auto& parts = row.AddComponent<HorizontalLayoutGroup>();
        // This gap counts in the width: name, 6 and number together fill the 160.
        parts.SetSpacing(6);
        parts.SetChildWidth(ChildSizing::FIT);
        parts.SetChildHeight(ChildSizing::FIT);
        name = &AddText(row, "Name", 16);
        name->Owner().AddComponent<BestFitLines>().SetLineHeight(LINE);
        // The size given here equals the least size set in AddText, so the number has no smaller
        // size to fall back on, whereas the name can go from 16 to 14.
        number = &AddText(row, "Number", 14);
        number->SetText("#1003");
        number->Owner().AddComponent<WholeTextWidth>();
    }

    static CustomText& AddText(SceneObject& parent, std::string_view objectName, int size)
    {
        SceneObject& object = SceneObject::Create(std::string(objectName), &parent);
        object.AddComponent<RectTransform>();
        CustomText& text = object.AddComponent<CustomText>();
        // The settings are changed in a local copy and reach the text only through SetSettings.
        TextSettings settings = text.Settings();
        settings.font = Font::FromFamily("Play", FontStyle::BOLD);
        settings.fontSize = size;
        settings.bestFit = true;
        settings.minFontSize = 14;
        settings.alignment = Alignment::MIDDLE_LEFT;
        text.SetSettings(settings);
        return text;
    }

    void Show(std::string playerName)
    {
        name->SetText(std::move(playerName));
        // Sizes are read only after these frames, once the layout has taken in the new text.
        RunFrames(2);
    }

    float Height(const Text& text) const { return RectTransform::Of(text.Owner()).Size().y; }
    float Width(const Text& text) const { return RectTransform::Of(text.Owner()).Size().x; }

    RectTransform* column = nullptr;
    ContentSizeFitter* fitter = nullptr;
    CustomText* name = nullptr;
    CustomText* number = nullptr;
};

TEST_F(NameLineTest, ANameKeepsToOneLineDownToItsLeastSizeAndOnlyThenTakesASecond)
{
    // The largest size that it may be set at, and its lines.
    const std::tuple<std::string, int, size_t> cases[] = {
        {"Marrow", 16, 1},           {"Lady Wilhelmina", 15, 1},         {"👩🏿\u200D🚀 Maude Brook", 14, 1},
        {"Maximilian Brook", 14, 2}, {"മോഹന്\u200Dലാല്\u200D അരുൺ", 14, 2},
    };
    for (const auto& [playerName, size, lines] : cases) {
        Show(playerName);
        SCOPED_TRACE(playerName);
        const TextLayout& layout = name->GetLayout();
        EXPECT_EQ(layout.GetFault(), TextLayout::Fault::NONE);
        EXPECT_LE(layout.FontSize(), size);
        // One line may be set up to one below the listed size, so "Marrow" passes from 15 to 16.
        // Two lines are accepted at exactly 14, as wrapping may begin only at the least size.
        EXPECT_GE(layout.FontSize(), lines > 1 ? 14 : size - 1) << "one line at the largest size that holds it";
        EXPECT_EQ(layout.Lines().size(), lines);
        EXPECT_EQ(Height(*name) > LINE, lines > 1) << "a row of one line keeps its height";
        EXPECT_EQ(column->Size().y, Height(*name)) << "the column grows to the name";
    }
}

TEST_F(NameLineTest, LaidOutInAnotherLanguageTheTextAsksForTheLinesOfThatLanguagesText)
{
    Show("Marrow");
    // Starts at 0 so that the check against LINE fails if the callback is never run.
    float height = 0;
    Text* const looked[] = {name};
    // The height has to be read inside the callback, while the other text is laid out; once Run
    // returns, the row is back to "Marrow" and one line.
    LayoutTrial::Run(*column, {{name, {"de-DE", "Maximilian Brook", nullptr}}}, looked,
                     [&] { height = Height(*name); });

    EXPECT_GT(height, LINE) << "the longer text takes its second line there";
    EXPECT_EQ(Height(*name), LINE) << "and the row is put back as it stood";
}

TEST_F(NameLineTest, TheNumberBesideALongNameStaysWholeAndTheNameTakesWhatItLeaves)
{
    Show("Marrow");
    // Taken beside a short name, where there is room to spare, to compare with the width beside a
    // long one.
    const float numberWidth = Width(*number);
    EXPECT_EQ(numberWidth, number->PreferredWidth());

    Show("മോഹന്\u200Dലാല്\u200D അരുൺ");
    EXPECT_EQ(Width(*number), numberWidth);
    EXPECT_EQ(number->GetLayout().GetFault(), TextLayout::Fault::NONE);
    EXPECT_EQ(number->GetLayout().FontSize(), 14);
    EXPECT_FLOAT_EQ(Width(*name) + 6 + numberWidth, column->Size().x);
}

/// A column too short for its rows takes the room from the rows that can give it, never from a name's lines.
TEST_F(NameLineTest, AColumnShortOfRoomLeavesANameItsLines)
{
    SceneObject& below = SceneObject::Create("Below", &column->Owner());
    below.AddComponent<RectTransform>();
    // Only a preferred height is set here, so this is the row that can give up room.
    below.AddComponent<LayoutElement>().SetPreferredHeight(40);
    // Left on, the fitter would size the column to its rows and undo the fixed height of 50.
    fitter->SetVerticalFit(FitMode::UNCONSTRAINED);
    // The name needs more than 22 for its two lines and the row below asks for 40, over 62 in all,
    // so 50 is too short for both.
    column->SetSize(Axis::VERTICAL, 50);

    Show("മോഹന്\u200Dലാല്\u200D അരുൺ");
    EXPECT_EQ(name->GetLayout().GetFault(), TextLayout::Fault::NONE);
    EXPECT_EQ(name->GetLayout().Lines().size(), 2);
    // The two rows fill the 50 exactly, so the lower one is left with less than 28 of its 40.
    EXPECT_FLOAT_EQ(Height(*name) + RectTransform::Of(below).Size().y, 50);
}

} // namespace
} // namespace Testing
