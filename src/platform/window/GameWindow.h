#pragma once

#include "base/object/Object.h"

#include <chrono>
#include <future>
#include <string>

union SDL_Event;

namespace Engine {

class SdlWindow;

/// Puts the game on the desktop: it feeds Input, Screen and Application from the window's events, has every frame
/// drawn, and holds the frame rate to the Screen's cap.
class GameWindow final : public Object
{
public:
    /// Opens a window of the Screen's size, and makes its context the graphics device. Throws when there is no display.
    static void Open(const std::string& title);

    explicit GameWindow(SdlWindow& window);

    const SdlWindow& Window() const { return _window; }

private:
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void PostMousePosition(int x, int y) const;
    void WaitForNextFrame();

    SdlWindow& _window;
    std::chrono::steady_clock::time_point _frameDue;
};

/// Gives a run without a window a graphics device for screenshots and for checking shaders. When that fails it only
/// warns.
void OpenOffscreenDevice();
/// The same, in a window opened beforehand (OpenOffscreenWindowInBackground), which the device waits for at its first
/// use (see GlDevice).
void OpenOffscreenDevice(std::future<SdlWindow> window);

} // namespace Engine
