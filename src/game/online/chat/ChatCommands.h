#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Has the chat service post the guild's own message of the day into the guild's chat. All are equal, so at most one
/// waits in the queue.
struct TriggerMOTDCommand : Command
{
    bool operator==(const TriggerMOTDCommand&) const = default;
};

} // namespace Halberd
