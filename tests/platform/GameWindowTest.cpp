#include "platform/window/GameWindow.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/device/GraphicsDevice.h"
#include "platform/graphics/GlDevice.h"
#include "platform/window/OffscreenWindow.h"
#include "support/engine/EngineTest.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <link.h>
#include <set>
#include <string>

namespace Testing {
namespace {

class GameWindowTest : public EngineTest
{
protected:
    ~GameWindowTest() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

    static void UseVideoDriver(const char* name)
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, name, SDL_HINT_OVERRIDE);
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
};

TEST_F(GameWindowTest, WithoutADisplayTheMessageNamesTheWayOut)
{
    UseVideoDriver("absent");
    EXPECT_THAT([] { GameWindow::Open("Test"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("--headless")));
}

TEST_F(GameWindowTest, EventsArriveInThePixelsOfALoweredResolution)
{
    UseVideoDriver("offscreen");
    GameWindow::Open("Test");
    RunFrames();
    Global<Screen>().SetResolution({640, 360});

    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 200, .y = 20}});
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_F12}}});
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Push({.type = SDL_QUIT});
    RunFrames();

    const Input& input = Global<Input>();
    EXPECT_TRUE(input.WasPressed(MouseButton::LEFT));
    EXPECT_LT(Math::Distance(input.MousePosition(), {100, 350}), 1);
    EXPECT_TRUE(input.WasPressed(Key::F12));
    EXPECT_FALSE(Global<Application>().HasFocus());
    EXPECT_TRUE(Global<Application>().IsQuitRequested());
}

// Prepared to draw before its first use, the device lends the window's context to a thread of its own for the
// look-ups, which must hand it back.
TEST_F(GameWindowTest, AnOffscreenWindowOpenedOnAnotherThreadIsDrawnInOnThisOne)
{
    for (const bool isPreparedFirst : {false, true}) {
        SCOPED_TRACE(isPreparedFirst ? "prepared to draw first" : "drawn at once");
        // Each device closes its window before the next is opened.
        GlDevice device(OpenOffscreenWindowInBackground());
        if (isPreparedFirst) {
            device.PrepareToDraw();
        }

        const std::unique_ptr<GpuTexture> target = device.CreateTarget({4, 4}, TargetFormat::COLOR);
        device.Clear(*target, Color::FromBytes(0, 200, 255, 255));
        EXPECT_EQ(device.Read(*target, {1, 1, 1, 1}).At(0, 0), (Pixel{0, 200, 255, 255}));
        EXPECT_NE(device.Name(), GraphicsDevice::NO_NAME);
    }
}

// The window is only waited for when the device is first used: made before its window has an outcome, the device
// would otherwise never be made.
TEST_F(GameWindowTest, AnOffscreenWindowThatFailsIsFoundOutAtTheDevicesFirstUse)
{
    for (const bool isPreparedFirst : {false, true}) {
        SCOPED_TRACE(isPreparedFirst ? "prepared to draw first" : "named first");
        std::promise<SdlWindow> window;
        GlDevice device(window.get_future());
        if (isPreparedFirst) {
            device.PrepareToDraw();
        }
        window.set_exception(std::make_exception_ptr(InvalidOperationError("Cannot draw off screen: no driver")));

        EXPECT_EQ(device.Name(), GraphicsDevice::NO_NAME);
        EXPECT_EQ(device.Vendor(), GraphicsDevice::NO_NAME);
        device.PrepareToDraw();
        EXPECT_THAT([&] { device.CreateTarget({4, 4}, TargetFormat::COLOR); },
                    testing::ThrowsMessage<InvalidOperationError>("Cannot draw off screen: no driver"));
        EXPECT_EQ(console.Take("Cannot draw off screen: no driver"), 1);
    }
}

std::set<std::string> LoadedLibraries()
{
    std::set<std::string> files;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            static_cast<std::set<std::string>*>(found)->emplace(library->dlpi_name);
            return 0;
        },
        &files);
    return files;
}

// A suite of its own, so that its window is the first that the process opens.
class FirstWindowTest : public EngineTest
{
};

// The driver's libraries are kept once loaded, not unloaded as the window closes, while those that the program links
// are never at stake.
TEST_F(FirstWindowTest, TheLibrariesThatItLoadsStayOnceItCloses)
{
    const std::set<std::string> before = LoadedLibraries();
    std::set<std::string> whileOpen;
    {
        const std::unique_ptr<GlDevice> device = GlDevice::CreateOffscreen();
        whileOpen = LoadedLibraries();
    }
    ASSERT_GT(whileOpen.size(), before.size());
    EXPECT_EQ(LoadedLibraries(), whileOpen);
}

} // namespace
} // namespace Testing
