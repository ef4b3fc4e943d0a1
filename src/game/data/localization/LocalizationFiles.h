#pragma once

#include "game/data/localization/CultureInfoEx.h"

#include <array>

/// The files that hold the texts. A later file wins over an earlier one with the same key.
namespace Halberd::LocalizationFiles {

inline constexpr char PATH_PREFIX[] = "JSON/OutputText/";
inline constexpr char FA_UX_PATH_PREFIX[] = "JSON/InputText/";
inline constexpr char FA_UX_SUFFIX[] = "_fa_UX";

/// Built in, for the screens that show before any bundle has arrived.
inline constexpr std::array UnbundledPaths{"Unbundled/FirstTimeLaunch", "Unbundled/NetworkErrorMessages"};

inline constexpr std::array BundledPaths{
    "Achievement/Info",
    "Arena/Info",
    "Battle/Format_Converter",
    "Combat/Stat",
    "Common/Constant",
    "Guild/Info",
    "Inbox/Generic",
    "Item/Info",
    "Player/Eco_Info",
    "Push/Notification_Info",
    "PvE/Converter",
    "Soldier/Abilities",
    "Soldier/Info",
    "Tutorial/Info",
    "UI/Generic",
};

/// True for the development culture, whose files have a folder and a form of their own.
bool IsFaUX(const CultureInfoEx& culture);

/// The resource path of one of the files above.
std::string GetPath(std::string_view file, const CultureInfoEx& culture);

} // namespace Halberd::LocalizationFiles
