#pragma once

#include "game/flow/events/NetworkEvent.h"

namespace Halberd {

/// Fetches what the hub shows.
class HubEvent final : public NetworkEvent
{
    DECLARE_TYPE(HubEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId HUB_GET_INFO = "HUB_GET_INFO";
    static constexpr Tessel::EventId TUTORIAL_HUB_GET_INFO = "TUTORIAL_HUB_GET_INFO";

    explicit HubEvent(int id) : NetworkEvent(id) {}
};

/// Buys an item at once, or fetches the stock.
class ItemEvent final : public NetworkEvent
{
    DECLARE_TYPE(ItemEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId BUY_QUICK_ITEM = "BUY_QUICK_ITEM";
    static constexpr Tessel::EventId GET_INVENTORY_INFO = "GET_INVENTORY_INFO";

    ItemEvent(int id, uint32_t itemId) : NetworkEvent(id), itemId(itemId) {}

    uint32_t itemId;
};

/// Claims the login reward of a DailyLoginType.
class DailyLoginEvent final : public NetworkEvent
{
    DECLARE_TYPE(DailyLoginEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId DAILY_LOGIN_CLAIM = "DAILY_LOGIN_CLAIM";

    DailyLoginEvent(int id, int dailyLoginType) : NetworkEvent(id), dailyLoginType(dailyLoginType) {}

    int dailyLoginType;
};

/// Fetches the list of mails.
class MailBoxEvent final : public NetworkEvent
{
    DECLARE_TYPE(MailBoxEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId GET_MAIL_BOX_INFO = "GET_MAIL_BOX_INFO";

    explicit MailBoxEvent(int id) : NetworkEvent(id) {}
};

/// Opens, claims or marks a mail.
class MailEvent final : public NetworkEvent
{
    DECLARE_TYPE(MailEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId GET_MAIL_INFO = "GET_MAIL_INFO";
    static constexpr Tessel::EventId MAIL_CLAIM_REWARD = "MAIL_CLAIM_REWARD";
    static constexpr Tessel::EventId MAIL_CLAIM_ALL_REWARD = "MAIL_CLAIM_ALL_REWARD";
    static constexpr Tessel::EventId SET_MAIL_READ = "SET_MAIL_READ";

    MailEvent(int id, std::string mailId) : NetworkEvent(id), mailId(std::move(mailId)) {}

    std::string mailId;
};

/// Fetches the messages of the day.
class MOTDEvent final : public NetworkEvent
{
    DECLARE_TYPE(MOTDEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId MOTD = "MOTD";

    /// The one event that all senders share.
    static Ref<NetworkEvent> Get();

    MOTDEvent() : NetworkEvent(MOTD) {}
};

} // namespace Halberd
