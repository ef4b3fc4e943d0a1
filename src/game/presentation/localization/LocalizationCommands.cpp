/*
 * An unknown language is only logged here: the command keeps it and can still be sent to its
 * handler.
 */
#include "game/presentation/localization/LocalizationCommands.h"

#include "engine/logging/LiveLogger.h"

namespace Halberd {

SelectLanguageCommand::SelectLanguageCommand(DeviceLanguage selected) : language(selected)
{
    if (language == DeviceLanguage::Unknown) {
        LiveLogger::LogWarning("Cannot select an unknown language.");
    }
}

} // namespace Halberd
