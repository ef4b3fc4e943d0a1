#pragma once

#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"
#include "server/Quota.h"

#include <mutex>
#include <vector>

namespace GameServer {

/// The support-ticket service, as far as this server stands in for it: the page of a player, with a form that
/// files a ticket, the page that says it was filed, and the pictures of the back and close buttons that the game lays
/// over its pages. Tickets are kept in memory only, within their bounds: past them the form comes back and says why.
/// Any thread may call it.
class SupportRoutes
{
public:
    static constexpr std::string_view PREFIX = "/supdesk/";

    /// Of a posted ticket's form, in bytes: what a player types on the page is a few hundred.
    static constexpr size_t MOST_TICKET_BYTES = 16 * 1024;

    /// The tickets kept of one player, who waits for an answer to those sent before, and of all: in all they hold
    /// 8 MB at most. A play files one or two.
    static constexpr int MOST_TICKETS_OF_ONE = 20;
    static constexpr int MOST_TICKETS = 500;

    struct Ticket
    {
        int number = 0;
        std::string playerId;
        std::string kelvaId;
        std::string subject;
        std::string message;
    };

    /// `supportId` is the game's identifier at the service; a page asked for another game is refused.
    explicit SupportRoutes(std::string supportId);

    /// The url keeps its query. Throws a RequestError for another address or a page of another game.
    HttpResponse Serve(const HttpMessage& request);

    std::vector<Ticket> Tickets() const;

private:
    HttpResponse PlayerPage(std::string_view query) const;
    HttpResponse File(const HttpMessage& request);

    std::string _supportId;
    mutable std::mutex _mutex;
    std::vector<Ticket> _tickets;

    /// The tickets kept, by player.
    Quota _kept{{.ofOne = MOST_TICKETS_OF_ONE, .inAll = MOST_TICKETS}};
};

} // namespace GameServer
