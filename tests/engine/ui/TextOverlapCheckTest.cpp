#include "engine/ui/text/TextOverlapCheck.h"

#include "engine/ui/CanvasBuilding.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "support/engine/EngineTest.h"
#include "support/engine/VariedText.h"

namespace Testing {
namespace {

class TextOverlapCheckTest : public EngineTest
{
protected:
    void SetUp() override { Global<TextOverlapCheck>(); }

    Text& AddText(SceneObject& parent, std::string name, std::string words, Rect box,
                  Alignment alignment = Alignment::MIDDLE_LEFT)
    {
        Text& text = NewRect(parent, std::move(name), box).Owner().AddComponent<Text>();
        text.SetSettings(settings);
        text.SetAlignment(alignment);
        text.SetText(std::move(words));
        return text;
    }

    VariedText& AddVaried(SceneObject& parent, std::string name, std::string words, Rect box,
                          std::vector<TextVariant> variants)
    {
        auto& text = NewRect(parent, std::move(name), box).Owner().AddComponent<VariedText>();
        text.SetSettings(settings);
        text.SetAlignment(Alignment::MIDDLE_LEFT);
        text.SetText(std::move(words));
        text.variants = std::move(variants);
        return text;
    }

    float WidthOf(std::string_view text) const { return TextLayout::Measure(text, settings).x; }

    TextSettings settings = {.font = Font::FromFamily("Play"), .fontSize = 20};
};

// A player's block whose lines are pressed together: the experience's figures stand over the name's number.
TEST_F(TextOverlapCheckTest, ReportsTwoTextsOfOnePanelWhoseGlyphsCrossOnceTheyStandStill)
{
    SceneObject& canvas = NewCanvas();
    SceneObject& panel = NewImage(canvas, "Player", {0, 0, 400, 200}, Color::BLACK).Owner();
    SceneObject& identity = NewRect(panel, "Identity", {0, 100, 400, 30}).Owner();
    AddText(identity, "Name", "Commander #1", {0, 0, 400, 30});
    SceneObject& progress = NewRect(panel, "Progress", {0, 0, 400, 200}).Owner();
    NewImage(progress, "Gauge", {0, 10, 400, 8}, Color::WHITE);
    Text& xp = AddText(progress, "Xp", "0/20", {0, 300, 400, 30}, Alignment::MIDDLE_RIGHT);
    RunFrames(2);
    ASSERT_EQ(console.Take("Text drawn over another:"), 0) << "apart, they cross nowhere";

    // A text that passes over another on its way is judged only where it stands still.
    xp.GetRectTransform().SetOffsets({-300, 100}, {100, 130});
    RunFrames();
    xp.GetRectTransform().SetOffsets({0, 100}, {400, 130});
    RunFrames(3);
    ASSERT_EQ(console.Take("Text drawn over another:"), 0);
    xp.GetRectTransform().SetOffsets({-270, 100}, {130, 130});
    RunFrames(3);
    EXPECT_EQ(console.Take("Text drawn over another: Canvas/Player/Progress/Xp: \"0/20\" over "
                           "Canvas/Player/Identity/Name: \"Commander #1\""),
              1);
    xp.SetColor(Color::RED);
    RunFrames(2);
    EXPECT_EQ(console.Take("Text drawn over another:"), 0) << "each is reported once";
}

TEST_F(TextOverlapCheckTest, LeavesTextsWhoseInkIsApartOrThatAreNotSeenTogetherAndARowsTexts)
{
    SceneObject& canvas = NewCanvas();
    AddText(canvas, "Title", "Reinforcements", {0, 0, 400, 200}, Alignment::UPPER_LEFT);
    AddText(canvas, "Caption", "Ready", {0, 0, 400, 200}, Alignment::LOWER_RIGHT);

    // Over a word of the title, each kept from a player's eyes in its own way.
    const Rect over = {0, 170, 400, 30};
    SceneObject& faded = NewRect(canvas, "Faded", {0, 0, 400, 200}).Owner();
    faded.AddComponent<CanvasGroup>().SetAlpha(0);
    AddText(faded, "Text", "Reinforcements", over, Alignment::UPPER_LEFT);
    RectTransform& masked = NewRect(canvas, "Masked", {0, 0, 400, 100});
    masked.Owner().AddComponent<RectMask>();
    AddText(masked.Owner(), "Text", "Reinforcements", over, Alignment::UPPER_LEFT);
    AddText(canvas, "Hidden", "Reinforcements", over, Alignment::UPPER_LEFT).Owner().SetActive(false);
    // A stock and its goal, which a row sets one after the other to read as one, "1K/1500", and here into each other.
    RectTransform& row = NewRect(canvas, "Quantity", {0, 40, 400, 30});
    auto& layout = row.Owner().AddComponent<HorizontalLayoutGroup>();
    layout.SetChildWidth(ChildSizing::FIT);
    layout.SetSpacing(-8);
    AddText(row.Owner(), "Amount", "1K", {});
    AddText(row.Owner(), "Goal", "/1500", {});
    RunFrames(3);
    EXPECT_EQ(console.Take("Text drawn over another:"), 0);

    masked.SetOffsets({0, 0}, {400, 200});
    RunFrames(3);
    EXPECT_EQ(console.Take("Text drawn over another: Canvas/Masked/Text: \"Reinforcements\" over Canvas/Title"), 1)
        << "a mask that has grown shows the text";
}

// A list that has stood still for a while, among whose rows one is carried onto another by its panel, and another
// comes out of its fade where it stands: each was judged before, and each is judged again as it now looks.
TEST_F(TextOverlapCheckTest, ReportsATextThatComesOntoAnotherAfterStandingStill)
{
    SceneObject& canvas = NewCanvas();
    for (int index = 0; index < 8; ++index) {
        SceneObject& row = NewRect(canvas, "Row" + std::to_string(index), {0, 40.0f * index, 400, 30}).Owner();
        AddText(row, "Line", "Line " + std::to_string(index), {0, 0, 400, 30});
    }
    RectTransform& carried = NewRect(canvas, "Carried", {0, 400, 400, 30});
    AddText(carried.Owner(), "Line", "Line 3", {0, 0, 400, 30});
    SceneObject& fading = NewRect(canvas, "Fading", {0, 200, 400, 30}).Owner();
    CanvasGroup& fade = fading.AddComponent<CanvasGroup>();
    fade.SetAlpha(0);
    AddText(fading, "Line", "Line 5", {6, 0, 400, 30});
    RunFrames(4);
    ASSERT_EQ(console.Take("Text drawn over another:"), 0);

    carried.SetOffsets({4, 120}, {404, 150});
    RunFrames(3);
    EXPECT_EQ(console.Take("Text drawn over another: Canvas/Carried/Line: \"Line 3\" over Canvas/Row3/Line"), 1)
        << "moved with its panel";
    fade.SetAlpha(1);
    RunFrames(3);
    EXPECT_EQ(console.Take("Text drawn over another: Canvas/Fading/Line: \"Line 5\" over Canvas/Row5/Line"), 1)
        << "shown where it stood";
    EXPECT_EQ(console.Take("Text drawn over another:"), 0);
}

// A popup over the screen that it opens from: on a canvas of its own, or after the screen on the screen's canvas, over
// its backdrop.
TEST_F(TextOverlapCheckTest, LeavesAPopupsTextsOverTheScreenBehindIt)
{
    SceneObject& screen = NewCanvas();
    AddText(screen, "Title", "Reinforcements", {0, 0, 400, 40});
    SceneObject& sorted = NewRect(screen, "Sorted", {0, 0, 400, 40}).Owner();
    sorted.AddComponent<Canvas>().SetOverridesSorting(true);
    AddText(sorted, "Message", "Reinforcements", {8, 0, 400, 40});
    SceneObject& popup = NewRect(screen, "Popup", {0, 0, 400, 40}).Owner();
    NewImage(popup, "Backdrop", {0, 0, 400, 40}, Color(0, 0, 0, 0.8f));
    AddText(popup, "Message", "Reinforcements", {8, 0, 400, 40});
    SceneObject& glass = NewRect(screen, "Glass", {0, 0, 400, 40}).Owner();
    NewImage(glass, "Backdrop", {0, 0, 400, 40}, Color(0, 0, 0, 0.2f));
    AddText(glass, "Message", "Ready", {8, 0, 400, 40});
    RunFrames(3);

    EXPECT_EQ(console.Take("Text drawn over another: Canvas/Glass/Message: \"Ready\" over Canvas/Popup/Message"), 1)
        << "a backdrop that the screen shows through covers nothing";
    EXPECT_EQ(console.Take("Text drawn over another:"), 0);
}

// An event's place beside its label: apart in English, and in Italian the label runs under the figure.
TEST_F(TextOverlapCheckTest, ReportsATextThatAnotherLanguageDrawsOverAnotherNamingTheLanguage)
{
    SceneObject& canvas = NewCanvas();
    SceneObject& board = NewRect(canvas, "Board", {0, 0, 400, 30}).Owner();
    AddVaried(board, "Label", "POSITION", {0, 0, 400, 30},
              {{"it-IT", "POSIZIONE IN CLASSIFICA", nullptr}, {"de-DE", "PLATZ", nullptr}});
    AddText(board, "Position", "3", {WidthOf("POSITION") + 8, 0, 40, 30});
    RunFrames(3);

    EXPECT_EQ(console.Take("Text drawn over another: [it-IT] Canvas/Board/Position: \"3\" over Canvas/Board/Label: "
                           "\"POSIZIONE IN CLASSIFICA\""),
              1);
    EXPECT_EQ(console.Take("Text drawn over another:"), 0) << "apart as shown and in German";
}

// A title and its count, each in a cell of a row that gives them their widths: a longer German title pushes the
// count along, which then stands where that language's layout puts it.
TEST_F(TextOverlapCheckTest, JudgesAVariantAmongTheOthersWhereItsLayoutPlacesThem)
{
    SceneObject& canvas = NewCanvas();
    RectTransform& line = NewRect(canvas, "Objective", {0, 0, 600, 30});
    auto& row = line.Owner().AddComponent<HorizontalLayoutGroup>();
    row.SetChildWidth(ChildSizing::FIT);
    row.SetChildHeight(ChildSizing::FILL);
    row.SetSpacing(8);
    VariedText& title =
        AddVaried(line.Owner(), "Title", "FIRST WIN", {}, {{"de-DE", "ERSTER SIEG DES TAGES", nullptr}});
    title.SetHorizontalOverflow(HorizontalWrapMode::OVERFLOW);
    RectTransform& cell = NewRect(line.Owner(), "Progress", {});
    auto& cellRow = cell.Owner().AddComponent<HorizontalLayoutGroup>();
    cellRow.SetChildWidth(ChildSizing::FIT);
    cellRow.SetChildHeight(ChildSizing::FILL);
    Text& count = AddText(cell.Owner(), "Count", "01/03", {});
    count.SetHorizontalOverflow(HorizontalWrapMode::OVERFLOW);
    // Where the English count stands, which the German title runs over.
    Text& badge = AddText(canvas, "Badge", "NEW", {WidthOf("FIRST WIN") + 8, 40, 100, 30});
    RunFrames(3);
    ASSERT_EQ(console.Take("Text drawn over another:"), 0);

    badge.GetRectTransform().SetOffsets({WidthOf("FIRST WIN") + 8, 0}, {WidthOf("FIRST WIN") + 108, 30});
    RunFrames(3);
    EXPECT_EQ(console.Take("Text drawn over another: Canvas/Badge: \"NEW\" over Canvas/Objective/Progress/Count"), 1);
    EXPECT_EQ(console.Take("Text drawn over another: [de-DE] Canvas/Badge: \"NEW\" over Canvas/Objective/Title: "
                           "\"ERSTER SIEG DES TAGES\""),
              1);
    EXPECT_EQ(console.Take("Text drawn over another:"), 0) << "the count, pushed along, is not under the badge";
}

// A chat row's head over its line: a name that wraps beside its rank in English, and that the shorter rank of another
// language leaves room for on one line, so that the line moves up under it. The name reads there as shown, in its
// wider box, and is judged on the one line that it takes there.
TEST_F(TextOverlapCheckTest, JudgesATextThatReadsAsShownInTheBoxThatAnotherLanguageLeavesIt)
{
    SceneObject& canvas = NewCanvas();
    // As shown, the name falls short of its whole line by a little.
    const float width = WidthOf("Vanguard #1002") - 4 + WidthOf("QUARTERMASTER");
    RectTransform& row = NewRect(canvas, "Row", {0, 0, width, 100});
    auto& column = row.Owner().AddComponent<VerticalLayoutGroup>();
    column.SetChildWidth(ChildSizing::FILL);
    column.SetChildHeight(ChildSizing::FIT);
    RectTransform& head = NewRect(row.Owner(), "Head", {});
    auto& line = head.Owner().AddComponent<HorizontalLayoutGroup>();
    line.SetChildWidth(ChildSizing::FIT);
    line.SetChildHeight(ChildSizing::FIT);
    Text& name = AddText(head.Owner(), "Name", "Vanguard #1002", {}, Alignment::UPPER_LEFT);
    auto& flexible = name.Owner().AddComponent<LayoutElement>();
    flexible.SetPreferredWidth(0);
    flexible.SetFlexibleWidth(1);
    AddVaried(head.Owner(), "Rank", "QUARTERMASTER", {}, {{"ko-KR", "QM", nullptr}})
        .SetHorizontalOverflow(HorizontalWrapMode::OVERFLOW);
    AddText(row.Owner(), "Message", "Meet at the docks", {}, Alignment::UPPER_LEFT);
    // Beside the shown name's first line, where the number follows it on one line in Korean.
    const float lineHeight = TextLayout::Measure("V", settings).y;
    AddText(canvas, "Badge", "!", {WidthOf("Vanguard #"), 100 - lineHeight, 10, lineHeight}, Alignment::UPPER_LEFT);
    RunFrames(3);
    ASSERT_EQ(name.GetLayout().Lines().size(), 2) << "as shown";

    EXPECT_EQ(console.Take("Text drawn over another: [ko-KR] Canvas/Badge: \"!\" over Canvas/Row/Head/Name"), 1);
    EXPECT_EQ(console.Take("Text drawn over another:"), 0) << "the line stands under the name's one line";
}

} // namespace
} // namespace Testing
