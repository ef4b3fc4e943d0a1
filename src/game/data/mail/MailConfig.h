#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/network/NetworkResponseModel.h"

namespace Halberd {

/// The pattern that one of the game's own messages was made from.
struct MailConfiguration
{
    static void Describe(TypeBuilder<MailConfiguration>& type);

    std::string id;
    std::string title;
    std::string templateName;
};

/// The content of one message, which is pulled when the player opens it.
class NetworkMailResponseModel final : public NetworkResponseModel
{
    DECLARE_TYPE(NetworkMailResponseModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<NetworkMailResponseModel>& type);

    /// To be set before the pull.
    std::string messageId;

    /// Quantities by item: those to claim, and those already given.
    OrderedMap<uint32_t, int> gift;
    OrderedMap<uint32_t, int> gifted;

    std::string body;
    std::string banner;

    /// The gift has been claimed.
    bool collected = false;
    std::optional<MailConfiguration> configuration;
};

/// One message, as the inbox lists it.
class MailConfig final : public Object
{
    DECLARE_TYPE(MailConfig, Object);

public:
    static void Describe(TypeBuilder<MailConfig>& type);

    bool HasRewardsToClaim() const { return details && !details->gift.IsEmpty(); }

    /// Empty until the message has been opened.
    Ref<NetworkMailResponseModel> details;

    std::string id;

    /// Empty for a message of the game's own.
    Ref<GuildMemberConfig> from;
    std::string title;
    std::string subtitle;
    bool read = false;
    bool important = false;
    std::string icon;
    std::string date;
    int expiry = 0;
};

} // namespace Halberd
