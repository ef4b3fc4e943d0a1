#pragma once

#include "framework/commands/Command.h"

#include <optional>
#include <string>

namespace Halberd {

/// Tells the player something on the one-button dialog, for the rules that know no screen. The texts are localized
/// already. `Execute` it to open the dialog at once.
struct ShowYesPopupCommand : Command
{
    std::string title;
    std::string description;

    /// When absent the template's title stays.
    std::optional<std::string> confirmButtonTitle;
};

} // namespace Halberd
