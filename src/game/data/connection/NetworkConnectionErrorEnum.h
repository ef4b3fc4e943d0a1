#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// How the link to the game server is doing.
enum class NetworkConnectionErrorEnum
{
    CONNECTION_OK,
    NETWORK_ERROR,
    LOW_CONNECTION,
    CONNECTION_BACK,
    CONNECTION_LOST,
    CONNECTION_DESYNC,
    UPDATE_REQUIRE,
    MAINTENANCE,
    BUNDLE_DOWNLOAD_ERROR,
};
ENUM_NAMES(NetworkConnectionErrorEnum, CONNECTION_OK, NETWORK_ERROR, LOW_CONNECTION, CONNECTION_BACK, CONNECTION_LOST,
           CONNECTION_DESYNC, UPDATE_REQUIRE, MAINTENANCE, BUNDLE_DOWNLOAD_ERROR)

} // namespace Halberd
