#include "platform/window/GameWindow.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/device/GraphicsDevice.h"
#include "platform/graphics/GlDevice.h"
#include "platform/window/OffscreenWindow.h"
#include "support/engine/EngineTest.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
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
        EXPECT_TRUE(device.CanDraw());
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
        EXPECT_FALSE(device.CanDraw());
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

/// Opens the process's first window and ends the process: on success, or after telling on the error stream what went
/// wrong.
[[noreturn]] void OpenTheFirstWindowAndExit()
{
    const std::set<std::string> before = LoadedLibraries();
    std::set<std::string> whileOpen;
    {
        const std::unique_ptr<GlDevice> device = GlDevice::CreateOffscreen();
        whileOpen = LoadedLibraries();
    }
    const std::set<std::string> after = LoadedLibraries();
    if (whileOpen.size() <= before.size()) {
        fmt::print(stderr, "The window loaded no library: {} before it opened, {} while open\n", before.size(),
                   whileOpen.size());
        std::_Exit(EXIT_FAILURE);
    }
    if (after != whileOpen) {
        fmt::print(stderr, "{} libraries were loaded while the window was open, {} once it closed\n", whileOpen.size(),
                   after.size());
        std::_Exit(EXIT_FAILURE);
    }
    std::_Exit(EXIT_SUCCESS);
}

// A suite of its own, as it needs a window that is the first that its process opens.
class FirstWindowTest : public EngineTest
{
};

// The driver's libraries are kept once loaded, not unloaded as the window closes, while those that the program links
// are never at stake. Kept, they are there for the rest of the process, so the window opens in a new process that
// runs only this case, whatever ran before it here.
TEST_F(FirstWindowTest, TheLibrariesThatItLoadsStayOnceItCloses)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(OpenTheFirstWindowAndExit(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
} // namespace Testing
