#pragma once

#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"

#include <mutex>
#include <vector>

namespace GameServer {

/// The support-ticket service, as far as this server stands in for it: the page of a player, with a form that
/// files a ticket, the page that says it was filed, and the pictures of the back and close buttons that the game lays
/// over its pages. Tickets are kept in memory only. Any thread may call it.
class SupportRoutes
{
public:
    static constexpr std::string_view PREFIX = "/supdesk/";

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
    HttpResponse File(std::string_view body);

    std::string _supportId;
    mutable std::mutex _mutex;
    std::vector<Ticket> _tickets;
};

} // namespace GameServer
