#pragma once

#include "engine/device/DeviceLanguage.h"

#include <string>

namespace Engine {

/// The names appear in addresses and folder names.
enum class RuntimePlatform
{
    Android,
    IPhonePlayer,
    OSXEditor,
    WindowsEditor,
    Linux
};
ENUM_NAMES(RuntimePlatform, Android, IPhonePlayer, OSXEditor, WindowsEditor, Linux)

/// What the game runs on, as Global<DeviceInfo>(). The platform fills it in at the start; a test gets this same
/// middling device on every machine, and may change it.
struct DeviceInfo
{
    /// The running platform, which need not be the one that the build targets.
    RuntimePlatform platform = RuntimePlatform::Linux;
    std::string model = "Generic";
    std::string operatingSystem = "Linux";

    /// 32 hexadecimal digits that stay the same on one device.
    std::string uniqueId = "0123456789abcdef0123456789abcdef";

    int memoryMegabytes = 4096;
    int processorCount = 4;

    /// The cores that are switched on, as ranges such as "0-3,6".
    std::string onlineCores = "0-3";

    DeviceLanguage language = DeviceLanguage::English;

    /// Two capital letters, or empty when it is not known.
    std::string country = "US";

    /// Known on Android only. The time is in milliseconds since 1970.
    int androidSdkLevel = 0;
    long long firstInstallTime = 0;
};

} // namespace Engine
