#pragma once

#include "game/online/profile/IMeridianJsonResponse.h"

namespace Halberd {

/// The device of a registration at the profile service.
struct DeviceRegisterJsonDevice : IMeridianJsonResponse
{
    static void Describe(TypeBuilder<DeviceRegisterJsonDevice>& type);

    std::optional<std::string> federatedId;
    /// The chat access token. Never to be logged.
    std::optional<std::string> accessToken;
};

/// The answer to "register".
struct DeviceRegisterJsonRoot : IMeridianJsonResponse
{
    static void Describe(TypeBuilder<DeviceRegisterJsonRoot>& type);

    std::optional<DeviceRegisterJsonDevice> device;
};

/// An entry of the answer to "get_messagebox".
struct MailboxGetJson
{
    static void Describe(TypeBuilder<MailboxGetJson>& type);

    std::string messageId;
};

/// The answer to "read_message": one message of the mailbox.
struct MailboxReadJson
{
    static void Describe(TypeBuilder<MailboxReadJson>& type);

    std::string fromFedid;
    std::string fromSource;
    std::string title;
    std::string message;
};

} // namespace Halberd
