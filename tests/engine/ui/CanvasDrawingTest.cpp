/*
 * Draws small canvases and checks the pixels, the number of draw calls and the amount of mesh
 * work. Many tests guard the partial updates of a canvas: they make a change, draw it, and compare
 * the picture with one from a full walk or from a fresh copy, which must be equal pixel for pixel.
 * The frame drawn before a change matters in those tests, because only a canvas that has been
 * drawn already has something to update in part. The counting graphics share one global counter,
 * and tests read it as a difference.
 */
#include "CanvasBuilding.h"
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/materials/Material.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/textures/Sprite.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/graphics/MeshModifiers.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Text.h"
#include "support/engine/GraphicsTest.h"
#include "support/engine/TestContent.h"

#include <functional>
#include <numeric>

namespace Testing {
namespace {

/// How many times the canvas has looked at the meshes of the graphics below.
struct MeshVisits
{
    int count = 0;
};

// An image that counts each time the canvas asks it to bring its mesh up to date, including the
// times when there is nothing to do.
class CountedImage final : public Image
{
    DECLARE_TYPE(CountedImage, Image);

public:
    void UpdateMesh(const Canvas& root) override
    {
        ++Global<MeshVisits>().count;
        Image::UpdateMesh(root);
    }
};

class CountedText final : public Text
{
    DECLARE_TYPE(CountedText, Text);

public:
    void UpdateMesh(const Canvas& root) override
    {
        ++Global<MeshVisits>().count;
        Text::UpdateMesh(root);
    }
};

class CanvasDrawingTest : public GraphicsTest
{
protected:
    CanvasDrawingTest() { MountTestContent("briefing"); }

    static int DrawCalls() { return Global<RenderSystem>().statistics.drawCalls; }

    // Counts exact matches only, so pixels blended at a smooth edge are left out.
    static int CountPixels(const Bitmap& picture, Color color)
    {
        return std::ranges::count(picture.Pixels(), Pixel::FromColor(color));
    }

    // A null parent means the fixture's canvas, and the place is measured from the corner of
    // whichever parent is used.
    template <class T = Text>
    T& NewText(std::string content, Rect place, int fontSize, SceneObject* parent = nullptr)
    {
        T& text = NewRect(parent ? *parent : canvas, "Text", place).Owner().template AddComponent<T>();
        text.SetText(std::move(content));
        text.SetFontSize(fontSize);
        return text;
    }

    /// Draws the canvas as it is, then a copy of it made afresh in its place, and tells whether the two are alike.
    testing::AssertionResult DrawsAsACopyDoes()
    {
        const Bitmap changed = DrawFrame();
        SceneObject& copy = Instantiate(canvas);
        // Hidden while the copy draws, so the second picture shows the copy alone.
        canvas.SetActive(false);
        const Bitmap fresh = DrawFrame();
        // Removed at once, so that the next frame does not show the canvas and its copy together.
        copy.DestroyNow();
        canvas.SetActive(true);
        // Shown again, the canvas walks and fills everything; so the next change is the only one that it meets after.
        DrawFrame();
        if (std::ranges::equal(changed.Pixels(), fresh.Pixels())) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "it draws other pixels than a fresh copy";
    }

    SceneObject& canvas = NewCanvas();
};

TEST_F(CanvasDrawingTest, ColourRendererAlphaAndGroupsMultiply)
{
    SceneObject& outer = NewRect(canvas, "Outer", {0, 0, 100, 100}).Owner();
    Image& image = NewImage(outer, "Image", {0, 0, 100, 100}, {1, 0, 0, 0.8f});
    CanvasGroup& group = outer.AddComponent<CanvasGroup>();
    // Red with an alpha of 0.8 over a black screen leaves 0.8.
    EXPECT_TRUE(LooksLike(DrawFrame().At(50, 50), {0.8f, 0, 0}));

    image.SetRendererAlpha(0.5f);
    group.SetAlpha(0.5f);
    // 0.8 of the colour, 0.5 of the renderer and 0.5 of the group multiply to 0.2.
    EXPECT_TRUE(LooksLike(DrawFrame().At(50, 50), {0.2f, 0, 0}));

    // The image's own group cuts off the outer group's half but not the renderer's, so 0.8 * 0.5 =
    // 0.4 is left.
    image.Owner().AddComponent<CanvasGroup>().SetIgnoresParentGroups(true);
    EXPECT_TRUE(LooksLike(DrawFrame().At(50, 50), {0.4f, 0, 0}));

    outer.transform.SetPosition({250, 50, 0});
    const Bitmap moved = DrawFrame();
    EXPECT_TRUE(LooksLike(moved.At(50, 50), Color::BLACK));
    EXPECT_TRUE(LooksLike(moved.At(250, 50), {0.4f, 0, 0}));

    image.Owner().DestroyNow();
    // The test runs no frame between the destruction and this read, and the image must be gone all
    // the same.
    EXPECT_TRUE(LooksLike(Global<RenderSystem>().ReadScreen().At(250, 50), Color::BLACK));
}

TEST_F(CanvasDrawingTest, ANewCrossFadeReplacesTheRunningOne)
{
    Image& image = NewImage(canvas, "Image", {0, 0, 100, 100});

    image.CrossFadeAlpha(0, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(image.RendererAlpha(), 0.5f, 0.02f);

    // Starts while the first fade is half done. One second later the first fade would have reached
    // 0, so an alpha of exactly 0.9 shows that it has stopped.
    image.CrossFadeAlpha(0.9f, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(image.RendererAlpha(), 0.9f);
    // A fade changes the renderer's alpha and leaves the colour that was set.
    EXPECT_EQ(image.GetColor(), Color::WHITE);
}

TEST_F(CanvasDrawingTest, AFilledImageShowsItsShare)
{
    struct Case
    {
        FillMethod method;
        bool isReversed;
        float amount;
        /// The quarters, clockwise from the top right.
        std::string lit;
    };
    // A radial fill goes clockwise from the top, so 0.25 lights the top right quarter; reversed,
    // 0.75 lights the other three. The amounts -1 and 7 act as 0 and 1.
    const Case cases[] = {
        {FillMethod::HORIZONTAL, false, 0.5f, "..##"}, {FillMethod::HORIZONTAL, true, 0.5f, "##.."},
        {FillMethod::VERTICAL, false, 0.5f, ".##."},   {FillMethod::RADIAL, false, 0.25f, "#..."},
        {FillMethod::RADIAL, false, 0.75f, "###."},    {FillMethod::RADIAL, true, 0.75f, ".###"},
        {FillMethod::RADIAL, false, -1, "...."},       {FillMethod::VERTICAL, true, 7, "####"},
    };
    Image& image = NewImage(canvas, "Image", {0, 0, 100, 100});
    for (const auto& [method, isReversed, amount, lit] : cases) {
        image.SetFillMethod(method);
        image.SetFillReversed(isReversed);
        image.SetFillAmount(amount);
        const Bitmap picture = DrawFrame();
        std::string seen;
        // The centres of the quarters, in the same order as the characters of lit.
        for (const auto& [x, y] : {std::pair(75, 75), {75, 25}, {25, 25}, {25, 75}}) {
            seen += picture.At(x, y).r > 0 ? '#' : '.';
        }
        EXPECT_EQ(seen, lit);
        // The count checks the edges as well: "###." must light exactly 3 * 50 * 50 = 7500 pixels,
        // with none half lit or spilled over.
        EXPECT_EQ(CountPixels(picture, Color::WHITE), std::ranges::count(lit, '#') * 50 * 50) << lit;
    }
}

TEST_F(CanvasDrawingTest, ASlicedSpriteKeepsItsCorners)
{
    Image& image = NewImage(canvas, "Image", {0, 0, 600, 300});
    image.SetSprite(Resources::Require<Sprite>("UI/Shapes/Panel"));

    const Bitmap sliced = DrawFrame();
    // Three pixels below the top of an image 300 high, where the sprite's corner is cut away. The
    // point 14 pixels further right is already past the cut, and the bottom left corner has none.
    EXPECT_TRUE(LooksLike(sliced.At(2, 297), Color::BLACK));
    EXPECT_TRUE(LooksLike(sliced.At(16, 297), Color::WHITE));
    EXPECT_TRUE(LooksLike(sliced.At(2, 2), Color::WHITE));

    // Without borders the corner is stretched along with the rest of the sprite, so its cut now
    // reaches the point that was white.
    image.SetBorderScale(0);
    EXPECT_TRUE(LooksLike(DrawFrame().At(16, 297), Color::BLACK));
}

TEST_F(CanvasDrawingTest, RectMasksNestAndCostNoDrawCall)
{
    SceneObject& outer = NewImage(canvas, "Outer", {100, 100, 100, 100}, Color::BLUE).Owner();
    // Covers x 160 to 360 and y 50 to 130 on the screen, so it shares with the outer square just x
    // 160 to 200 and y 100 to 130.
    SceneObject& inner = NewRect(outer, "Inner", {60, -50, 200, 80}).Owner();
    outer.AddComponent<RectMask>();
    inner.AddComponent<RectMask>();
    // Large and turned, so it fills the shared area while its own edges are not parallel to the
    // clip's.
    NewImage(inner, "Turned", {-300, -300, 900, 900}, Color::RED).GetTransform().SetEulerAngles({0, 0, 30});

    EXPECT_EQ(CountPixels(DrawFrame(), Color::RED), 40 * 30);
    // Both images and both clips fit into one call, so a clip does not split a batch.
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(CanvasDrawingTest, StencilMasksTakeTheirShapeNestAndEnd)
{
    Image& disc = NewImage(canvas, "Disc", {0, 0, 200, 200});
    disc.SetSprite(Resources::Require<Sprite>("UI/Shapes/Circle"));
    // The disc still gives the mask its shape but is not drawn itself, so places that only the
    // disc covers stay black.
    disc.Owner().AddComponent<Mask>().showGraphic = false;
    SceneObject& right = NewImage(disc.Owner(), "Right", {100, 0, 200, 200}, Color::BLUE).Owner();
    right.AddComponent<Mask>();
    NewImage(right, "Top", {-100, 100, 300, 100}, Color::RED);
    SceneObject& strip = NewImage(canvas, "Strip", {0, 0, 200, 20}).Owner();
    strip.AddComponent<Mask>();
    NewImage(strip, "Filling", {0, 0, 200, 50}, Color::GREEN);

    const Bitmap picture = DrawFrame();
    // The red image spans x 0 to 300 and y 100 to 200 and shows just where both masks allow it.
    // The point (130, 130) is in both; (70, 130) is in the disc but left of the inner mask; (190,
    // 190) is in the inner mask but about 127 from the disc's centre, beyond its radius of 100.
    EXPECT_TRUE(LooksLike(picture.At(130, 130), Color::RED));
    EXPECT_TRUE(LooksLike(picture.At(130, 70), Color::BLUE));
    EXPECT_TRUE(LooksLike(picture.At(70, 130), Color::BLACK));
    EXPECT_TRUE(LooksLike(picture.At(190, 190), Color::BLACK));
    // The strip comes after the nested masks and must be cut by its own shape alone: its full 200
    // by 20 pixels are green, even at the corner outside the disc.
    EXPECT_EQ(CountPixels(picture, Color::GREEN), 200 * 20);
}

TEST_F(CanvasDrawingTest, BatchingNeverChangesWhatCoversWhat)
{
    const auto green = New<Texture2D>(Bitmap({1, 1}, Color::GREEN));
    // Ten tiles side by side, each a stack of three that overlap. The middle one has another
    // texture, so drawing tile by tile would change texture again and again.
    for (float x = 0; x < 1000; x += 100) {
        NewImage(canvas, "Back", {x, 0, 90, 90}, Color::BLUE);
        NewRect(canvas, "Middle", {x, 0, 60, 60}).Owner().AddComponent<RawImage>().texture = green;
        NewImage(canvas, "Front", {x, 0, 30, 30}, Color::RED);
    }

    const Bitmap picture = DrawFrame();
    EXPECT_EQ(CountPixels(picture, Color::RED), 10 * 30 * 30);
    // The front covers 900 of the 3600 green pixels in each tile.
    EXPECT_EQ(CountPixels(picture, Color::GREEN), 10 * (60 * 60 - 30 * 30));
    // Tiles do not overlap each other, so all the backs, then all the middles, then all the fronts
    // can be drawn together without changing what covers what.
    EXPECT_EQ(DrawCalls(), 3);

    // The middle one of the second tile, on a canvas of its own.
    Canvas& nested = canvas.Child(4).AddComponent<Canvas>();
    // A nested canvas without its own sorting keeps its place among its siblings, so the front
    // still covers it.
    EXPECT_TRUE(LooksLike(DrawFrame().At(110, 10), Color::RED));
    nested.SetOverridesSorting(true);
    nested.sortingOrder = 1;
    // With its own order of 1 it rises above the canvas that holds it, and so above the front.
    EXPECT_TRUE(LooksLike(DrawFrame().At(110, 10), Color::GREEN));
    nested.SetEnabled(false);
    // A disabled nested canvas hides what is on it. This point lies in the middle square but
    // outside the front one, so the back shows.
    EXPECT_TRUE(LooksLike(DrawFrame().At(150, 50), Color::BLUE));
}

/// A change walks only the changed object again, or the nested canvas that holds it; what it draws must be what a whole
/// walk draws, also for the groups, clips and canvases that follow it, whose places in the lists move.
TEST_F(CanvasDrawingTest, WalkingAgainBeneathAChangeDrawsWhatAWholeWalkDraws)
{
    SceneObject& panel = NewRect(canvas, "Panel", {0, 0, 600, 200}).Owner();
    panel.AddComponent<CanvasGroup>().SetAlpha(0.8f);
    NewImage(panel, "Before", {0, 0, 50, 50}, Color::BLUE);
    SceneObject& nested = NewRect(panel, "Nested", {0, 0, 600, 200}).Owner();
    Canvas& nestedCanvas = nested.AddComponent<Canvas>();
    NewImage(nested, "Red", {60, 0, 50, 50}, Color::RED);
    SceneObject& inner = NewRect(nested, "Inner", {0, 0, 600, 200}).Owner();
    inner.AddComponent<Canvas>();
    Image& cyan = NewImage(inner, "Cyan", {120, 0, 50, 50}, Color::CYAN);
    Image& teal = NewImage(inner, "Teal", {120, 60, 50, 50}, Color::CYAN);
    SceneObject& after = NewRect(panel, "After", {180, 0, 50, 50}).Owner();
    after.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    after.AddComponent<RectMask>();
    NewImage(after, "Green", {0, 0, 100, 100}, Color::GREEN);
    SceneObject& last = NewRect(canvas, "Last", {0, 0, 600, 200}).Owner();
    // Sorted by itself and outside the panel, so the panel's alpha does not count for it.
    last.AddComponent<Canvas>().SetOverridesSorting(true);
    last.AddComponent<CanvasGroup>();
    NewImage(last, "Yellow", {240, 0, 50, 50}, Color::YELLOW);
    // Brings the canvas to rest, so that the drawing after the next change is an update in part.
    DrawFrame();

    // The partial result has to be drawn before the whole canvas is marked, since marking it first
    // would have both pictures come from a full walk.
    const auto matchesWholeWalk = [&](const char* change) {
        const Bitmap walkedAgain = DrawFrame();
        Canvas::MarkHierarchyDirty(canvas);
        const Bitmap walkedWhole = DrawFrame();
        EXPECT_TRUE(std::ranges::equal(walkedAgain.Pixels(), walkedWhole.Pixels())) << change;
        return walkedAgain;
    };

    // A group, a clip and a canvas of its own come beneath the nested canvas, so all that follows moves along.
    SceneObject& extra = NewRect(nested, "Extra", {300, 0, 50, 50}).Owner();
    extra.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    extra.AddComponent<RectMask>();
    NewImage(extra, "Inside", {0, 0, 100, 25}, Color::WHITE);
    SceneObject& deeper = NewRect(extra, "Deeper", {0, 0, 50, 50}).Owner();
    deeper.AddComponent<Canvas>();
    NewImage(deeper, "Gray", {0, 25, 100, 100}, Color::GRAY);
    const Bitmap grown = matchesWholeWalk("grown");
    // The panel's 0.8 times the new group's 0.5.
    EXPECT_TRUE(LooksLike(grown.At(310, 10), Color::WHITE * 0.4f));
    EXPECT_TRUE(LooksLike(grown.At(310, 40), Color::GRAY * 0.4f));
    // The gray image reaches up to y 125, but the new clip ends at 50.
    EXPECT_TRUE(LooksLike(grown.At(310, 60), Color::BLACK));
    // The object after the nested canvas must still find its own group and clip once theirs have
    // moved along: 0.8 * 0.5 inside the clip, nothing above it.
    EXPECT_TRUE(LooksLike(grown.At(190, 40), Color::GREEN * 0.4f));
    EXPECT_TRUE(LooksLike(grown.At(190, 60), Color::BLACK));

    // The inner canvas, then the one that holds it, each walked again alone.
    teal.SetEnabled(false);
    // Drawn here so that the inner canvas is updated alone; without this frame its change would be
    // taken in together with the outer one's below.
    EXPECT_TRUE(LooksLike(DrawFrame().At(130, 70), Color::BLACK));
    NewImage(nested, "Late", {360, 0, 50, 50}, Color::MAGENTA);
    EXPECT_TRUE(LooksLike(matchesWholeWalk("inner, then outer").At(370, 10), Color::MAGENTA * 0.8f));
    cyan.SetEnabled(false);
    EXPECT_TRUE(LooksLike(matchesWholeWalk("hidden").At(130, 10), Color::BLACK));
    deeper.SetActive(false);
    EXPECT_TRUE(LooksLike(matchesWholeWalk("a canvas nested deeper hidden").At(310, 40), Color::BLACK));
    // Takes away a group, a clip and a canvas at once, so what follows them has to move back as it
    // moved forward before.
    extra.DestroyNow();
    const Bitmap shrunk = matchesWholeWalk("shrunk");
    EXPECT_TRUE(LooksLike(shrunk.At(310, 10), Color::BLACK));
    EXPECT_TRUE(LooksLike(shrunk.At(190, 40), Color::GREEN * 0.4f));
    // Beside the nested canvas: a group and a graphic that join the section that goes on after it.
    SceneObject& added = NewImage(after, "Added", {25, 0, 25, 25}, Color::BLUE).Owner();
    added.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // The blue has 0.8 * 0.5 * 0.5 = 0.2. The green beneath has 0.4, of which the blue lets 0.8
    // through, which makes 0.32.
    EXPECT_TRUE(LooksLike(matchesWholeWalk("added beside").At(215, 10), Color::BLUE * 0.2f + Color::GREEN * 0.32f));
    added.SetActive(false);
    matchesWholeWalk("hidden beside");
    after.GetComponentInChildren<Image>()->SetEnabled(false);
    EXPECT_TRUE(LooksLike(matchesWholeWalk("first of its section hidden").At(190, 40), Color::BLACK));

    // A group above the nested canvases stops counting for those beneath the panel.
    canvas.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // The new group on the canvas halves the panel's 0.8.
    EXPECT_TRUE(LooksLike(DrawFrame().At(70, 10), Color::RED * 0.4f));
    panel.GetComponent<CanvasGroup>()->SetIgnoresParentGroups(true);
    // The panel now leaves out the canvas's group, so its own 0.8 counts alone, also for the
    // canvases nested in it.
    EXPECT_TRUE(LooksLike(matchesWholeWalk("parent groups ignored").At(70, 10), Color::RED * 0.8f));

    nestedCanvas.SetEnabled(false);
    EXPECT_TRUE(LooksLike(matchesWholeWalk("disabled").At(70, 10), Color::BLACK));
    nestedCanvas.SetEnabled(true);
    EXPECT_TRUE(LooksLike(matchesWholeWalk("enabled").At(70, 10), Color::RED * 0.8f));
    // The last object is not beneath the panel, so the canvas's half still applies to it.
    EXPECT_TRUE(LooksLike(DrawFrame().At(250, 10), Color::YELLOW * 0.5f));
}

/// Rows that come to a list are walked alone, each after the row before it, inside the list's mask and group, and the
/// rows and panels that follow the list move along; a row put between two, or one taken away, walks the list again, and
/// so do rows that come as others change places.
TEST_F(CanvasDrawingTest, RowsThatComeToAListDrawWhatAWholeWalkDraws)
{
    SceneObject& list = NewImage(canvas, "List", {0, 0, 300, 100}, Color::GRAY).Owner();
    list.AddComponent<Mask>().showGraphic = false;
    list.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    NewImage(canvas, "Below", {0, 100, 300, 50}, Color::MAGENTA);
    const auto addRow = [&](int column, Color color) -> SceneObject& {
        // Rows are 30 wide and 40 apart, so they do not overlap unless they share a column. At 150
        // high they stand out of the list's 100, which gives the mask something to cut.
        SceneObject& row = NewRect(list, "Row", {column * 40.0f, 0, 30, 150}).Owner();
        NewImage(row, "Fill", {0, 0, 30, 150}, color);
        return row;
    };
    addRow(0, Color::RED);
    DrawFrame();

    // The picture after the update in part comes first; the full walk that follows serves as the
    // reference.
    const auto matchesWholeWalk = [&](const char* change) {
        const Bitmap walkedAgain = DrawFrame();
        Canvas::MarkHierarchyDirty(canvas);
        const Bitmap walkedWhole = DrawFrame();
        EXPECT_TRUE(std::ranges::equal(walkedAgain.Pixels(), walkedWhole.Pixels())) << change;
        return walkedAgain;
    };
    for (int column = 1; column < 5; ++column) {
        addRow(column, Color::GREEN);
        const Bitmap grown = matchesWholeWalk("grown");
        EXPECT_TRUE(LooksLike(grown.At(column * 40 + 10, 50), Color::GREEN * 0.5f)) << column;
        // The mask keeps the rows out of the panel below the list, which is drawn after them.
        EXPECT_TRUE(LooksLike(grown.At(column * 40 + 10, 120), Color::MAGENTA)) << column;
    }
    // Two rows that change places as another comes after them all draw in their new order: half of the one drawn
    // last over half of the other.
    SceneObject& over = addRow(1, Color::YELLOW);
    // Right after the green row of the same column, which stands at index 1. Yellow at half alpha
    // over half green gives 0.5 red and 0.5 + 0.25 = 0.75 green.
    over.SetSiblingIndex(2);
    EXPECT_TRUE(LooksLike(matchesWholeWalk("drawn over").At(50, 50), {0.5f, 0.75f, 0}));
    // Now beneath the green row: half yellow covered by half green gives 0.25 red and 0.25 + 0.5 =
    // 0.75 green. The frame is not drawn until yet another row has come, so both changes are met
    // together.
    over.SetSiblingIndex(1);
    addRow(6, Color::CYAN);
    EXPECT_TRUE(LooksLike(matchesWholeWalk("put under as another came").At(50, 50), {0.25f, 0.75f, 0}));
    SceneObject& between = addRow(5, Color::BLUE);
    // Put in the middle, so the rows after it in the list have to move along in the drawing order
    // although they stay in place on the screen.
    between.SetSiblingIndex(1);
    EXPECT_TRUE(LooksLike(matchesWholeWalk("put between").At(210, 50), Color::BLUE * 0.5f));
    between.DestroyNow();
    EXPECT_TRUE(LooksLike(matchesWholeWalk("taken away").At(210, 50), Color::BLACK));
}

/// A row that comes to a list fills its own meshes, and the list that moves to show it is only moved: the canvas looks
/// at as many meshes at a thousand rows as at ten.
TEST_F(CanvasDrawingTest, ARowThatComesToALongListCostsWhatItCostsInAShortOne)
{
    // Builds a list of the given length, lets it settle, adds one row, and returns how many meshes
    // were looked at for that.
    const auto visitsForOneRow = [&](int rows) {
        SceneObject& view = NewRect(canvas, "View", {0, 0, 400, 300}).Owner();
        view.AddComponent<RectMask>();
        RectTransform& content = NewRect(view, "Content", {0, 0, 400, 300});
        const auto addRow = [&](int index) {
            SceneObject& row = NewRect(content.Owner(), "Row", {0, index * 30.0f, 400, 28}).Owner();
            row.AddComponent<CountedImage>().SetColor(Color::GRAY);
            NewText<CountedText>("Line " + std::to_string(index), {8, 0, 300, 28}, 20, &row);
        };
        for (int index = 0; index < rows; ++index) {
            addRow(index);
        }
        // Without this frame the first filling of all the rows would count as well.
        RunFrames();
        const int before = Global<MeshVisits>().count;
        addRow(rows);
        // Moves the content down by the height of one step, as a list does to show its newest row.
        // The move must not make the canvas look at the old rows.
        content.SetAnchoredPosition(content.AnchoredPosition() - Vector2(0, 30));
        RunFrames();
        // Leaves the canvas empty, so the long list is measured under the same conditions as the
        // short one.
        view.DestroyNow();
        return Global<MeshVisits>().count - before;
    };
    const int visits = visitsForOneRow(10);
    // Equal counts at 10 and 1000 rows mean that the cost does not grow with the list.
    EXPECT_EQ(visitsForOneRow(1000), visits);
    // The row's own image and text.
    EXPECT_LE(visits, 2);
}

/// Whatever changes, the canvas, which walks and fills again only what the change touched, draws what a canvas made
/// afresh of the same hierarchy draws.
TEST_F(CanvasDrawingTest, AfterEachChangeTheCanvasDrawsWhatAFreshOneDraws)
{
    SceneObject& panel = NewRect(canvas, "Panel", {20, 20, 600, 400}).Owner();
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    SceneObject& view = NewImage(panel, "View", {0, 100, 300, 200}, Color::BLUE * 0.5f).Owner();
    RectMask& mask = view.AddComponent<RectMask>();
    RectTransform& content = NewRect(view, "Content", {0, 0, 300, 200});
    std::vector<SceneObject*> rows;
    const auto addRow = [&](int index) -> SceneObject& {
        SceneObject& row = NewImage(content.Owner(), "Row", {0, 170.0f - index * 34, 300, 30}, Color::GRAY).Owner();
        NewText("Line " + std::to_string(index), {4, 0, 280, 30}, 18, &row);
        // Kept in the order of making, not of siblings. A row that is taken away leaves a null in
        // its slot, so the indices used in the table keep meaning the same rows.
        rows.push_back(&row);
        return row;
    };
    for (int index = 0; index < 6; ++index) {
        addRow(index);
    }
    SceneObject& nested = NewRect(panel, "Nested", {320, 0, 260, 300}).Owner();
    Canvas& nestedCanvas = nested.AddComponent<Canvas>();
    Image& badge = NewImage(nested, "Badge", {0, 0, 120, 120}, Color::RED);
    Text& caption = NewText("Caption", {0, 130, 260, 40}, 24, &nested);
    SceneObject& scaled = NewRect(panel, "Scaled", {0, 0, 300, 90}).Owner();
    NewText("Scaled", {0, 0, 150, 45}, 20, &scaled);
    // If the canvas and its copy differed before any change, the comparisons below would say
    // nothing, so the test stops here.
    ASSERT_TRUE(DrawsAsACopyDoes());

    // Each entry builds on those before it: a row must be hidden before it is shown, and the rows
    // added later change what rows.back() stands for.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a text that wraps", [&] { caption.SetText("A caption that runs onto a second line"); }},
        {"a text's size", [&] { caption.SetFontSize(16); }},
        {"a colour", [&] { badge.SetColor(Color::GREEN); }},
        {"a panel scaled up", [&] { scaled.transform.SetLocalScale(Vector3(1.5f)); }},
        {"a panel scaled down", [&] { scaled.transform.SetLocalScale(Vector3(0.75f)); }},
        {"the list moved", [&] { content.SetAnchoredPosition({0, 40}); }},
        {"a row added", [&] { addRow(6); }},
        {"a row hidden", [&] { rows[2]->SetActive(false); }},
        {"a row shown", [&] { rows[2]->SetActive(true); }},
        {"a row put first", [&] { rows[4]->SetSiblingIndex(0); }},
        {"a row taken away", [&] { std::exchange(rows[1], nullptr)->DestroyNow(); }},
        {"the last row hidden", [&] { rows.back()->SetActive(false); }},
        {"a row added after a hidden last one", [&] { addRow(2); }},
        {"a row added as the last is hidden",
         [&] {
             // Hiding the last row and adding another fall into one frame, so the new row cannot
             // simply be joined to the end of one that was drawn.
             rows.back()->SetActive(false);
             addRow(3);
         }},
        {"a row added as another is put first",
         [&] {
             // The new row comes while the order of the others changes in the same frame.
             addRow(4);
             rows[5]->SetSiblingIndex(0);
         }},
        {"a graphic disabled", [&] { badge.SetEnabled(false); }},
        {"a graphic enabled", [&] { badge.SetEnabled(true); }},
        {"a group faded", [&] { group.SetAlpha(0.5f); }},
        {"a mask turned off", [&] { mask.SetEnabled(false); }},
        {"a mask turned on", [&] { mask.SetEnabled(true); }},
        {"a row moved to the nested canvas", [&] { rows[3]->SetParent(&nested, Keep::LOCAL_PLACE); }},
        {"the nested canvas sorted apart", [&] { nestedCanvas.SetOverridesSorting(true); }},
        {"the nested canvas disabled", [&] { nestedCanvas.SetEnabled(false); }},
        {"the nested canvas enabled", [&] { nestedCanvas.SetEnabled(true); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(DrawsAsACopyDoes()) << change;
    }
}

TEST_F(CanvasDrawingTest, AnOwnMaterialIsUsedAsItChanges)
{
    Image& image = NewImage(canvas, "Image", {0, 0, 100, 100});
    NewImage(canvas, "Other", {100, 0, 100, 100});
    // A copy, so that the colour set below does not reach the other image, which keeps the shared
    // material.
    image.SetMaterial(image.GetMaterial().Copy());
    DrawFrame();

    // Changed on the material and not through the image, after a frame has already been drawn with
    // it; the canvas must notice all the same.
    image.GetMaterial().SetColor("_Color", Color::CYAN);
    const Bitmap picture = DrawFrame();
    EXPECT_TRUE(LooksLike(picture.At(50, 50), Color::CYAN));
    EXPECT_TRUE(LooksLike(picture.At(150, 50), Color::WHITE));
}

TEST_F(CanvasDrawingTest, CamerasDrawTheirOwnCanvasesAndThoseInTheWorld)
{
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    // A known background, so that the pixels without a canvas can be checked.
    camera.clear = CameraClear::SOLID_COLOR;
    Canvas& backdrop = NewCanvas().RequireComponent<Canvas>();
    backdrop.renderMode = CanvasRenderMode::SCREEN_SPACE_CAMERA;
    backdrop.worldCamera = &camera;
    // Ends at x 640, so the pixel at 642 shows the camera's own background.
    NewImage(backdrop.Owner(), "Left", {0, 0, 640, 720}, Color::BLUE);

    Canvas& sign = NewCanvas().RequireComponent<Canvas>();
    sign.renderMode = CanvasRenderMode::WORLD_SPACE;
    // In the world a unit of the canvas is a unit of the scene: a square of 2 by 2, 10 units along
    // z.
    sign.GetRectTransform().SetSizeDelta({2, 2});
    sign.GetTransform().SetPosition({0, 0, 10});
    sign.Owner().AddComponent<Image>().SetColor(Color::RED);

    const Bitmap picture = DrawFrame();
    EXPECT_TRUE(LooksLike(picture.At(1, 1), Color::BLUE));
    EXPECT_TRUE(LooksLike(picture.At(642, 1), Color::BLACK));
    // The blue backdrop covers this point too, and the sign in the world is drawn over it.
    EXPECT_TRUE(LooksLike(picture.At(600, 360), Color::RED));

    // Taking layer 0 from the camera hides the sign, while the backdrop that names this camera as
    // its own still draws.
    camera.cullingMask = camera.cullingMask.Without({0});
    EXPECT_TRUE(LooksLike(DrawFrame().At(600, 360), Color::BLUE));
}

TEST_F(CanvasDrawingTest, TextTakesItsTagsAndOutline)
{
    Text& text = NewText("H<color=#00FF00>H</color>", {100, 100, 400, 200}, 100);
    const Bitmap plain = DrawFrame();
    // Makes sure that there are letters at all; the equality below would also hold for two empty
    // counts.
    EXPECT_GT(CountPixels(plain, Color::WHITE), 1000);
    // The same letter twice, so both colours cover as many solid pixels, and no character of the
    // tag itself is drawn.
    EXPECT_EQ(CountPixels(plain, Color::GREEN), CountPixels(plain, Color::WHITE));

    Outline& outline = text.Owner().AddComponent<Outline>();
    outline.SetColor(Color::RED);
    outline.SetDistance({3, 3});
    const Bitmap outlined = DrawFrame();
    EXPECT_GT(CountPixels(outlined, Color::RED), 1000);
    // The outline lies behind the letters: it adds red around them and takes no pixel from their
    // faces.
    EXPECT_EQ(CountPixels(outlined, Color::GREEN), CountPixels(plain, Color::GREEN));
}

TEST_F(CanvasDrawingTest, AnEmojiKeepsItsColoursUnderTheTextsColourButFadesWithIt)
{
    Text& text = NewText("🔥", {100, 100, 400, 200}, 100);
    const Bitmap white = DrawFrame();
    // Adds up the red channel, which a blue tint would bring to zero and a fade lowers in
    // proportion.
    const auto redness = [](const Bitmap& picture) {
        return std::accumulate(picture.Pixels().begin(), picture.Pixels().end(), 0,
                               [](int sum, Pixel pixel) { return sum + pixel.r; });
    };
    // At least as much red as 1000 full pixels, so that the comparisons below have something to
    // measure.
    ASSERT_GT(redness(white), 1000 * 255);

    text.SetColor(Color::BLUE);
    EXPECT_TRUE(std::ranges::equal(DrawFrame().Pixels(), white.Pixels()));

    text.SetColor(Color::BLUE.WithAlpha(0.5f));
    // Half the alpha over black leaves half the red, give or take a twentieth for rounding.
    EXPECT_NEAR(redness(DrawFrame()), redness(white) / 2, redness(white) / 20);
}

TEST_F(CanvasDrawingTest, ScaledTextIsAsCrispAsLargeText)
{
    // Placed off the pixel grid on purpose, so the solid pixels match only if the glyph is set
    // onto whole pixels in both cases.
    Text& text = NewText("H", {300.3f, 300.6f, 200, 200}, 80);
    const int solidPixels = CountPixels(DrawFrame(), Color::WHITE);

    text.SetFontSize(20);
    // A size of 20 scaled by 4 is 80 on the screen. The count of solid white pixels stays the same
    // only if the glyph is drawn for that size and not enlarged from a small one. The letter may
    // stand elsewhere, as only the count is compared.
    text.GetTransform().SetLocalScale(Vector3(4));
    text.SetAlignment(Alignment::MIDDLE_CENTER);
    EXPECT_EQ(CountPixels(DrawFrame(), Color::WHITE), solidPixels);
}

TEST_F(CanvasDrawingTest, TextOutlastsAFullGlyphAtlas)
{
    NewText("Steady", {0, 0, 400, 100}, 40);
    const Bitmap before = DrawFrame().Crop({0, 0, 400, 100});

    Text& churn = NewText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {0, 400, 5000, 300}, 200);
    // Each new size asks the atlas for new large glyphs until it is full and starts afresh, which
    // raises the generation.
    while (Global<GlyphAtlas>().Generation() < 3) {
        churn.SetFontSize(churn.FontSize() + 1);
        RunFrames();
    }

    // The steady text was not touched, but its glyphs have lost their old places, so it has to be
    // filled again to look the same.
    EXPECT_TRUE(
        std::ranges::equal(Global<RenderSystem>().ReadScreen().Crop({0, 0, 400, 100}).Pixels(), before.Pixels()));
}

TEST_F(CanvasDrawingTest, ATextDrawsAlikeWhereverItsGlyphsStandInTheAtlas)
{
    // Half again as many pixels as units, as a game's screen has, and texts scaled as a tile's tween leaves them: their
    // glyphs are filtered between the atlas's pixels.
    canvas.AddComponent<CanvasScaler>().referenceResolution = Vector2(Global<Screen>().Size()) / 1.5f;
    // Drawn first, so that once the atlas starts afresh its glyphs go in before the others.
    Text& churn = NewText("", {0, 200, 2000, 150}, 100);
    // Eight lines with font sizes from 11 to 25 and scales from 0.9 to 0.991, so few of them match
    // the pixel grid.
    for (int line = 0; line < 8; ++line) {
        Text& text = NewText("RESTOCKED DAILY, Steady wax 0123", {5, 5 + 24.0f * line, 500, 24}, 11 + 2 * line);
        text.GetTransform().SetLocalScale(Vector3(0.9f + 0.013f * line));
    }
    const PixelRect shown{0, 0, 800, 300};
    const Bitmap before = DrawFrame().Crop(shown);

    churn.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Read after the first drawing, so the loop ends with the first fresh start that happens after
    // it.
    const int generation = Global<GlyphAtlas>().Generation();
    while (Global<GlyphAtlas>().Generation() == generation) {
        churn.SetFontSize(churn.FontSize() + 1);
        RunFrames();
    }
    // Hidden before the comparison, since the picture from before had none of these letters; its
    // glyphs have done their work by taking the first places in the atlas.
    churn.Owner().SetActive(false);

    EXPECT_TRUE(std::ranges::equal(DrawFrame().Crop(shown).Pixels(), before.Pixels()));
}

TEST_F(CanvasDrawingTest, AWholePanelTakesAFewDrawCallsAndRestsWhenNothingChanges)
{
    SceneObject& briefing = Instantiate(*Resources::Require<Template>("UI/Briefing"));
    RunFrames();
    // The sum grows as soon as one graphic beneath the panel fills its mesh again, so one number
    // stands for them all.
    const auto meshVersions = [&] {
        uint32_t sum = 0;
        for (const Graphic* graphic : briefing.GetComponentsInChildren<Graphic>()) {
            sum += graphic->MeshVersion();
        }
        return sum;
    };
    // Taken after a frame has run, so the first layout and the first filling do not count.
    const auto before = std::pair(meshVersions(), Layout::RebuildCount());

    // Scrolling moves the content as a whole, which should need neither a new layout nor new
    // meshes for what is on it.
    briefing.FindDescendant("Content")->RequireComponent<RectTransform>().SetAnchoredPosition({0, 40});
    DrawFrame();

    // Only the scroll bar's handle may have been resized, by a rounding error.
    EXPECT_LE(meshVersions(), before.first + 1);
    EXPECT_EQ(Layout::RebuildCount(), before.second);
    EXPECT_LE(DrawCalls(), 4);
}

} // namespace
} // namespace Testing
