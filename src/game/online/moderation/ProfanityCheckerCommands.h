#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Has a text that players will read checked by the moderation service. The verdict comes back through
/// ProfanityCheckerModel::profanityChecked, with the sender.
struct RequestProfanityCheckCommand : Command
{
    Handle<Object> sender;
    std::string text;
    bool isRedactedTextRequired = false;

    /// A soft error of the service counts as a verdict rather than as a failure.
    bool allowSoftError = false;
};

} // namespace Halberd
