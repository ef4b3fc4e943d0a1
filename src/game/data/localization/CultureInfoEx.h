#pragma once

#include "base/text/Strings.h"
#include "engine/device/DeviceLanguage.h"

namespace Halberd {

/// A language that the game can be played in. The few that exist are the constants of CultureHelper.
struct CultureInfoEx
{
    /// Such as "fr-FR".
    std::string_view name;

    /// The device language that selects it.
    DeviceLanguage language;

    /// Its label in the language menu, written in itself.
    std::string_view dropdownDisplayName;
    std::string_view twoLetterLanguageName = name.substr(0, 2);

    /// The locale code for outside services.
    std::string Iso() const { return std::string(name); }

    /// Ends the names of its text files: "_fr_FR".
    std::string FileNameSuffix() const { return "_" + Strings::Replace(name, "-", "_"); }

    bool operator==(const CultureInfoEx&) const = default;
};

} // namespace Halberd
