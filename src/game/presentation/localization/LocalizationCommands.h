#pragma once

#include "engine/device/DeviceLanguage.h"
#include "framework/commands/Command.h"

namespace Halberd {

/// Loads the texts of the language that the player has chosen before, or else of the device's.
struct InitializeLocalizationCommand : Command
{
};

/// Remembers the language, and loads its texts.
struct SelectLanguageCommand : Command
{
    /// Warns of an unknown language.
    explicit SelectLanguageCommand(DeviceLanguage selected);

    DeviceLanguage language;
};

} // namespace Halberd
