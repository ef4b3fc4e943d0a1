/*
 * Runs the decorative UI components inside one authored scene and judges them by drawn pixels,
 * mesh vertices, screen rectangles and console lines. The fixture registers the types, mounts the
 * content, loads the scene and lets a few frames pass; each test then fetches objects by path,
 * changes them and reads the result. Changes made through components mostly show only after
 * RunFrames or Layout::Flush, so the order of change, frame and check matters. The last two tests
 * resize the screen repeatedly to check that camera and panel values follow its shape.
 */
#include "base/types/TypeRegistry.h"
#include "engine/animation/rig/VirtualCamera.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "game/app/GameTypes.h"
#include "game/kit/decoration/graphics/SimpleImage.h"
#include "game/kit/decoration/graphics/UILineRenderer.h"
#include "game/kit/decoration/text/TextBacking.h"
#include "game/kit/decoration/text/TextGlitchAppear.h"
#include "game/kit/motion/MotionUIParticles.h"
#include "support/engine/GraphicsTest.h"
#include "support/engine/Near.h"
#include "support/engine/TestContent.h"

#include <algorithm>
#include <set>

namespace Testing {
namespace {

using namespace Halberd;

class Decoration : public GraphicsTest
{
protected:
    Decoration()
    {
        // Types are registered and content mounted before the scene loads, because the load has to
        // build the game's components from that content. The frames afterwards let the components
        // update before a test looks at them.
        RegisterGameTypes(Global<TypeRegistry>());
        MountGameContent();
        MountTestContent("decoration");
        Global<Scenes>().LoadNow("Decorated");
        RunFrames(3);
    }

    template <class T>
    static T& Find(std::string_view path)
    {
        // The reference points into the loaded scene, so it holds only as long as that object and
        // component live. T must match a component on exactly this object, since no child is
        // searched here.
        return Handle<SceneObject>(Global<Scenes>().FindObject(path))->RequireComponent<T>();
    }
};

TEST_F(Decoration, AFrameIsHollowAndAMeshGrowsAboutItsPivot)
{
    const Bitmap picture = DrawFrame();
    // The frame's border is 4 units wide. The probe at x 402 hits its left side and the one at x
    // 406, in the same row, already lies in the hollow, where the black background shows.
    EXPECT_TRUE(LooksLike(picture.At(402, 125), {0, 1, 0, 1}));
    EXPECT_TRUE(LooksLike(picture.At(450, 148), {0, 1, 0, 1}));
    EXPECT_TRUE(LooksLike(picture.At(406, 125), Color::BLACK));
    EXPECT_TRUE(LooksLike(picture.At(890, 690), Color::WHITE));
}

TEST_F(Decoration, AFramesEdgesLieOnItsRectangleAndItsBorderAndAnEqualBorderRebuildsNothing)
{
    auto& frame = Find<SimpleBorder>("Frame");
    std::set<float> xs;
    std::set<float> ys;
    for (const Vertex& vertex : frame.Geometry().Vertices()) {
        xs.insert(vertex.position.x);
        ys.insert(vertex.position.y);
    }
    // The sets fold repeated coordinates together, which leaves the outer edges 0 and 100 and the
    // inner ones 4 and 96, that is 100 - 4. The heights work the same way: 50 - 4 = 46.
    EXPECT_EQ(xs, (std::set<float>{0, 4, 96, 100}));
    EXPECT_EQ(ys, (std::set<float>{0, 4, 46, 50}));

    const uint32_t version = frame.MeshVersion();
    // The border is already 4, so this call must leave the mesh version alone even after a frame.
    // The change to 2 below proves that the version does move when the size differs.
    frame.SetBorderSize(4);
    RunFrames();
    EXPECT_EQ(frame.MeshVersion(), version);
    frame.SetBorderSize(2);
    RunFrames();
    EXPECT_NE(frame.MeshVersion(), version);
}

TEST_F(Decoration, TheGlowFollowsTheText)
{
    // Counts pixels with clear blue and no red at all, so white or any other colour containing red
    // is left out. The frame is run first, because the text has just been changed and the glow
    // must catch up before drawing.
    const auto glowingPixels = [this] {
        RunFrames();
        const Bitmap picture = DrawFrame();
        return std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.b > 64 && pixel.r == 0; });
    };
    Find<Text>("Title").SetText("I");
    const auto ofOneLetter = glowingPixels();
    Find<Text>("Title").SetText("IIII IIII");
    EXPECT_GT(ofOneLetter, 50);
    // Eight letters need only exceed four times the glow of one, which leaves room for the glows
    // of neighbouring letters to overlap.
    EXPECT_GT(glowingPixels(), 4 * ofOneLetter);
    // Counted after two changes of text, so a glow that added a new object beside the title for
    // each change would be caught here.
    EXPECT_EQ(Find<Text>("Title").Owner().Parent()->ChildCount(), 7);
}

/// The plate lies under the lines that its text shows, by its margin, fades with the text, and shows nothing when the
/// text shows nothing.
TEST_F(Decoration, APlateLiesUnderTheLinesOfItsTextAndShowsNothingWithoutThem)
{
    Text& caption = Find<Text>("Caption");
    const Image& plate = Find<Image>("CaptionPlate");
    EXPECT_FALSE(plate.IsEnabled()) << "an empty text";

    caption.SetText("The chain went down\nat low water.");
    RunFrames();
    ASSERT_TRUE(plate.IsEnabled());
    // With a zero margin this gives the bare bounds of the lines, to which the test adds the
    // plate's margin itself. The result is optional, hence the ASSERT before it is dereferenced.
    const std::optional<Rect> lines = TextBacking::AroundLines(caption.GetLayout(), {0, 0});
    ASSERT_TRUE(lines);
    EXPECT_LT(lines->width, 300) << "the plate is as wide as the widest line, not as the text's rectangle";
    // The plate is measured in the caption's own space, so that its corners can be compared
    // directly with the layout's. The margin of 10 by 4 applies on each side: subtracted at the
    // minimum, added at the maximum.
    const Rect around = plate.GetRectTransform().BoundsIn(caption.GetTransform());
    const Vector2 margin(10, 4);
    EXPECT_TRUE(Near(Vector3(around.Min(), 0), Vector3(lines->Min() - margin, 0)));
    EXPECT_TRUE(Near(Vector3(around.Max(), 0), Vector3(lines->Max() + margin, 0)));

    caption.CrossFadeAlpha(0.25f, 0);
    RunFrames();
    EXPECT_FLOAT_EQ(plate.RendererAlpha(), 0.25f);

    caption.SetText("");
    RunFrames();
    EXPECT_FALSE(plate.IsEnabled());
    // The text is filled again before the object is hidden, so that only the hiding can explain
    // the disabled plate.
    caption.SetText("Voss");
    caption.Owner().SetActive(false);
    RunFrames();
    EXPECT_FALSE(plate.IsEnabled()) << "a hidden text";
}

TEST_F(Decoration, AnElbowsPiecesMeetWithoutOverlapAndAreReused)
{
    auto& line = Find<UILineRenderer>("Line");
    const auto boundsOf = [&](int piece) { return RectTransform::Of(line.Owner().Child(piece)).ScreenBounds(nullptr); };
    line.Connect({0, 0}, {100, 50}, PathType::HORIZONTAL_FIRST);
    // The line is 4 thick, so the level piece spans y -2 to 2 and runs 2 past x 100 to fill the
    // corner. The upright piece then starts at y 2 and needs only 48 to reach 50.
    EXPECT_EQ(boundsOf(0), (Rect{0, -2, 102, 4}));
    EXPECT_EQ(boundsOf(1), (Rect{98, 2, 4, 48}));

    // A straight line needs one piece. Child 0 is reshaped to x 8 to 12 and y 20 to 90, while
    // child 1 is switched off but kept as a child.
    line.Connect({10, 90}, {10, 20}, PathType::LINEAR);
    EXPECT_EQ(boundsOf(0), (Rect{8, 20, 4, 70}));
    EXPECT_FALSE(line.Owner().Child(1).IsActiveSelf());
}

TEST_F(Decoration, ALineBetweenTwoRectanglesMeetsTheirSidesOnTheScreenOverItAndThroughATurnedCamera)
{
    auto& line = Find<UILineRenderer>("Line");
    const RectTransform& from = Find<RectTransform>("Frame");
    const RectTransform& to = Find<RectTransform>("Counter");
    auto& canvas = Find<Canvas>("Screen");
    auto& camera = Find<Camera>("Camera");
    // The pass without a camera must come first, as the second one changes the canvas and the
    // camera and does not put them back.
    for (const bool isThroughCamera : {false, true}) {
        SCOPED_TRACE(isThroughCamera ? "through a camera" : "over the screen");
        if (isThroughCamera) {
            // Half a turn makes the camera look the opposite way, so a line that took the canvas
            // axes for screen axes would go astray. Two frames pass before any bounds are read, so
            // that the canvas can settle in front of the camera.
            camera.GetTransform().SetEulerAngles({0, 180, 0});
            canvas.renderMode = CanvasRenderMode::SCREEN_SPACE_CAMERA;
            canvas.worldCamera = &camera;
            RunFrames(2);
        }
        const Camera* eye = isThroughCamera ? &camera : nullptr;
        const Rect start = from.ScreenBounds(eye);
        const Rect end = to.ScreenBounds(eye);
        line.Connect(from, UILineRenderer::RIGHT, to, UILineRenderer::LEFT, PathType::HORIZONTAL_FIRST);
        RunFrames(1);
        const Rect across = RectTransform::Of(line.Owner().Child(0)).ScreenBounds(eye);
        const Rect up = RectTransform::Of(line.Owner().Child(1)).ScreenBounds(eye);
        // The level piece leaves the middle of the first rectangle's right side, and the upright
        // one ends at the middle of the second's left side, each within one pixel.
        EXPECT_NEAR(across.x, start.XMax(), 1);
        EXPECT_NEAR(across.Center().y, start.Center().y, 1);
        EXPECT_NEAR(up.Center().x, end.x, 1);
        EXPECT_NEAR(up.YMax(), end.Center().y, 1);
    }
}

TEST_F(Decoration, AGlitchSettlesByCharacterAndAnInterruptionEndsOnTheWholeText)
{
    const Text& text = Find<Text>("Title");
    auto& glitch = Find<TextGlitchAppear>("Title");
    glitch.Play("Déjà été");
    // The accented letters take two bytes each in UTF-8, so counting bytes would split them. Here
    // four whole characters are settled, and the space and three letters that remain are shown as
    // four marks.
    EXPECT_EQ(text.GetText(), "Déjà####");
    RunSeconds(0.6);
    EXPECT_EQ(text.GetText(), "Déjà é##");
    // Deactivation must finish the text at once: no frame runs before the check.
    glitch.Owner().SetActive(false);
    EXPECT_EQ(text.GetText(), "Déjà été");
    EXPECT_FALSE(glitch.IsEnabled());
}

TEST_F(Decoration, ABurstIsAimedToArriveWithinItsClip)
{
    auto& clip = Find<MovingMotionUIParticles>("Coins");
    ParticleSystem& coins = Find<ParticleSystem>("Coins");
    clip.SpecificUpdate(0.1f);
    EXPECT_TRUE(coins.IsPlaying());
    // Top speed times longest lifetime is the farthest a particle flies. That distance along the
    // clip's forward axis must end at the target point.
    const float range = coins.startSpeed.max * coins.startLifetime.max;
    EXPECT_TRUE(Near(clip.GetTransform().Position() + clip.GetTransform().Forward() * range, {750, 550, 0}, 0.1f));

    // A skipped clip must not emit on its next update; ResetClip is what allows a new burst.
    clip.Skip();
    clip.SpecificUpdate(0.2f);
    EXPECT_FALSE(coins.IsPlaying());
    clip.ResetClip(true);
    clip.SpecificUpdate(0.1f);
    EXPECT_TRUE(coins.IsPlaying());
}

TEST_F(Decoration, AFarLayerLagsAndANotifierReportsOnlyAfterAChange)
{
    EXPECT_EQ(console.Take("GraphicUpdateComplete"), 1);
    // Moving the strip shifts the far layer but leaves the watched rectangle unchanged, so no new
    // report may appear. Take has to remove the line it counted above for this to come out as 0.
    Find<RectTransform>("Strip").SetAnchoredPosition({-200, 0});
    RunFrames(2);
    EXPECT_FLOAT_EQ(Find<Component>("Far").GetTransform().Position().x, 540);
    EXPECT_EQ(console.Take("GraphicUpdateComplete"), 0);

    Find<RectTransform>("Watcher").SetSizeDelta({5, 5});
    RunFrames(2);
    EXPECT_EQ(console.Take("GraphicUpdateComplete"), 1);
}

TEST_F(Decoration, ARoomItsCardsAndARowFollowTheShapeOfTheScreenAsItChanges)
{
    const auto& camera = Find<Camera>("Room");
    const auto& stand = Find<Component>("Room/Stand").GetTransform();
    const auto& shot = Find<VirtualCamera>("Room/Shot");
    const auto& lens = Find<Camera>("Room/Lens");
    const auto& canvas = Find<RectTransform>("Shelf");
    const auto& cards = Find<RectTransform>("Shelf/Cards");
    const auto& row = Find<RectTransform>("Shelf/Row");
    // The values depend on width over height. 1680x1080 (1.556) lies halfway between 2048x1536
    // (1.333) and 1920x1080 (1.778), so it gets the midpoints: 5 between 4 and 6, 54 between 60
    // and 48. 2532x1170 is wider still, yet stays at the values of 1920x1080. Going back and forth
    // also shows that nothing accumulates.
    for (const auto& [size, orthographicSize, x, fieldOfView, scale] :
         {std::tuple{Vector2Int(1920, 1080), 6.0f, 0.0f, 48.0f, 1.2f},
          std::tuple{Vector2Int(2048, 1536), 4.0f, -1.0f, 60.0f, 1.6f},
          std::tuple{Vector2Int(1680, 1080), 5.0f, -0.5f, 54.0f, 1.4f},
          std::tuple{Vector2Int(2532, 1170), 6.0f, 0.0f, 48.0f, 1.2f}}) {
        Global<Screen>().SetResolution(size);
        EXPECT_NEAR(camera.orthographicSize, orthographicSize, 0.05f) << size.x << "x" << size.y;
        EXPECT_NEAR(shot.fieldOfView, fieldOfView, 0.1f) << size.x << "x" << size.y;
        // The shot's curve runs from 60 to 48, the lens's from 40 to 30, over the same shapes.
        EXPECT_NEAR(lens.fieldOfView, 30 + (fieldOfView - 48) * 10 / 12, 0.1f) << size.x << "x" << size.y;
        EXPECT_NEAR(stand.LocalPosition().x, x, 0.05f) << size.x << "x" << size.y;
        EXPECT_EQ(stand.LocalPosition().y, 1);
        // No frame runs in this loop, so the pending layout is applied by hand before sizes are
        // read. The camera values above must already follow the resolution without it.
        Layout::Flush();
        const Vector3 cardsScale = cards.GetTransform().LocalScale();
        EXPECT_NEAR(cardsScale.x, scale, 0.01f) << size.x << "x" << size.y;
        EXPECT_EQ(cardsScale.x, cardsScale.z);
        // A panel that is scaled up has to shrink its size by the same factor, so that size times
        // scale still covers the canvas. The row does this for its width only and keeps its height
        // of 100.
        EXPECT_NEAR(cards.Size().x * cardsScale.x, canvas.Size().x, 0.5f) << size.x << "x" << size.y;
        EXPECT_NEAR(cards.Size().y * cardsScale.y, canvas.Size().y, 0.5f) << size.x << "x" << size.y;
        EXPECT_NEAR(cards.GetTransform().LocalPosition().x, 0, 0.5f);
        EXPECT_NEAR(row.GetTransform().LocalScale().x, scale, 0.01f) << size.x << "x" << size.y;
        EXPECT_NEAR(row.Size().x * scale, canvas.Size().x, 0.5f) << size.x << "x" << size.y;
        EXPECT_EQ(row.Size().y, 100) << size.x << "x" << size.y;
    }
}

TEST_F(Decoration, APanelGrowsNoMoreThanKeepsItsRowWholeAndNoLessThanItsLeastScale)
{
    const auto& canvas = Find<RectTransform>("Rack");
    const auto& cards = Find<RectTransform>("Rack/Cards");
    auto& row = Find<RectTransform>("Rack/Cards/Span/Row");
    // The row's room lies 10 units inside the panel on each side, so a row of 1500 asks for 1520 of the panel's units.
    for (const auto& [size, rowWidth, scale] :
         {std::tuple{Vector2Int(2048, 1536), 1000.0f, 1.6f},
          std::tuple{Vector2Int(2048, 1536), 1500.0f, 2048 / 1520.0f},
          std::tuple{Vector2Int(2048, 1536), 2000.0f, 1.2f}, std::tuple{Vector2Int(1920, 1080), 1500.0f, 1.2f},
          std::tuple{Vector2Int(2048, 1536), 1300.0f, 2048 / 1320.0f}}) {
        Global<Screen>().SetResolution(size);
        row.SetSizeDelta({rowWidth, 10});
        RunFrames(2);
        EXPECT_NEAR(cards.GetTransform().LocalScale().x, scale, 0.01f) << size.x << "x" << size.y << ", " << rowWidth;
        EXPECT_NEAR(cards.Size().x * scale, canvas.Size().x, 0.5f) << size.x << "x" << size.y << ", " << rowWidth;
        // At the least scale the row may stick out, as 2020 * 1.2 = 2424 does over 2048, so the
        // fit is demanded only above it.
        if (scale > 1.2f) {
            EXPECT_LE((rowWidth + 20) * scale, canvas.Size().x + 0.5f) << size.x << "x" << size.y << ", " << rowWidth;
        }
    }
}

} // namespace
} // namespace Testing
