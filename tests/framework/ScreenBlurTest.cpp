/*
 * Checks the blurred screenshot that is used behind popups: its size and colours, how requests
 * made in one frame share the work, and what happens when the shader cannot be found. A capture is
 * requested first and is ready after a frame has run, when the callbacks are called. The first
 * test needs real drawing and uses the graphics fixture.
 */
#include "engine/render/Screen.h"
#include "engine/render/textures/Sprite.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/scene/Scenes.h"
#include "framework/game/Game.h"
#include "support/engine/GraphicsTest.h"
#include "support/engine/TestContent.h"
#include "support/framework/Journal.h"

namespace Testing {
namespace {

using Vantor::Game;
using Vantor::ScreenBlurMaker;

using ScreenBlurTest = EngineTest;
using DrawnScreenBlurTest = GraphicsTest;

TEST_F(DrawnScreenBlurTest, ShrinksTheScreenAndSoftensItsEdges)
{
    MountTestContent("blur");
    Global<Screen>().SetResolution({1920, 1080});
    Global<Scenes>().LoadNow("Halves");
    ScreenBlurMaker& blur = Game::Instance().screenBlurMaker;
    blur.CaptureAndBlurScreenshot();
    RunFrames();

    const Bitmap& picture = blur.ScreenshotTexture()->Pixels();
    // The screen shrinks to about a twenty-fifth of each side: 1920 by 1080 becomes 76 by 43.
    ASSERT_EQ(picture.Size(), Vector2Int(76, 43));
    // The top and bottom rows lie far from the seam between the halves and keep pure red and blue.
    // Row 22 lies close to it and is a mixture, mostly red, within a tolerance of 0.1.
    EXPECT_TRUE(LooksLike(picture.At(10, 42), {1, 0, 0, 1}));
    EXPECT_TRUE(LooksLike(picture.At(10, 0), {0, 0, 1, 1}));
    EXPECT_TRUE(LooksLike(picture.At(10, 22), {0.8f, 0, 0.2f, 1}, 0.1f));
}

TEST_F(ScreenBlurTest, CapturesOfOneFrameShareTheTextureAndAllCallBack)
{
    MountEngineContent();
    Global<Screen>().SetResolution({10, 10});
    ScreenBlurMaker& blur = Game::Instance().screenBlurMaker;
    std::vector<Ref<Sprite>> sprites;
    blur.screenshotChanged.Bind([] { Journal::Note("changed"); });
    const Action keepSprite = {&blur, [&] { sprites.push_back(blur.ScreenshotSprite()); }};
    blur.CaptureAndBlurScreenshot(keepSprite);
    blur.CaptureAndBlurScreenshot(keepSprite);
    RunFrames();

    EXPECT_EQ(Journal::Take(), "changed changed");
    // Each callback sees a sprite of its own, but both sprites draw from the one texture captured
    // in that frame.
    EXPECT_NE(sprites.at(0), sprites.at(1));
    EXPECT_EQ(&sprites[0]->SourceTexture(), &sprites[1]->SourceTexture());
}

TEST_F(ScreenBlurTest, WithoutTheShaderItCallsBackWithADarkPicture)
{
    // The engine's content is not mounted here, which is why the shader is missing. The callback
    // must still come, or whoever waits for the picture would wait for ever.
    ScreenBlurMaker& blur = Game::Instance().screenBlurMaker;
    blur.CaptureAndBlurScreenshot([] { Journal::Note("ready"); });
    RunFrames();
    EXPECT_EQ(console.Take("Shader is missing (Brindle/FX/Blur)"), 1);
    EXPECT_EQ(Journal::Take(), "ready");
    EXPECT_TRUE(LooksLike(blur.ScreenshotTexture()->Pixels().At(0, 0), Color::BLACK, 0.1f));
}

} // namespace
} // namespace Testing
