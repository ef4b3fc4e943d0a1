#pragma once

#include "platform/graphics/SdlWindow.h"

#include <future>

namespace Engine {

/// Opens the window that an offscreen device draws in on a thread of its own: loading its graphics driver and making
/// its context are most of the device's opening, and a launch has other work to do meanwhile. The window's context is
/// current on no thread once the future is ready, for the device to take it on its own. A window that cannot be opened
/// leaves its error in the future.
std::future<SdlWindow> OpenOffscreenWindowInBackground();

} // namespace Engine
