/*
 * Draws effects on a small stage and checks single pixels of the picture. Show sets the screen's
 * size, joins the test's objects to a stage with a camera, mounts that text with any models and
 * loads it; DrawFrame then gives the picture. Pixels are chosen just inside and just outside where
 * an effect should end, so its size and place are checked along with its colour.
 */
#include "engine/effects/LineRenderers.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "support/engine/GraphicsTest.h"
#include "support/engine/TestContent.h"

namespace Testing {
namespace {

/// Looks down on a black ground, with ten pixels to a metre and the origin at pixel (50, 50).
class EffectRendererTest : public GraphicsTest
{
protected:
    /// `models` are more sources beside the stage, by their paths.
    void Show(const std::string& objects, OrderedMap<std::string, std::string> models = {})
    {
        Global<Screen>().SetNativeSize({100, 100});
        // The objects are appended to the stage's text, whose last line has no line break, so they
        // must begin with one.
        models.Add("Stage.scene.yaml", R"(
/Camera:
  position: [0, 10, 0]
  rotation: [90, 0, 0]
  Camera: {isOrthographic: true, orthographicSize: 5, clear: SOLID_COLOR})" +
                                           objects);
        _content.Mount(models);
        Global<Scenes>().LoadNow("Stage");
    }

private:
    ScratchContent _content;
};

TEST_F(EffectRendererTest, EachKindDrawsInItsPlaceAndColour)
{
    Show(R"(
/Chip:
  position: [-3, 0, 3]
  ParticleSystem: {startSize: 2, startColor: red, emission: {bursts: [{count: 1}]}}
  ParticleRenderer: {material: Materials/Effects/Plain}
/Tracer:
  position: [4, 0, 3]
  rotation: [0, 90, 0]
  ParticleSystem: {startSize: 0.5, emission: {bursts: [{count: 1}]}}
  ParticleRenderer: {material: Materials/Effects/Plain, facing: STRETCHED, lengthScale: 6}
/Line:
  LineRenderer: {points: [[-4, 0, 0], [-1, 0, 0], [-1, 0, 0], [-1, 0, -4]], startWidth: 1, endWidth: 1, color: "#00FF00"}
/Icon:
  position: [2, 0, 1]
  SpriteRenderer: {sprite: $shapes.circle, color: "#0000FF", facesCamera: true}
/Scan:
  position: [2.5, 7, -2.5]
  GroundProjector: {orthographicSize: 2.2, color: "#FFFF00"})");

    const Bitmap picture = DrawFrame();
    // A point (x, z) on the ground lies at pixel (50 + 10x, 50 + 10z). Chip, 2 m wide around (20,
    // 80), thus covers (12, 88) but not (32, 80). Tracer is 0.5 * 6 = 3 m long and trails to the
    // left of (90, 80), so 62 is white and 92 black. The line reaches 5 pixels to either side,
    // which leaves (20, 57) black, and its repeated point must not break it. Scan is drawn near
    // its rim and left empty in the middle.
    const std::tuple<int, int, Color> expectations[] = {
        {12, 88, Color::RED},    {32, 80, Color::BLACK}, {62, 80, Color::WHITE}, {92, 80, Color::BLACK},
        {20, 50, Color::GREEN},  {40, 20, Color::GREEN}, {20, 57, Color::BLACK}, {70, 60, Color::BLUE},
        {94, 25, Color::YELLOW}, {75, 25, Color::BLACK},
    };
    for (const auto& [x, y, color] : expectations) {
        EXPECT_TRUE(LooksLike(picture.At(x, y), color, 0.3f)) << x << ", " << y;
    }
}

TEST_F(EffectRendererTest, AParticleDrawnTowardTheEyeShowsInFrontOfTheBodyItIsIn)
{
    // Both particles lie at the crate's middle, inside the box. Drawn 1.5 m nearer to the camera
    // above, Shown clears the lid, which is half of the 2 m height away.
    Show(R"(
/Crate: {use: Crate}
/Hidden:
  position: [-2, 0, 0]
  ParticleSystem: {startSize: 1, startColor: red, emission: {bursts: [{count: 1}]}}
  ParticleRenderer: {material: Materials/Effects/Plain}
/Shown:
  position: [2, 0, 0]
  ParticleSystem: {startSize: 1, startColor: red, emission: {bursts: [{count: 1}]}}
  ParticleRenderer: {material: Materials/Effects/Plain, towardEye: 1.5})",
         {{"Crate.model.yaml", R"(Box: {size: [8, 2, 4], color: "#0000FF"})"}});

    const Bitmap picture = DrawFrame();
    EXPECT_FALSE(LooksLike(picture.At(30, 50), Color::RED, 0.3f)) << "inside the crate";
    EXPECT_TRUE(LooksLike(picture.At(70, 50), Color::RED, 0.3f)) << "drawn above its lid";
}

TEST_F(EffectRendererTest, ATrailFollowsItsObjectAndShrinksAwayBehindIt)
{
    Show("\n/Rocket: {TrailRenderer: {time: 0.5, startWidth: 1, endWidth: 1}}");
    TrailRenderer& trail = *Global<Scenes>().FindComponent<TrailRenderer>();
    // Moves from x = -4 to exactly 4 in 60 steps, 8 m in a second. A trail of 0.5 s is then 4 m
    // long and reaches from pixel 90 back to 50, so 55 is white and 45 black.
    for (int frame = 0; frame <= 60; ++frame) {
        trail.GetTransform().SetPosition({-4 + static_cast<float>(frame) * 8 / 60, 0, 0});
        RunFrames();
    }

    const Bitmap picture = DrawFrame();
    EXPECT_TRUE(LooksLike(picture.At(55, 50), Color::WHITE, 0.1f));
    EXPECT_TRUE(LooksLike(picture.At(45, 50), Color::BLACK));
    // Standing still for longer than the trail's 0.5 s lets even its newest part run out.
    RunSeconds(0.6);
    EXPECT_TRUE(LooksLike(DrawFrame().At(85, 50), Color::BLACK));
}

TEST_F(EffectRendererTest, BeneathAnOverlayAnEffectCoversItAndIsHiddenWithIt)
{
    Show(R"(
/Screen:
  Canvas: {sortingOrder: 5}
  Image: {color: "#0000FF"}
  /Coins:
    ParticleSystem: {startSize: 20, startColor: red, emission: {bursts: [{count: 1}]}}
    ParticleRenderer: {material: Materials/Effects/Plain})");

    const Bitmap picture = DrawFrame();
    // The coin is 20 pixels wide around the centre at 50, so it ends at 60: 57 shows the coin and
    // 63 the image behind it.
    EXPECT_TRUE(LooksLike(picture.At(57, 50), Color::RED));
    EXPECT_TRUE(LooksLike(picture.At(63, 50), Color::BLUE));
    // With the canvas off both the image and the coin must go, leaving the black ground at the
    // centre.
    Global<Scenes>().FindComponent<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(LooksLike(DrawFrame().At(50, 50), Color::BLACK));
}

} // namespace
} // namespace Testing
