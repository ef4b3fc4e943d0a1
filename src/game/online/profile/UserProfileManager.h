#pragma once

#include "base/Namespaces.h"

#include <optional>
#include <string>

namespace Halberd {

/// Who the player is to the chat and profile services, as Global<UserProfileManager>().
class UserProfileManager
{
public:
    /// Empty until a name has been stored on this device.
    std::string PlayerName() const;

    /// Saves at once. No name deletes the stored one.
    void SetPlayerName(const std::optional<std::string>& name);

    /// Never to be logged or stored.
    std::string accessToken;
};

} // namespace Halberd
