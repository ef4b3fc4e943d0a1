#include "platform/graphics/SdlWindow.h"

#include "base/Error.h"
#include "base/text/Strings.h"
#include "engine/render/Screen.h"
#include "platform/SharedLibrary.h"
#include "platform/graphics/DesktopDisplay.h"

#include <SDL.h>
#include <cstdlib>
#include <dlfcn.h>
#include <fmt/format.h>
#include <utility>
#include <vector>

namespace Engine {

namespace {

constexpr float USUAL_DOTS_PER_INCH = 96.0f;

/// The functions of SDL that a window calls. SDL is opened with the first window, not with the program: with the 45
/// libraries that it links, loading it took two fifths of the start of every process that opens none, such as most
/// tests.
struct SdlLibrary
{
    SharedLibrary library{"libSDL2-2.0.so.0", "No window can be opened"};

    LIBRARY_FUNCTION(library, SDL_SetHintWithPriority);
    LIBRARY_FUNCTION(library, SDL_SetHint);
    LIBRARY_FUNCTION(library, SDL_InitSubSystem);
    LIBRARY_FUNCTION(library, SDL_QuitSubSystem);
    LIBRARY_FUNCTION(library, SDL_GetError);
    LIBRARY_FUNCTION(library, SDL_GL_SetAttribute);
    LIBRARY_FUNCTION(library, SDL_CreateWindow);
    LIBRARY_FUNCTION(library, SDL_DestroyWindow);
    LIBRARY_FUNCTION(library, SDL_GL_CreateContext);
    LIBRARY_FUNCTION(library, SDL_GL_DeleteContext);
    LIBRARY_FUNCTION(library, SDL_SetWindowMinimumSize);
    LIBRARY_FUNCTION(library, SDL_GL_MakeCurrent);
    LIBRARY_FUNCTION(library, SDL_GetWindowSize);
    LIBRARY_FUNCTION(library, SDL_GetWindowPosition);
    LIBRARY_FUNCTION(library, SDL_GL_GetDrawableSize);
    LIBRARY_FUNCTION(library, SDL_GetDisplayDPI);
    LIBRARY_FUNCTION(library, SDL_GetWindowDisplayIndex);
    LIBRARY_FUNCTION(library, SDL_GL_SetSwapInterval);
    LIBRARY_FUNCTION(library, SDL_GL_SwapWindow);
    LIBRARY_FUNCTION(library, SDL_TLSCleanup);
};

const SdlLibrary& Sdl()
{
    return LibraryTable<SdlLibrary>();
}

bool IsWaylandNamed()
{
    return std::getenv("WAYLAND_DISPLAY") != nullptr || std::getenv("WAYLAND_SOCKET") != nullptr;
}

/// The desktop's drivers to try. Wayland's library, asked to connect where no Wayland session runs, logs an error of
/// its own about the session's folder, which would come before the game's own word that there is no display.
const char* DesktopDrivers()
{
    return IsWaylandNamed() ? "x11,wayland" : "x11";
}

InvalidOperationError NoDisplayError(const std::string& why)
{
    return InvalidOperationError(
        fmt::format("There is no display to open a window on ({}). Use --headless to run without one.", why));
}

/// The file of display keys that Xlib reads.
std::string KeysFile()
{
    const char* keys = std::getenv("XAUTHORITY");
    return keys ? fmt::format("XAUTHORITY names {}", keys) : "XAUTHORITY names no file, so ~/.Xauthority";
}

/// An X server answered at the display but would not let the game connect, as one does that is another's, or one
/// whose key the game was not given.
InvalidOperationError RefusedError(const std::string& display)
{
    return InvalidOperationError(fmt::format("The X server of the display {} answered, but refused the game for want "
                                             "of the display's key ({}, which holds none that the server takes). Use "
                                             "--headless to run without one.",
                                             display, KeysFile()));
}

void StartVideo(SdlWindow::Kind kind)
{
    // Left to choose, SDL falls back to a driver that shows nothing, and the game would seem to hang.
    const bool isOffscreen = kind == SdlWindow::Kind::OFFSCREEN;
    Sdl().SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : DesktopDrivers(),
                                  isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    Sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Sdl().SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!isOffscreen) {
        DesktopDisplay::StopWhenGone();
    }
    if (Sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (isOffscreen) {
        throw InvalidOperationError(fmt::format("Cannot draw off screen: {}", Sdl().SDL_GetError()));
    }
    const std::string display = DesktopDisplay::Name();
    if (display.empty() || DesktopDisplay::IsGone() || DesktopDisplay::IsSilent()) {
        throw NoDisplayError(fmt::format(
            "{}{}", display.empty() ? "" : fmt::format("no X server answers on {}; ", display), Sdl().SDL_GetError()));
    }
    throw InvalidOperationError(fmt::format("The X server of the display {} refused the game's window ({}): it may be "
                                            "another's, whose key (XAUTHORITY) the game lacks. Use --headless to run "
                                            "without one.",
                                            display, Sdl().SDL_GetError()));
}

/// The graphics driver's shader compiler is the largest library that a window loads (every driver of the system's
/// graphics library is one file that links it), and some 19,000 of its relocations look a symbol up. Loaded as the
/// driver's, each look-up passes every library of the program before the compiler's own, with the loader's lock held
/// all the while: meanwhile no other thread can start a thread, open a library or first use a thread-local variable
/// that has a destructor. Loaded beforehand with its own libraries ahead of the program's, it binds to the same
/// functions but for the C++ library's string functions and one type's description, of which it takes the C++
/// library's own rather than the program's copies, and its loading takes two fifths of the instructions; the driver
/// then finds it loaded. The sanitizers' runtimes refuse a library that looks its own symbols up first, so their
/// builds leave it to the driver.
void LoadDriverCompiler()
{
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
    // Where it is missing, the driver needs none, and loads as it would.
    dlopen("libLLVM-15.so.1", RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
#endif
}

/// The dispatch library that the device calls through asks, as each function is first called, whether the current
/// context is GLX's, through the GLX library if that is loaded. With none loaded, each such call searched the disc
/// for two libraries under the program loader's lock, over 200 times before the first frame. Loaded once, the library
/// is found at once, and answers that no GLX context is current where the window's context is EGL's.
void LoadGlxLibrary()
{
    // Where it is missing, the look-ups search as before.
    dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
}

} // namespace

/// In the order of the window's drivers: the X display first, then a Wayland compositor.
void CheckDesktopDisplay()
{
    const std::string display = DesktopDisplay::Name();
    const DesktopDisplay::Welcome welcome = DesktopDisplay::Meet();
    if (welcome == DesktopDisplay::Welcome::TAKES_THE_GAME) {
        return;
    }
    if (IsWaylandNamed() && DesktopDisplay::IsWaylandAnswering()) {
        return;
    }
    if (welcome == DesktopDisplay::Welcome::REFUSES_THE_GAME) {
        throw RefusedError(display);
    }
    std::vector<std::string> reasons;
    if (IsWaylandNamed()) {
        reasons.push_back(fmt::format("no Wayland compositor answers at {}", DesktopDisplay::WaylandPlace()));
    }
    reasons.push_back(display.empty() ? "DISPLAY names none" : fmt::format("no X server answers on {}", display));
    throw NoDisplayError(Strings::Join(reasons, "; "));
}

SdlWindow::SdlWindow(Kind kind, const std::string& title, Vector2Int size)
{
    StartVideo(kind);
    Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    Sdl().SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    Sdl().SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    Sdl().SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Sdl().SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    LoadDriverCompiler();
    LoadGlxLibrary();
    _window = Sdl().SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? Sdl().SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        const std::string reason = Sdl().SDL_GetError();
        Close();
        throw InvalidOperationError(fmt::format("OpenGL ES 3.0 is not available: {}", reason));
    }
    // Unloading the GL driver as the window closes ran its destructors and unmapped it, milliseconds of the quit, and
    // the next window would load it again.
    KeepLoadedLibraries();
    if (kind == Kind::DESKTOP) {
        Sdl().SDL_SetWindowMinimumSize(_window, Screen::MINIMUM_WINDOW_SIZE.x, Screen::MINIMUM_WINDOW_SIZE.y);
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

SdlThread::SdlThread()
{
    Sdl();
}

SdlThread::~SdlThread()
{
    Sdl().SDL_TLSCleanup();
}

void SdlWindow::TakeContext()
{
    if (Sdl().SDL_GL_MakeCurrent(_window, _context) != 0) {
        throw InvalidOperationError(
            fmt::format("The OpenGL ES context cannot be drawn with: {}", Sdl().SDL_GetError()));
    }
}

void SdlWindow::ReleaseContext()
{
    Sdl().SDL_GL_MakeCurrent(_window, nullptr);
}

Vector2Int SdlWindow::Size() const
{
    Vector2Int size;
    Sdl().SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

Vector2Int SdlWindow::Position() const
{
    Vector2Int position;
    Sdl().SDL_GetWindowPosition(_window, &position.x, &position.y);
    return position;
}

Vector2Int SdlWindow::PixelSize() const
{
    Vector2Int size;
    Sdl().SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

float SdlWindow::DotsPerInch() const
{
    float dots = 0.0f;
    const bool isKnown =
        Sdl().SDL_GetDisplayDPI(Sdl().SDL_GetWindowDisplayIndex(_window), &dots, nullptr, nullptr) == 0;
    return isKnown && dots > 0.0f ? dots : USUAL_DOTS_PER_INCH;
}

void SdlWindow::Swap(int vSyncCount)
{
    if (vSyncCount != _vSyncCount) {
        _vSyncCount = vSyncCount;
        Sdl().SDL_GL_SetSwapInterval(vSyncCount);
    }
    Sdl().SDL_GL_SwapWindow(_window);
}

void SdlWindow::Close()
{
    if (_context) {
        Sdl().SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        Sdl().SDL_DestroyWindow(_window);
    }
    Sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Engine
