#pragma once

#include "framework/commands/Command.h"

#include <string>

namespace Halberd {

// The guild chat's commands, which ChatService handles. Those with an operator== are all equal, so at most one of each
// waits in the queue; the others are each run.

/// Connects with the own guild's chat data, when it has any.
struct ConnectChatCommand : Command
{
    bool operator==(const ConnectChatCommand&) const = default;
};

struct DisconnectChatCommand : Command
{
    bool operator==(const DisconnectChatCommand&) const = default;
};

/// Disconnects, then connects with the own guild's chat data.
struct ResetChatConnectionCommand : Command
{
};

/// Asks for the page of messages older than the oldest one held.
struct FetchMessageHistoryCommand : Command
{
    bool operator==(const FetchMessageHistoryCommand&) const = default;
};

/// Sends the player's text, once the moderation has seen it.
struct SendChatMessageCommand : Command
{
    /// Warns of an empty text, which is built all the same and then not sent.
    explicit SendChatMessageCommand(std::string text);

    bool operator==(const SendChatMessageCommand&) const = default;

    std::string messageText;
};

/// Has the chat service post the guild's own message of the day into the guild's chat. All are equal, so at most one
/// waits in the queue.
struct TriggerMOTDCommand : Command
{
    bool operator==(const TriggerMOTDCommand&) const = default;
};

/// Forgets the player's own token request, for a new one.
struct ResetGuildMembersRequestCommand : Command
{
};

} // namespace Halberd
