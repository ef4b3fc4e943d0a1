/*
 * Reads the vertices that a text draws while a strike-through component sits on the same object,
 * and checks the line's extent, colour, picture coordinates and removal. The helpers split the
 * mesh by position: the last twelve vertices are the strike and what precedes them is the glyphs,
 * so they make sense only while a strike is drawn. Changes to the text or the strike are read from
 * the mesh after frames have run.
 */
#include "game/kit/toolkit/text/StrikethroughText.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/VertexBuilder.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "support/game/GameTest.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace Testing {
namespace {

constexpr int QUAD = 4;
/// Two caps and the middle.
constexpr int STRIKE_VERTICES = 3 * QUAD;

/// A text of two lines, each glyph a quad, struck through.
class StrikethroughTextTest : public GameTest
{
protected:
    StrikethroughTextTest()
    {
        SceneObject& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().Owner();
        RectTransform& rect = SceneObject::Create("Price", &canvas).AddComponent<RectTransform>();
        rect.SetAnchors({}, {});
        rect.SetOffsets({100, 100}, {300, 160});
        text = &rect.Owner().AddComponent<CustomText>();
        text->SetFontSize(20);
        text->SetText("AB\nABCD");
        strike = &rect.Owner().AddComponent<StrikethroughText>();
        RunFrames();
    }

    std::span<const Vertex> Mesh() const { return text->Geometry().Vertices(); }
    std::span<const Vertex> Glyphs() const { return Mesh().first(Mesh().size() - STRIKE_VERTICES); }
    std::span<const Vertex> Strike() const { return Mesh().last(STRIKE_VERTICES); }

    static std::pair<float, float> Extent(std::span<const Vertex> vertices)
    {
        const auto [left, right] = std::ranges::minmax(
            vertices | std::views::transform([](const Vertex& vertex) { return vertex.position.x; }));
        return {left, right};
    }

    CustomText* text = nullptr;
    StrikethroughText* strike = nullptr;
};

TEST_F(StrikethroughTextTest, OneLineSpansTheWidestLineAtTheHeightOfADashInTheTextsColour)
{
    // Six glyphs, two on the first line and four on the second; the line break gets no quad. That
    // is 24 vertices, and 36 with the strike.
    const int glyphVertices = 6 * QUAD;
    ASSERT_EQ(text->Geometry().VertexCount(), glyphVertices + STRIKE_VERTICES);
    EXPECT_EQ(Extent(Strike()), Extent(Glyphs()));
    const auto heights = Strike() | std::views::transform([](const Vertex& vertex) { return vertex.position.y; });
    // Only two heights among twelve vertices mean one straight bar: the caps and the middle share
    // a top and a bottom.
    EXPECT_EQ(std::set(heights.begin(), heights.end()).size(), 2);

    text->SetColor(Color::RED);
    RunFrames();
    EXPECT_TRUE(std::ranges::all_of(Strike(), [](const Vertex& vertex) { return vertex.color == Color::RED; }));

    // Mirrored, the text must still be covered by its strike from end to end.
    text->GetTransform().SetLocalScale({-1, 1, 1});
    RunFrames();
    EXPECT_EQ(Extent(Strike()), Extent(Glyphs()));
}

TEST_F(StrikethroughTextTest, TheLineTakesTheDashsPictureFromEdgeToEdgeThroughItsMiddle)
{
    // The places in the glyph's own picture, from which a text's material samples it.
    const auto columns = Strike() | std::views::transform([](const Vertex& vertex) { return vertex.uv2.x; });
    const auto [left, right] = std::ranges::minmax(columns);
    EXPECT_EQ(left, 0);
    EXPECT_GT(right, 0);
    // Some vertex has to sample exactly half way across: with a right edge of 8, column 4.
    EXPECT_TRUE(std::ranges::any_of(columns, [&](float column) { return column == right / 2; }));
}

TEST_F(StrikethroughTextTest, ADisabledStrikeOrAnEmptyTextDrawsNoLine)
{
    const int struck = text->Geometry().VertexCount();
    strike->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(text->Geometry().VertexCount(), struck - STRIKE_VERTICES);
    strike->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(text->Geometry().VertexCount(), struck);

    // Without glyphs the count falls to 0, not to the 12 vertices of a lone strike.
    text->SetText("");
    RunFrames();
    EXPECT_EQ(text->Geometry().VertexCount(), 0);
}

} // namespace
} // namespace Testing
