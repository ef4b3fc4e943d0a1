#pragma once

#include "base/Namespaces.h"
#include "base/tasks/Task.h"
#include "base/types/Enum.h"
#include "game/online/profile/ProfileServiceAnswers.h"

#include <functional>
#include <optional>
#include <string>

namespace Halberd {

enum class InitStatus
{
    INIT_NOT_STARTED = 0,
    INIT_IN_PROGRESS = 1,
    INIT_SUCCESS = 2,
    INIT_FAILED = 3
};
ENUM_NAMES(InitStatus, INIT_NOT_STARTED, INIT_IN_PROGRESS, INIT_SUCCESS, INIT_FAILED)

/// Who the player is to the chat and to the maker's profile service, as Instance(): the chat access token and the
/// federated id, the player's name on this device, and the service's device registration and mailbox. The chat hands
/// it the token and the name at each connection; registration and the mailbox are for callers to start. Main thread
/// only.
class UserProfileManager
{
public:
    /// The error is none on success.
    using OnMeridianMailSended = std::function<void(std::optional<std::string> error)>;

    /// None in place of an empty list, and none as the error on success.
    using OnMeridianMailGet =
        std::function<void(std::optional<std::vector<MailboxReadJson>> messages, std::optional<std::string> error)>;

    static UserProfileManager& Instance();

    InitStatus initStatus() const { return _initStatus; }

    const std::string& FederatedId() const { return _federatedId; }

    /// A new id is written to the console beside the old one.
    void SetFederatedId(const std::string& federatedId);

    /// Empty until a name has been stored on this device.
    std::string PlayerName() const;

    /// Saves at once. No name deletes the stored one.
    void SetPlayerName(const std::optional<std::string>& name);

    /// Registers this device at the profile service at `userProfileURL` (ending in "/profile/" or the like), for the
    /// product `productId`. The outcome is only told by initStatus(); a later Init starts over.
    void Init(std::string userProfileURL, std::string productId);

    /// Sends `message` from the player to each of `participantIds`. With none, nothing is sent and `callback` never
    /// called. `expiry` is in seconds; `autodestruct` has a message go once it has been read.
    void MailboxSend(OnMeridianMailSended callback, const std::vector<std::string>& participantIds,
                     const std::string& message, std::optional<std::string> portal = std::nullopt,
                     std::optional<int> expiry = std::nullopt, std::optional<std::string> title = std::nullopt,
                     bool autodestruct = true);

    /// Lists the player's mailbox, then reads each message in turn: one that cannot be read is left out.
    void MailboxGet(OnMeridianMailGet callback, std::optional<std::string> portal = std::nullopt);

    /// Never to be logged or stored.
    std::string accessToken;

private:
    static Task<> Register();
    static Task<> SendMail(OnMeridianMailSended callback, std::string destinations, std::string message,
                           std::optional<std::string> portal, std::optional<int> expiry,
                           std::optional<std::string> title, bool autodestruct);
    static Task<> GetMail(OnMeridianMailGet callback, std::optional<std::string> portal);

    InitStatus _initStatus = InitStatus::INIT_NOT_STARTED;
    std::string _federatedId;
    std::string _userProfileURL;
    std::string _meridianProductID;
};

} // namespace Halberd
