/*
 * Builds the device description from the engine's globals, and moves the parameter model between
 * its initialized and its empty state.
 */
#include "game/data/device/DeviceParamsModel.h"

#include "base/object/Global.h"
#include "engine/device/DeviceInfo.h"
#include "engine/render/Screen.h"
#include "engine/render/device/GraphicsDevice.h"

namespace Halberd {

DeviceDescription::DeviceDescription() : maxResolution(Global<Screen>().NativeSize())
{
    const DeviceInfo& info = Global<DeviceInfo>();
    deviceUniqueId = info.uniqueId;
    device = info.model;
    platform = EnumName(info.platform);
    // The graphics device may be missing, unlike the other globals used here, so it is looked up
    // by pointer and both names fall back to `NO_NAME`.
    const GraphicsDevice* graphics = FindGlobal<GraphicsDevice>();
    vendor = graphics ? graphics->Vendor() : GraphicsDevice::NO_NAME;
    gpu = graphics ? graphics->Name() : GraphicsDevice::NO_NAME;
    screenWidth = std::to_string(maxResolution.x);
    screenHeight = std::to_string(maxResolution.y);
}

const DeviceDescription& DeviceParamsModel::Description()
{
    return Global<DeviceDescription>();
}

void DeviceParamsModel::NotifyDeviceParamsInitialized()
{
    // Set before the signal, so that a listener asking `IsInitialized` gets true.
    _isInitialized = true;
    deviceParamsInitialized.Execute();
}

// The listeners stay bound too, and hear the next `NotifyDeviceParamsInitialized`.
void DeviceParamsModel::Reset()
{
    _parameters.Clear();
    deviceScore = NO_SCORE;
    _isInitialized = false;
}

} // namespace Halberd
