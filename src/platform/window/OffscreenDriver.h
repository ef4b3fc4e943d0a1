#pragma once

#include <future>

namespace Engine {

/// Loads and links the graphics driver that OpenOffscreenDevice draws with, on a thread of its own, since that is most
/// of the device's opening and a launch has other work to do meanwhile. OpenOffscreenDevice must not start before the
/// future is ready. A driver that fails to load is left for OpenOffscreenDevice to report.
std::future<void> PreloadOffscreenDriver();

} // namespace Engine
