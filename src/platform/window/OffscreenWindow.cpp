#include "platform/window/OffscreenWindow.h"

#include "base/object/ScopeExit.h"
#include "platform/SharedLibrary.h"
#include "platform/graphics/GlDevice.h"

#include <SDL.h>

namespace Engine {
namespace {

/// What the window's thread calls of SDL itself. SDL is opened with the first window (see SdlWindow), not with the
/// program.
struct SdlLibrary
{
    SharedLibrary library{"libSDL2-2.0.so.0", "Cannot draw off screen"};

    LIBRARY_FUNCTION(library, SDL_TLSCleanup);
};

const SdlLibrary& Sdl()
{
    return LibraryTable<SdlLibrary>();
}

} // namespace

std::future<SdlWindow> OpenOffscreenWindowInBackground()
{
    return std::async(std::launch::async, [] {
        // SDL keeps data of its own for each thread that calls it, which a thread that SDL did not make gives back
        // as it ends; only once the library is open, so that a failure to open it is thrown here.
        const SdlLibrary& sdl = Sdl();
        const ScopeExit forgetThread([&sdl] { sdl.SDL_TLSCleanup(); });
        SdlWindow window = GlDevice::OpenOffscreenWindow();
        // A context stays bound to a thread that ends with it current, and no other could take it.
        window.ReleaseContext();
        return window;
    });
}

} // namespace Engine
