#pragma once

#include "server/routes/Routes.h"

namespace GameServer {

/// The inbox: the game's own mails, which every new player finds, and those sent to the player alone, each read once
/// opened and its gift claimed from it. A mail is gone once its days have passed.
class MailRoutes final : public Routes
{
public:
    using Routes::Routes;

    static void Register(RouteTable& table);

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
};

} // namespace GameServer
