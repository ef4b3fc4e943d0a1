#pragma once

#include "engine/device/DeviceInfo.h"

#include <filesystem>

namespace Engine {

/// Describes this computer. The graphics device is left to whoever opens one.
DeviceInfo ReadDesktopDevice();

/// Takes a locale name such as "zh_TW.UTF-8".
DeviceLanguage LanguageOfLocale(std::string_view locale);
std::string CountryOfLocale(std::string_view locale);

/// The game's folder in the user's data folder.
std::filesystem::path DefaultProfileFolder();

/// Empty for a folder that a profile can be kept in, one that exists or may be made, or what is wrong with it.
std::string CheckProfileFolder(const std::string& folder);

/// The compiled content, which lies beside the folder of the program.
std::filesystem::path InstalledContentFolder();

} // namespace Engine
