#include "platform/window/OffscreenWindow.h"

#include "base/object/ScopeExit.h"
#include "platform/graphics/GlDevice.h"

#include <SDL.h>

namespace Engine {

std::future<SdlWindow> OpenOffscreenWindowInBackground()
{
    return std::async(std::launch::async, [] {
        // SDL keeps data of its own for each thread that calls it, which a thread that SDL did not make gives back
        // as it ends.
        const ScopeExit forgetThread([] { SDL_TLSCleanup(); });
        SdlWindow window = GlDevice::OpenOffscreenWindow();
        // A context stays bound to a thread that ends with it current, and no other could take it.
        window.ReleaseContext();
        return window;
    });
}

} // namespace Engine
