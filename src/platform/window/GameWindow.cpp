/*
 * Joins an SDL window to the engine's globals. Open sets the graphics device, the clipboard and
 * the GameWindow, whose constructor hooks two methods into the frame: PumpEvents turns SDL events
 * into input, size and focus changes while Input gathers, and WaitForNextFrame holds the frame
 * rate in the present phase. OpenOffscreenDevice fills the same device global for runs without a
 * window.
 */
#include "platform/window/GameWindow.h"

#include "base/log/Console.h"
#include "engine/device/Application.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "platform/SharedLibrary.h"
#include "platform/graphics/GlDevice.h"
#include "platform/window/SdlKeys.h"

#include <SDL.h>
#include <thread>

namespace Engine {

namespace {

/// The functions of SDL that the window's events and the clipboard call. SDL is opened with the first window (see
/// SdlWindow), not with the program.
struct SdlLibrary
{
    SharedLibrary library{"libSDL2-2.0.so.0", "The window cannot be read"};

    LIBRARY_FUNCTION(library, SDL_GetClipboardText);
    LIBRARY_FUNCTION(library, SDL_SetClipboardText);
    LIBRARY_FUNCTION(library, SDL_free);
    LIBRARY_FUNCTION(library, SDL_StartTextInput);
    LIBRARY_FUNCTION(library, SDL_PollEvent);
};

const SdlLibrary& Sdl()
{
    return LibraryTable<SdlLibrary>();
}

class DesktopClipboard final : public Clipboard
{
public:
    std::string Text() const override
    {
        // SDL hands over memory that the caller must release with SDL_free; the returned string is
        // built before that happens. Null becomes an empty string.
        const std::unique_ptr<char, decltype(&SDL_free)> text(Sdl().SDL_GetClipboardText(), Sdl().SDL_free);
        return text ? text.get() : "";
    }

    void SetText(const std::string& text) override { Sdl().SDL_SetClipboardText(text.c_str()); }
};

// Serves keys and mouse buttons alike, as SDL uses the same state values for both. An empty
// control posts nothing.
template <class Control>
void PostChange(std::optional<Control> control, Uint8 state)
{
    if (control && state == SDL_PRESSED) {
        Global<Input>().PostPress(*control);
    } else if (control) {
        Global<Input>().PostRelease(*control);
    }
}

} // namespace

void GameWindow::Open(const std::string& title)
{
    auto device = std::make_unique<GlDevice>(SdlWindow::Kind::DESKTOP, title, Global<Screen>().NativeSize());
    // Taken before the device is moved away; the move passes on only the pointer, so the reference
    // stays valid while the device lives.
    SdlWindow& window = device->Window();
    SetGlobal<GraphicsDevice>(std::move(device));
    SetGlobal<Clipboard>(std::make_unique<DesktopClipboard>());
    SetGlobal<GameWindow>(std::make_unique<GameWindow>(window));
}

GameWindow::GameWindow(SdlWindow& window) : _window(window)
{
    Global<Screen>().SetNativeSize(_window.PixelSize());
    Global<Screen>().dotsPerInch = _window.DotsPerInch();
    Global<RenderSystem>().presentsEveryFrame = true;
    Global<Input>().gathering.Add({this, &GameWindow::PumpEvents});
    Global<FrameLoop>().Add(FramePhase::PRESENT, {this, &GameWindow::WaitForNextFrame});
    Sdl().SDL_StartTextInput();
}

void GameWindow::PumpEvents()
{
    SDL_Event event;
    while (Sdl().SDL_PollEvent(&event)) {
        Console::Guard("Window event", [&] { HandleEvent(event); });
    }
}

void GameWindow::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        PostMousePosition(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Posted first, so that the press or release follows the pointer to its place.
        PostMousePosition(event.button.x, event.button.y);
        PostChange(MouseButtonFromSdl(event.button.button), event.button.state);
        break;
    case SDL_MOUSEWHEEL:
        Global<Input>().PostScroll({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        PostChange(KeyFromSdl(event.key.keysym.sym), event.key.state);
        break;
    case SDL_TEXTINPUT:
        Global<Input>().PostText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event);
        break;
    case SDL_QUIT:
        Global<Application>().Quit();
        break;
    }
}

void GameWindow::HandleWindowEvent(const SDL_Event& event)
{
    Application& application = Global<Application>();
    const Uint8 kind = event.window.event;
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Global<Screen>().SetNativeSize(_window.PixelSize());
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // An event that agrees with the focus the application already has is dropped.
        if (const bool hasFocus = kind == SDL_WINDOWEVENT_FOCUS_GAINED; hasFocus != application.HasFocus()) {
            application.NotifyFocusChanged(hasFocus);
        }
        break;
    }
}

void GameWindow::PostMousePosition(int x, int y) const
{
    // Takes the pixel's centre as a share of the window, then turns y round to count from the
    // bottom. In a window of 800x600 with a Screen of 1600x1200, the top left event (0, 0) becomes
    // (1, 1199).
    const Vector2 share = Vector2(x + 0.5f, y + 0.5f) / Vector2(_window.Size());
    Global<Input>().PostMouseMove(Vector2(share.x, 1.0f - share.y) * Vector2(Global<Screen>().Size()));
}

void GameWindow::WaitForNextFrame()
{
    const int frameRate = Global<Screen>().targetFrameRate;
    if (frameRate > 0) {
        // A late frame is not made up for.
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / frameRate;
        // At 60 frames a second the period is about 16.7 ms. If the last frame was due at 100 ms
        // and it is now 110, this one is due at 116.7; if it is already 130, it is due at once and
        // the next counts from 130. The first frame never waits, as the due time starts at the
        // clock's epoch.
        _frameDue = std::max(_frameDue + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(_frameDue);
    }
}

void OpenOffscreenDevice()
{
    try {
        // When creation throws, SetGlobal is not reached and the global stays as it was.
        // Exceptions of other types pass through to the caller.
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
    } catch (const InvalidOperationError& error) {
        Console::Warning(error.what());
    }
}

void OpenOffscreenDevice(std::future<SdlWindow> window)
{
    SetGlobal<GraphicsDevice>(std::make_unique<GlDevice>(std::move(window)));
}

} // namespace Engine
