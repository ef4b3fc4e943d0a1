#include "platform/window/OffscreenDriver.h"

#include <epoxy/egl.h>

namespace Engine {

std::future<void> PreloadOffscreenDriver()
{
    return std::async(std::launch::async, [] {
        // The window library's offscreen driver opens the display of the first graphics device that initialises. Once
        // initialised here, that display stays so, and the driver's own opening of it finds the work done.
        if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_device_enumeration")) {
            return;
        }
        EGLDeviceEXT device = nullptr;
        EGLint count = 0;
        if (!eglQueryDevicesEXT(1, &device, &count) || count < 1) {
            return;
        }
        const EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
        if (display != EGL_NO_DISPLAY) {
            eglInitialize(display, nullptr, nullptr);
        }
    });
}

} // namespace Engine
