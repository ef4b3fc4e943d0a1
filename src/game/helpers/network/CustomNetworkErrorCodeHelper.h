#pragma once

/// The codes with which the game server refuses a request.
namespace Halberd::CustomNetworkErrorCodeHelper {

inline constexpr int WRONG_TIMESTAMP = 1;
inline constexpr int UPDATE_FOR_PACTH = 2;
inline constexpr int UPDATE_FOR_MINOR = 3;
inline constexpr int UPDATE_FOR_MAJOR = 4;

constexpr bool IsUpdateRequired(int code)
{
    return code == UPDATE_FOR_PACTH || code == UPDATE_FOR_MINOR || code == UPDATE_FOR_MAJOR;
}

} // namespace Halberd::CustomNetworkErrorCodeHelper
