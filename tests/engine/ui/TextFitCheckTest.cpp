#include "engine/ui/text/TextFitCheck.h"

#include "engine/ui/CanvasBuilding.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

class TextFitCheckTest : public EngineTest
{
protected:
    void SetUp() override { Global<TextFitCheck>(); }

    Vector2 SizeOf(std::string_view text) const { return TextLayout::Measure(text, settings); }

    Text& AddText(SceneObject& parent, std::string name, std::string words, Rect box)
    {
        Text& text = NewRect(parent, std::move(name), box).Owner().AddComponent<Text>();
        text.SetSettings(settings);
        text.SetText(std::move(words));
        return text;
    }

    /// A line of figures, as under a guild's name: the line lays out its cells, which give their figures no height, so
    /// that each figure is drawn across the middle of the line.
    Text& AddFigures(SceneObject& parent, std::string name, Rect line, std::string figure)
    {
        RectTransform& figures = NewRect(parent, std::move(name), line);
        auto& row = figures.Owner().AddComponent<HorizontalLayoutGroup>();
        row.SetChildAlignment(Alignment::MIDDLE_LEFT);
        row.SetChildWidth(ChildSizing::FIT);
        RectTransform& score = NewRect(figures.Owner(), "Score", {});
        auto& cell = score.Owner().AddComponent<HorizontalLayoutGroup>();
        cell.SetChildAlignment(Alignment::MIDDLE_LEFT);
        cell.SetChildWidth(ChildSizing::FIT);
        Text& value = AddText(score.Owner(), "Value", std::move(figure), {});
        value.SetHorizontalOverflow(HorizontalWrapMode::OVERFLOW);
        value.SetAlignment(Alignment::MIDDLE_LEFT);
        return value;
    }

    TextSettings settings = {.font = Font::FromFamily("Play"), .fontSize = 20};
};

TEST_F(TextFitCheckTest, AHeadlessRunReportsATextThatItsBoxCannotHoldOnceItStandsStill)
{
    Global<TextFitCheck>();
    SceneObject& canvas = NewCanvas();
    const Vector2 word = SizeOf("Reinforcements");
    auto addText = [&](std::string name, std::string words, Rect box) -> Text& {
        Text& text = NewRect(canvas, std::move(name), box).Owner().AddComponent<Text>();
        text.SetSettings(settings);
        text.SetText(std::move(words));
        return text;
    };
    Text& planted = addText("Planted", "Reinforcements", {0, 0, word.x / 2, word.y * 3});
    Text& growing = addText("Growing", "Reinforcements", {0, 100, 1, 1});
    addText("Fits", "Reinforcements", {0, 200, word.x, word.y});
    addText("Empty", "", {0, 300, 0, 0});
    RunFrames();
    growing.GetRectTransform().SetOffsets({0, 100}, {word.x / 2, 100 + word.y});
    RunFrames();
    growing.GetRectTransform().SetOffsets({0, 100}, {word.x, 100 + word.y});
    RunFrames(3);

    EXPECT_EQ(console.Take("Text does not fit: Canvas/Planted: \"Reinforcements\" (a word is broken over two lines"),
              1);
    EXPECT_EQ(console.Take("Text does not fit:"), 0)
        << "a text that fits once its box has grown, fits from the start or has nothing to show is not reported";

    planted.SetText("Ada\nReinforcements");
    planted.GetRectTransform().SetOffsets({0, 0}, {word.x, word.y * 1.5f});
    RunFrames(2);
    EXPECT_EQ(console.Take("Text does not fit: Canvas/Planted: \"Ada\nReinforcements\" (its last lines are cut"), 1);
    planted.SetColor(Color::RED);
    RunFrames(2);
    EXPECT_EQ(console.Take("Text does not fit:"), 0) << "each is reported once";
}

TEST_F(TextFitCheckTest, JudgesATextByTheRoomThatItIsDrawnIn)
{
    SceneObject& canvas = NewCanvas();
    const Vector2 figure = SizeOf("1143");
    const Vector2 word = SizeOf("Reinforcements");
    Text& whole = AddFigures(canvas, "Standing", {0, 0, 200, figure.y * 1.5f}, "1143");
    Text& thin = AddFigures(canvas, "Thin", {0, 100, 200, figure.y * 0.3f}, "1143");
    // A line is higher than the glyphs of figures, which need no room for accents.
    AddText(canvas, "Power", "1143", {0, 200, figure.x, figure.y * 0.85f});
    AddText(canvas, "Low", "1143", {0, 300, figure.x, figure.y * 0.3f});
    AddText(canvas, "Wide", "1143", {0, 400, figure.x / 2, figure.y})
        .SetHorizontalOverflow(HorizontalWrapMode::OVERFLOW);
    AddText(canvas, "Broken", "Reinforcements", {0, 500, word.x / 2, word.y * 3});
    AddText(canvas, "Cut", "Ada Reinforcements", {0, 600, word.x, word.y * 1.5f});
    RunFrames(3);

    ASSERT_EQ(whole.GetRectTransform().Size().y, 0) << "the figures stand in a line without height";
    ASSERT_EQ(thin.GetRectTransform().Size().y, 0);
    EXPECT_EQ(console.Take("Text does not fit: Canvas/Thin/Score/Value: \"1143\" (it runs out of its box"), 1);
    EXPECT_EQ(console.Take("Text does not fit: Canvas/Low: \"1143\" (it runs out of its box"), 1);
    EXPECT_EQ(console.Take("Text does not fit: Canvas/Wide: \"1143\" (it runs out of its box"), 1);
    EXPECT_EQ(console.Take("Text does not fit: Canvas/Broken: \"Reinforcements\" (a word is broken over two lines"), 1);
    EXPECT_EQ(console.Take("Text does not fit: Canvas/Cut: \"Ada Reinforcements\" (its last lines are cut"), 1);
    EXPECT_EQ(console.Take("Text does not fit:"), 0)
        << "a figure drawn whole across a line without height, or whose glyphs its box holds, is not reported";
}

} // namespace
} // namespace Testing
