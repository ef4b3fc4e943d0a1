#pragma once

#include "base/Namespaces.h"

#include <string>

namespace Halberd {

/// One entry of a chat channel.
struct Message
{
    /// Its number in the channel; 0 until it has been written there.
    int id = 0;

    /// A player's id, or a name of the system such as "SYSTEM_MOTD".
    std::string from;
    std::string fromName;
    std::string message;
    std::string date;

    /// What a bucket stores: {"from","fromName","message"} without spaces, written as they are. Callers escape the
    /// text first, and a sender's id and name need none.
    std::string Data() const;

    bool operator==(const Message&) const = default;
};

} // namespace Halberd
