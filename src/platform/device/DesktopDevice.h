#pragma once

#include "base/files/FileLock.h"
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

/// What a process keeps in a profile. A game keeps the player's preferences, saves and installations there, and a
/// game server the players: a game that plays against `halberd-server` shares its profile with it, one of each.
enum class ProfileUse
{
    GAME,
    SERVER,
};

/// The file in the profile that a process of that use holds locked.
std::filesystem::path ProfileLockFile(const std::filesystem::path& profileFolder, ProfileUse use);

/// Keeps other processes of the same use off the profile for as long as the lock lives, making the profile's folder
/// if it is missing. Throws, naming the profile, while another holds it, and then writes nothing.
FileLock HoldProfile(const std::filesystem::path& profileFolder, ProfileUse use);

/// The compiled content, which lies beside the folder of the program.
std::filesystem::path InstalledContentFolder();

} // namespace Engine
