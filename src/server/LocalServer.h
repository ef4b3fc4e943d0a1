#pragma once

#include "base/object/FunctionRef.h"
#include "server/Deployment.h"
#include "server/ServerOptions.h"
#include "server/http/Faults.h"
#include "server/http/HttpListener.h"
#include "server/http/RequestTally.h"
#include "server/platform/PlatformAccounts.h"
#include "server/platform/StoreOrders.h"
#include "server/routes/AttributionRoutes.h"
#include "server/routes/CollectorRoutes.h"
#include "server/routes/DeliveryRoutes.h"
#include "server/routes/MeridianRoutes.h"
#include "server/routes/ModerationRoutes.h"
#include "server/routes/PlatformRoutes.h"
#include "server/routes/PlatformStoreRoutes.h"
#include "server/routes/ProfileServiceRoutes.h"
#include "server/routes/PushRoutes.h"
#include "server/routes/SupportRoutes.h"

#include <atomic>

namespace GameServer {

class GameApi;
class GuildActions;
class GuildStore;
class Player;
class Rules;

/// The least game server that the game can be played against. It serves this machine only, from its creation to its
/// destruction. Its threads touch nothing of the game's.
class LocalServer
{
public:
    /// The ports that it is served on, open before it is made: whoever connects meanwhile is kept waiting.
    struct Listeners
    {
        /// The game's, opened already, and the chat's at the port of the last start, which the deployment keeps.
        /// Throws when the port cannot be had.
        static Listeners Open(HttpListener game, Deployment& deployment);

        HttpListener game;
        HttpListener chat;
    };

    /// Throws when the content, the profile or the port cannot be had.
    explicit LocalServer(const ServerOptions& options);

    /// As above, on the game's port opened already.
    LocalServer(const ServerOptions& options, HttpListener game);

    /// As above, on ports opened already. Any thread may make it, once the game's build switches are made: reading
    /// the rules reads them.
    LocalServer(const ServerOptions& options, const Deployment& deployment, Listeners listeners);
    ~LocalServer();

    /// "http://127.0.0.1:4711/"
    const std::string& Url() const { return _listener.Url(); }

    /// "https://127.0.0.1:4712/", that of the maker's chat and profile services, which prove themselves with the
    /// deployment's certificate.
    const std::string& ChatUrl() const { return _chatListener.Url(); }

    const Rules& GetRules() const;

    /// Reads or changes a player between two requests. A client learns of a change at its next login.
    void EditPlayer(std::string_view playerId, FunctionRef<void(Player&)> edit);

    /// A new player, whom no device logs in as yet, changed by `edit`. Gives their id.
    std::string AddPlayer(FunctionRef<void(Player&)> edit);

    /// Links the account of the platform's game service to the player, as a sign-in on their device once did.
    void LinkPlatformAccount(std::string_view service, std::string_view account, std::string_view playerId);

    /// The player that the account is linked to, or nothing.
    std::optional<std::string> LinkedPlayer(std::string_view service, std::string_view account);

    /// Every installation signs in to the platform's game service as this account from now on.
    void SignPlatformInAs(std::string_view account);

    /// The percent of each achievement of the platform's account.
    std::vector<PlatformAccounts::Achievement> PlatformAchievements(std::string_view account);

    /// Reads or changes the guilds between two requests.
    void EditGuilds(FunctionRef<void(GuildStore&)> edit);

    /// Has the guilds' members act between two requests. Their guild's chat shows it at its next poll.
    void ActInGuilds(FunctionRef<void(GuildActions&)> act);

    /// A play that meets the calendar of rewards turns them on before its player's first login of a day.
    void OfferLoginRewards();

    /// The push service's stand-in, which the script words drive.
    PushRoutes& Push() { return _push; }

    /// The platform's game service's stand-in, which the script words make refuse.
    PlatformRoutes& Platform() { return _platform; }

    /// The platform store's stand-in, which the script words make fail.
    PlatformStoreRoutes& PlatformStore() { return _platformStore; }

    /// The attribution service's stand-in, whose records the script words read.
    const AttributionRoutes& Attribution() const { return _attribution; }

    /// The support-ticket service's stand-in, whose tickets the script words read.
    const SupportRoutes& Support() const { return _support; }

    /// The online services' collector of tracked events, whose events the script words read.
    const CollectorRoutes& Collector() const { return _collector; }

    /// The maker's profile service's stand-in, whose devices tests read.
    const ProfileServiceRoutes& ProfileService() const { return _profileService; }

    /// Answers a request on the caller's thread, as the listener of its address would: the fuzz target's way in.
    HttpResponse Serve(const HttpMessage& request);

    Faults faults;
    RequestTally tally;

private:
    /// The game's port is had before the profile is read, so that a server that cannot listen leaves a new profile
    /// unmade. The installation's deployment is read once, for all that the server makes.
    LocalServer(const ServerOptions& options, Deployment deployment, HttpListener game);

    /// Polls are held on threads of their own, and the stand-ins are served apart from the game's server.
    static HttpLane LaneOf(const HttpMessage& request);

    /// `isSecure` on the listener of the maker's services, which serves nothing else. A poll waits among the polls
    /// that the listener of the request holds.
    HttpResponse Serve(const HttpMessage& request, bool isSecure, HeldPolls& heldPolls);
    HttpResponse Answer(const HttpMessage& request, bool isSecure, HeldPolls& heldPolls);
    HttpResponse Route(const HttpMessage& request, HeldPolls& heldPolls);

    /// A fault has ended it: it hangs up on every request, as if its process had died.
    std::atomic<bool> _isDead = false;
    std::unique_ptr<GameApi> _api;
    DeliveryRoutes _delivery;
    ModerationRoutes _moderation;
    MeridianRoutes _meridian;
    PushRoutes _push;
    AttributionRoutes _attribution;
    PlatformRoutes _platform;
    StoreOrders _storeOrders;
    PlatformStoreRoutes _platformStore;
    SupportRoutes _support;
    CollectorRoutes _collector;
    ProfileServiceRoutes _profileService;

    /// Last, so that their threads end before what they use. The maker's chat and profile services are served over
    /// TLS, as hosted ones are.
    HttpListener _listener;
    HttpListener _chatListener;
};

} // namespace GameServer
