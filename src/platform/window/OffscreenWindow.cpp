#include "platform/window/OffscreenWindow.h"

#include "platform/graphics/GlDevice.h"

namespace Engine {

std::future<SdlWindow> OpenOffscreenWindowInBackground()
{
    return std::async(std::launch::async, [] {
        const SdlThread thread;
        SdlWindow window = GlDevice::OpenOffscreenWindow();
        // A context stays bound to a thread that ends with it current, and no other could take it.
        window.ReleaseContext();
        return window;
    });
}

} // namespace Engine
