/*
 * Lowers a performance score to what the device's memory allows: unchanged above 3000 MB, at most
 * 75 above 2000 MB, otherwise at most 50.
 */
#include "game/helpers/device/DeviceParamsHelper.h"

#include "base/object/Global.h"
#include "engine/device/DeviceInfo.h"

#include <algorithm>

namespace Halberd::DeviceParamsHelper {

int ConstrainToDeviceRAMAmount(int deviceScore)
{
    const int memory = Global<DeviceInfo>().memoryMegabytes;
    if (memory > MID_DEVICE_RAM_MEGABYTES) {
        return deviceScore;
    }
    // With 2500 MB, a score of 90 becomes 75, while 40 stays 40.
    return std::min(deviceScore, memory > LOW_DEVICE_RAM_MEGABYTES ? MEDIUM_DEVICE_SCORE : LOW_DEVICE_SCORE);
}

} // namespace Halberd::DeviceParamsHelper
