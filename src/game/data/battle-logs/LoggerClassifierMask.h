#pragma once

#include <limits>
#include <string_view>

/// What a battle's log records are filed under. A record's first classifier names its kind.
namespace Halberd::LoggerClassifierMask {

inline constexpr int NONE = 0;
inline constexpr int BLUE = 1;
inline constexpr int RED = 2;
inline constexpr int ABILITY = 4;
inline constexpr int ANY_BUFF = 8;
inline constexpr int STATUS = 16;
inline constexpr int HEALTH_CHANGE = 32;
inline constexpr int KILL = 64;
inline constexpr int SOLDIER_CONFIG = 128;
inline constexpr int TARGET = 256;
inline constexpr int ORDER_MAIN_TARGET = 512;
inline constexpr int DEBUG_HEALTH_CHANGE = 1024;
inline constexpr int DEBUG_ANY_BUFF = 2048;
inline constexpr int ORDER_STATE = 4096;
inline constexpr int ALL = std::numeric_limits<int>::max();

/// Empty for anything but a single classifier.
std::string_view ToString(int value);

} // namespace Halberd::LoggerClassifierMask
