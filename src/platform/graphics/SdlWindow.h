#pragma once

#include "base/math/Vector.h"

#include <string>

struct SDL_Window;

namespace Engine {

/// An SDL window with its OpenGL ES 3.0 context, which is current on the thread that opened the window, or on the one
/// that last took it, for as long as the window lives.
class SdlWindow
{
public:
    enum class Kind
    {
        DESKTOP,
        OFFSCREEN
    };

    /// Throws an InvalidOperationError that tells the player what is lacking.
    SdlWindow(Kind kind, const std::string& title, Vector2Int size);
    SdlWindow(SdlWindow&& other) noexcept;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    /// Makes the context current on the calling thread, which draws from then on. Throws an InvalidOperationError when
    /// another thread still holds it.
    void TakeContext();
    /// Leaves the context current on no thread, so that another can take it.
    void ReleaseContext();

    /// In the units of mouse positions, which on a high-density display are larger than pixels.
    Vector2Int Size() const;
    /// Of the top left corner on the desktop, in the same units.
    Vector2Int Position() const;
    Vector2Int PixelSize() const;
    float DotsPerInch() const;
    /// Shows what has been drawn, at the next nth refresh of the display.
    void Swap(int vSyncCount);

private:
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _vSyncCount = -1;
};

/// Throws, in the words of a desktop window that cannot open, where the window would find no display: no X server
/// answers at the display that DISPLAY names, or DISPLAY names none, and no Wayland compositor answers at the one that
/// WAYLAND_DISPLAY names, if any; or an X server answers but refuses the game, as one whose key the game lacks. It
/// makes nothing, so that a launch can ask it before it makes anything, the profile included.
void CheckDesktopDisplay();

/// What SDL keeps for a thread that SDL did not make, such as the one that opens a window in the background, given
/// back as the thread is done with SDL. Made before the thread first calls SDL, it opens SDL, and throws an
/// InvalidOperationError when that cannot be done.
class SdlThread
{
public:
    SdlThread();
    SdlThread(const SdlThread&) = delete;
    SdlThread& operator=(const SdlThread&) = delete;
    ~SdlThread();
};

} // namespace Engine
