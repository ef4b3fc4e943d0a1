#pragma once

#include "engine/device/DeviceInfo.h"

#include <string>

namespace Halberd {

/// Where the game server is, as Global<GameServerEndpoint>(). It outlives the context, and so the client.
struct GameServerEndpoint
{
    /// Absolute, and ending in a slash.
    std::string environmentUrl;
    RuntimePlatform platform = RuntimePlatform::Android;
};

} // namespace Halberd
