/*
 * Taps links in a ClickableCustomText and checks which URLs the application announces as opened.
 * The fixture puts one text on a canvas and appends each URL to `opened`, which is not emptied
 * during a test, so an expectation lists all that opened since the test began. TapLink sets a
 * text, runs frames and taps the middle, while the two-line test works out its tap points from the
 * glyph geometry. Either way frames run between setting the text and using its layout.
 */
#include "game/kit/toolkit/text/ClickableCustomText.h"
#include "engine/device/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/VertexBuilder.h"
#include "support/engine/Taps.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// A text whose only words are a link, so that a tap in its middle lands on it.
class ClickableCustomTextTest : public GameTest
{
protected:
    ClickableCustomTextTest()
    {
        SceneObject& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().Owner();
        RectTransform& rect = SceneObject::Create("Text", &canvas).AddComponent<RectTransform>();
        // Both anchors are the same point, so the offsets alone give the box: 40 wide and 24 high,
        // little more than the word "Here" at size 20.
        rect.SetAnchors({}, {});
        rect.SetOffsets({100, 100}, {140, 124});
        text = &rect.Owner().AddComponent<ClickableCustomText>();
        text->SetFontSize(20);
        Global<Application>().urlOpened.Add({text, [this](const std::string& url) { opened.push_back(url); }});
    }

    void TapLink(std::string content)
    {
        text->SetText(std::move(content));
        RunFrames();
        Tap(text->Owner());
    }

    /// Where a point of the text's own rectangle is on the screen.
    Vector2 ScreenPointOf(Vector2 local) const
    {
        const RectTransform& rect = text->GetRectTransform();
        const Rect screen = rect.ScreenBounds(nullptr);
        const Rect own = rect.LocalRect();
        // Maps linearly from one rectangle to the other: the local minimum lands on the screen
        // minimum, and the rest is scaled by the ratio of the sizes. It holds for a text that is
        // not rotated.
        return screen.Min() + (local - own.Min()) * screen.Size() / own.Size();
    }

    /// The middle of the quad of the text's glyph at `index`.
    Vector2 GlyphMiddle(int index) const
    {
        const std::span<const Vertex> quad = text->Geometry().Vertices().subspan(static_cast<size_t>(index) * 4, 4);
        // Each glyph has four vertices, so glyph 7 starts at vertex 28. Corners 0 and 2 are taken
        // as opposite ones, and their mean is the middle.
        return Vector2((quad[0].position + quad[2].position) / 2.0f);
    }

    ClickableCustomText* text = nullptr;
    std::vector<std::string> opened;
};

TEST_F(ClickableCustomTextTest, OnlyWebLinksOpenAndAChangedTextIsReadAgain)
{
    TapLink("<a href=https://example.org/a>Here</a>");
    TapLink("<a href=javascript:alert(1)>Here</a>");
    TapLink("<a href=file:///etc/passwd>Here</a>");
    // Three taps and one entry: the javascript and file targets add nothing.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/a"});

    // The same words with another target, and then more links than before.
    TapLink("<a href=http://example.org/b>Here</a>");
    TapLink("<a href=https://example.org/c>Here</a><a href=x>!</a><a href=y>?</a>");
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.org/a", "http://example.org/b", "https://example.org/c"}));
}

TEST_F(ClickableCustomTextTest, AnAnchorIsFoundWhateverItsCaseAndATargetWithABlankIsNoAnchor)
{
    TapLink("<A HREF=HTTPS://Example.org/D>Here</A>");
    TapLink("<a href=https://example.org/e f>Here</a>");
    TapLink("<a href=https://example.org/g\n>Here</a>");
    // Only the first tap opens, and its target arrives in lower case throughout, path included.
    // The space and the line break each keep the other two from being links.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/d"});
}

TEST_F(ClickableCustomTextTest, ALinkOnTwoLinesOpensFromEitherButNotFromBesideItsShorterLine)
{
    text->GetRectTransform().SetOffsets({100, 100}, {170, 160});
    text->SetText("<a href=https://example.org/h>AAAA BBBB</a>");
    RunFrames();
    const Vector2 firstA = GlyphMiddle(0);
    // Index 7 falls among the B glyphs whether or not the blank between the words has a quad.
    const Vector2 lastB = GlyphMiddle(7);
    // This point is inside the text's rectangle, two units from its right edge. The assertion on
    // the fourth A below makes sure that no glyph of the first line reaches it, so the third tap
    // hits the box but not the link.
    const float besideFirstLine = text->GetRectTransform().LocalRect().XMax() - 2;
    ASSERT_GT(firstA.y, lastB.y);
    const std::span<const Vertex> lastA = text->Geometry().Vertices().subspan(3 * 4, 4);
    ASSERT_TRUE(std::ranges::all_of(lastA, [&](const Vertex& vertex) { return vertex.position.x < besideFirstLine; }));

    TapAt(ScreenPointOf(firstA));
    TapAt(ScreenPointOf(lastB));
    TapAt(ScreenPointOf({besideFirstLine, firstA.y}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/h", "https://example.org/h"}));
}

} // namespace
} // namespace Testing
