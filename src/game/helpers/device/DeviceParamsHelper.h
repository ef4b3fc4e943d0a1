#pragma once

namespace Halberd::DeviceParamsHelper {

inline constexpr int LOW_DEVICE_RAM_MEGABYTES = 2000;
inline constexpr int MID_DEVICE_RAM_MEGABYTES = 3000;
inline constexpr int LOW_DEVICE_SCORE = 50;
inline constexpr int MEDIUM_DEVICE_SCORE = 75;

/// The performance score, capped if the device has little memory.
[[nodiscard]] int ConstrainToDeviceRAMAmount(int deviceScore);

} // namespace Halberd::DeviceParamsHelper
