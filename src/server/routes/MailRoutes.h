#pragma once

#include "server/guilds/GuildStore.h"
#include "server/routes/Routes.h"

namespace GameServer {

/// The inbox: the game's own mails, which every new player finds, and those sent to the player alone, each read once
/// opened and its gift claimed from it; and the mails of the player's guild leaders, which hold no gift. A mail is gone
/// once its days have passed.
class MailRoutes final : public Routes
{
public:
    /// Days that a guild mail stays.
    static constexpr int GUILD_MAIL_EXPIRY = 30;

    MailRoutes(Player& player, const Form& form, GuildStore& guilds) : Routes(player, form), _guilds(guilds) {}

    static void Register(RouteTable& table, GuildStore& guilds);

    int CountUnread() const;

    Json ListMails();
    Json DescribeMail();
    Json CollectMail();
    Json CollectAllMails();

private:
    /// The game's own first.
    std::vector<const InboxMail*> Mails() const;

    /// Throws for a mail that the player has not, or no longer.
    const InboxMail& FindMail(const std::string& mailId) const;
    bool IsExpired(const InboxMail& mail) const;
    bool HasGiftToClaim(const InboxMail& mail) const;

    /// The guild mails to the player that have not expired.
    std::vector<StoredGuildMail> GuildMails() const;
    Json DescribeGuildMailEntry(const StoredGuildMail& stored) const;

    GuildStore& _guilds;
};

} // namespace GameServer
