#pragma once

#include "engine/ui/text/TextReadings.h"
#include "framework/commands/Command.h"

#include <optional>
#include <string>

namespace Halberd {

/// Tells the player something on the one-button dialog, for the rules that know no screen. The texts are localized
/// already. `Execute` it to open the dialog at once.
struct ShowYesPopupCommand : Command
{
    Engine::ReadableText title;
    Engine::ReadableText description;

    /// When absent the template's title stays.
    std::optional<Engine::ReadableText> confirmButtonTitle;
};

} // namespace Halberd
