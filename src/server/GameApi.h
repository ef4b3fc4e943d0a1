#pragma once

#include "server/FreshTokens.h"
#include "server/ServerOptions.h"
#include "server/guilds/GuildStore.h"
#include "server/platform/InAppOrders.h"
#include "server/platform/PlatformAccounts.h"
#include "server/players/PlayerStore.h"
#include "server/routes/Routes.h"

#include <atomic>

namespace GameServer {

class Deployment;
class GuildActions;

/// The game server's protocol: checks who sent a request, and runs its route in one transaction on their record. Any
/// thread may ask. Paths are those beneath "/api/". Throws a RequestError for a request that it cannot take.
class GameApi
{
public:
    /// The deployment gives the keys of the installation's players and guilds.
    GameApi(ServerOptions options, const Deployment& deployment);

    HttpResponse Post(std::string_view path, const HttpMessage& request);

    /// `rootUrl` is the server's own address.
    HttpResponse Get(std::string_view path, const HttpMessage& request, const std::string& rootUrl);

    void EditPlayer(std::string_view playerId, FunctionRef<void(Player&)> edit);
    std::string AddPlayer(FunctionRef<void(Player&)> edit);
    void EditGuilds(FunctionRef<void(GuildStore&)> edit);
    void ActInGuilds(FunctionRef<void(GuildActions&)> act);

    // For the services that share the players' file.
    PlayerStore& Players() { return _store; }
    GuildStore& Guilds() { return _guilds; }
    PlatformAccounts& Platform() { return _platform; }
    DateTime Now() const { return _options.utcNow(); }

    /// From the next login on, a new day brings its daily and lifetime rewards to claim, whatever the options said.
    void OfferLoginRewards() { _offersLoginRewards = true; }

    const Rules rules;

private:
    /// "secret.number.proof"
    struct Token
    {
        static Token Of(const HttpMessage& request);

        /// A new token of the session, whose number nobody has seen.
        static Token Make(std::string secret, std::string_view tokenKey);

        std::string ToText() const;

        std::string secret;

        /// Random, hexadecimal, and new with every answer.
        std::string number;

        /// Hexadecimal: the number's proof under the session's key. Empty in a token of another form.
        std::string proof;
    };

    /// What a request's token vouches for, once its session is found.
    struct TokenCheck
    {
        /// The server gave the session this token.
        bool isIssued = false;

        /// It is the session's fresh token (FreshTokens): its sender has read the last answer, and nobody else has.
        bool isFresh = false;

        /// The request carried out an activity.
        bool carriedOut = false;

        /// The player's last activity carried out as the request came (FreshTokens::LastCarriedOut).
        std::string lastCarriedOut;
    };

    void CheckSignature(const HttpMessage& request) const;
    HttpResponse Login(const Form& form);

    /// The player's guild, with its war, takes the place of the login's empty summary, so that a member who logs in
    /// again finds their guild at once, and its chat at the guild hub's answer.
    void AddGuildSummary(Json& login, Player& player);
    HttpResponse RunActivity(std::string_view name, const HttpMessage& request, const Form& form);

    /// Notes the activity as carried out, and forgets those that left the window or that are too many.
    void KeepRecent(LastActivity& last, const std::string& key, int64_t sentAt) const;
    Json CarryOut(const RouteTable::Route& route, Player& player, const Form& form) const;

    /// Runs `answer` on the token's player, and saves what it changed unless it throws. Each answer, a soft exception
    /// too, gives a new token, which is fresh when the request's token was, or when the request carried out what only
    /// its sender will read of. A request that is carried out makes it fresh in its own transaction, with its token's
    /// freshness taken, so that of two copies of a request that come at once the second finds the first carried out
    /// and its token fresh no longer, whichever token each comes with. A request that fails, or is refused without an
    /// answer, gives no token and leaves its own as it was.
    HttpResponse AnswerPlayer(const Token& token, FunctionRef<Json(Player&, TokenCheck&)> answer);

    /// Any other answer under the fresh token passes its freshness on to the answer's token after the request's
    /// transaction, which a refusal undoes: in a transaction of its own that waits for no disk, as a pull that changes
    /// nothing should not, and only if a request that came meanwhile has not taken it.
    void PassFreshness(const std::string& playerId, const Token& token, const Token& next, const TokenCheck& check);

    const ServerOptions _options;
    std::atomic<bool> _offersLoginRewards;
    const std::string _signingKey;
    RouteTable _routes;
    PlayerStore _store;
    GuildStore _guilds;
    PlatformAccounts _platform;
    InAppOrders _inAppOrders;
    FreshTokens _freshTokens;
};

} // namespace GameServer
