#include "platform/graphics/SdlWindow.h"

#include "base/Error.h"

#include <SDL.h>
#include <fmt/format.h>
#include <utility>

namespace Engine {

namespace {

constexpr Vector2Int MINIMUM_SIZE{568, 320};
constexpr float USUAL_DOTS_PER_INCH = 96.0f;

void StartVideo(SdlWindow::Kind kind)
{
    // Left to choose, SDL falls back to a driver that shows nothing, and the game would seem to hang.
    const bool isOffscreen = kind == SdlWindow::Kind::OFFSCREEN;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : "x11,wayland",
                            isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (isOffscreen) {
        throw InvalidOperationError(fmt::format("Cannot draw off screen: {}", SDL_GetError()));
    }
    throw InvalidOperationError(fmt::format(
        "There is no display to open a window on ({}). Use --headless to run without one.", SDL_GetError()));
}

} // namespace

SdlWindow::SdlWindow(Kind kind, const std::string& title, Vector2Int size)
{
    StartVideo(kind);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        const std::string reason = SDL_GetError();
        Close();
        throw InvalidOperationError(fmt::format("OpenGL ES 3.0 is not available: {}", reason));
    }
    if (kind == Kind::DESKTOP) {
        SDL_SetWindowMinimumSize(_window, MINIMUM_SIZE.x, MINIMUM_SIZE.y);
    }
}

SdlWindow::SdlWindow(SdlWindow&& other) noexcept
    : _window(std::exchange(other._window, nullptr)),
      _context(std::exchange(other._context, nullptr)),
      _vSyncCount(other._vSyncCount)
{
}

SdlWindow::~SdlWindow()
{
    // One moved from has nothing left to close.
    if (_window) {
        Close();
    }
}

void SdlWindow::TakeContext()
{
    if (SDL_GL_MakeCurrent(_window, _context) != 0) {
        throw InvalidOperationError(fmt::format("The OpenGL ES context cannot be drawn with: {}", SDL_GetError()));
    }
}

void SdlWindow::ReleaseContext()
{
    SDL_GL_MakeCurrent(_window, nullptr);
}

Vector2Int SdlWindow::Size() const
{
    Vector2Int size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

Vector2Int SdlWindow::Position() const
{
    Vector2Int position;
    SDL_GetWindowPosition(_window, &position.x, &position.y);
    return position;
}

Vector2Int SdlWindow::PixelSize() const
{
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

float SdlWindow::DotsPerInch() const
{
    float dots = 0.0f;
    const bool isKnown = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dots, nullptr, nullptr) == 0;
    return isKnown && dots > 0.0f ? dots : USUAL_DOTS_PER_INCH;
}

void SdlWindow::Swap(int vSyncCount)
{
    if (vSyncCount != _vSyncCount) {
        _vSyncCount = vSyncCount;
        SDL_GL_SetSwapInterval(vSyncCount);
    }
    SDL_GL_SwapWindow(_window);
}

void SdlWindow::Close()
{
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Engine
