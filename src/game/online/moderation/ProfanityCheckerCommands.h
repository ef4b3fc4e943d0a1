#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Has a text that players will read checked by the moderation service. The verdict comes back through
/// ProfanityCheckerModel::profanityChecked, with the sender.
struct RequestProfanityCheckCommand : Command
{
    /// A second request of one sender for one text, while the first waits in the queue, is not taken.
    bool operator==(const RequestProfanityCheckCommand& other) const
    {
        return sender == other.sender && text == other.text;
    }

    Handle<Object> sender;
    std::string text;
    bool isRedactedTextRequired = false;

    /// A soft error of the service counts as a verdict rather than as a failure.
    bool allowSoftError = false;
};

} // namespace Halberd
