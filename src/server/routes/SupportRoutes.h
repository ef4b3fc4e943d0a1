#pragma once

#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"
#include "server/Quota.h"

#include <mutex>
#include <vector>

namespace GameServer {

class ServiceTexts;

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
    /// 8 MB at most. A play files one or two. When all are kept, the oldest ticket of the player who has the most
    /// goes for one who has fewer; one who has as many as any other is told to try again later.
    static constexpr int MOST_TICKETS_OF_ONE = 20;
    static constexpr int MOST_TICKETS = 500;

    struct Ticket
    {
        int number = 0;
        std::string playerId;
        std::string kelvaId;
        std::string subject;
        std::string message;
        /// Of the player's game ("de-DE"), which the pages that answer the ticket speak.
        std::string language;
    };

    /// `supportId` is the game's identifier at the service; a page asked for another game is refused. `texts` word the
    /// pages in the player's language.
    SupportRoutes(std::string supportId, const ServiceTexts& texts);

    /// The url keeps its query. Throws a RequestError for another address or a page of another game.
    HttpResponse Serve(const HttpMessage& request);

    std::vector<Ticket> Tickets() const;

    /// The game's identifier at the service.
    const std::string& SupportId() const { return _supportId; }

private:
    HttpResponse PlayerPage(std::string_view query) const;
    HttpResponse HelpPage(std::string_view language) const;
    /// The ticket's form, filled with the player's ids, under the note.
    HttpResponse FormPage(std::string_view note, const Ticket& ticket) const;
    HttpResponse File(const HttpMessage& request);

    std::string _supportId;
    const ServiceTexts& _texts;
    mutable std::mutex _mutex;
    std::vector<Ticket> _tickets;
    int _lastNumber = 0;

    /// The tickets kept, by player.
    Quota _kept{{.ofOne = MOST_TICKETS_OF_ONE, .inAll = MOST_TICKETS}};
};

} // namespace GameServer
