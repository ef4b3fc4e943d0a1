/*
 * Answers the HTTP requests of the game and of the services around it through two listeners, one
 * for the game and one over TLS for the chat and the profile service. A request passes through
 * Serve, which applies planned faults, then Answer, which turns exceptions into error responses,
 * then Route, which picks the handler by the start of the path. Construction opens the ports,
 * builds the API and its routes, and starts listening last. The remaining methods let a host reach
 * the players, platform accounts and guilds behind the API without a request.
 */
#include "server/LocalServer.h"

#include "base/log/Console.h"
#include "base/text/Encodings.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "engine/bundles/PackedContent.h"
#include "engine/web/Url.h"
#include "server/Deployment.h"
#include "server/GameApi.h"
#include "server/http/Responses.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

// Cut off before a path goes to GameApi, so "/api/example" arrives there as "example".
constexpr std::string_view API_PREFIX = "/api/";

/// A request as the log names it. It is escaped, so that a path cannot forge lines. The push service's query holds
/// the installation's token, the support page's the player's ids and the profile service's an access token, which are
/// left out.
std::string Describe(const HttpMessage& request)
{
    const bool isSecret = request.url.starts_with(PushRoutes::PREFIX) ||
                          request.url.starts_with(SupportRoutes::PREFIX) ||
                          request.url.starts_with(ProfileServiceRoutes::PREFIX);
    // Without a "?" find gives npos, and substr then keeps the whole address.
    const std::string url = isSecret ? request.url.substr(0, request.url.find('?')) : request.url;
    // The encoding escapes slashes too, which are put back to keep the path readable. A line break
    // stays escaped as "%0A".
    return EnumName(request.method) + " " + Strings::Replace(PercentEncoding::Encode(url), "%2F", "/");
}

/// The prefix of the outside party that this server stands in for at this address, or nothing for the game's own
/// server. A fault meant for the game leaves the other parties alone.
std::string_view OutsideParty(std::string_view url)
{
    // The chat, the moderation and the profile service are not in this list, so they count as the
    // game's own server here.
    for (const std::string_view prefix :
         {PushRoutes::PREFIX, AttributionRoutes::PREFIX, PlatformRoutes::PREFIX, PlatformStoreRoutes::PREFIX,
          SupportRoutes::PREFIX, CollectorRoutes::PREFIX}) {
        if (url.starts_with(prefix)) {
            return prefix;
        }
    }
    return {};
}

/// The maker's own services, which are served over TLS alone.
bool IsMakersService(std::string_view url)
{
    // The chat has a single address and is compared whole, while the profile service has many
    // paths below its prefix.
    return url == MeridianRoutes::PATH || url.starts_with(ProfileServiceRoutes::PREFIX);
}

/// 4712 for "https://127.0.0.1:4712/".
int PortOf(std::string_view url)
{
    const std::string authority = Url::Parse(url).authority.value_or("");
    return Numbers::Parse<int>(std::string_view(authority).substr(authority.rfind(':') + 1));
}

/// At the port of the last start, unless another program has taken it since.
HttpListener ListenForChat(const Deployment& deployment)
{
    // A port of 0 means that none has been kept yet, which leads straight to the last line.
    if (deployment.ChatPort() > 0) {
        try {
            return HttpListener(deployment.ChatPort(), deployment.ChatCertificate());
        } catch (const InvalidOperationError&) {
            Console::Warning(fmt::format("The chat's port {} is taken, so it moves", deployment.ChatPort()));
        }
    }
    // Port 0 lets the system choose a free one, which is known only once the listener is open.
    return HttpListener(0, deployment.ChatCertificate());
}

} // namespace

LocalServer::Listeners LocalServer::Listeners::Open(HttpListener game, Deployment& deployment)
{
    Listeners listeners{.game = std::move(game), .chat = ListenForChat(deployment)};
    // Written back after listening, as the port may have been chosen or moved just now. The next
    // start then tries this one first.
    deployment.KeepChatPort(PortOf(listeners.chat.Url()));
    return listeners;
}

// The constructors run as a chain, each opening one thing that the next needs: the game's
// listener, the deployment, the chat's listener, and last the members. A game port that cannot be
// opened therefore stops the start before the deployment is read.
LocalServer::LocalServer(const ServerOptions& options) : LocalServer(options, HttpListener(options.port)) {}

LocalServer::LocalServer(const ServerOptions& options, HttpListener game)
    : LocalServer(options, Deployment(options.profileFolder), std::move(game))
{
}

// Open records the chat's port in this constructor's own deployment, which the last constructor
// then reads by reference. The parameter lives until that one has finished.
LocalServer::LocalServer(const ServerOptions& options, Deployment deployment, HttpListener game)
    : LocalServer(options, deployment, Listeners::Open(std::move(game), deployment))
{
}

// Members are initialised in the order of their declaration, not of this list. _api has to be
// declared ahead of the routes that reach through it, and _storeOrders ahead of _platformStore.
LocalServer::LocalServer(const ServerOptions& options, const Deployment& deployment, Listeners listeners)
    : _api(std::make_unique<GameApi>(options, deployment)),
      _delivery(PackedContent(options.contentFolder).packFolder),
      _moderation(deployment.SpaceId(), _api->rules.forbiddenWords),
      _meridian(
          _api->Players(), _api->Guilds(), _api->rules, [this] { return _api->Now(); }, options.chatPollHold),
      _platform(_api->Players(), _api->Platform(), _api->rules),
      _storeOrders(_api->Players()),
      _platformStore(_api->Players(), _storeOrders, _api->rules.store, _api->rules.serviceTexts,
                     {.signingKey = deployment.StoreSigningKey(), .appId = deployment.AppId()},
                     [this] { return _api->Now(); }),
      _support(deployment.SupportId(), _api->rules.serviceTexts),
      _collector(_api->Players()),
      _profileService(_api->Players(), deployment.ProductId(), [this] { return _api->Now(); }),
      _listener(std::move(listeners.game)),
      _chatListener(std::move(listeners.chat))
{
    // "https://127.0.0.1:4712/" serves the chat at "127.0.0.1:4712/meridian".
    const std::string& chatUrl = _chatListener.Url();
    const std::string cluster = chatUrl.substr(chatUrl.find("//") + 2) + std::string(MeridianRoutes::PATH.substr(1));
    _api->Guilds().Chat().SetCluster(cluster);
    // Listening starts last, because a request may come in at once and needs the members and the
    // chat's cluster in place. The flag tells Answer which listener a request came through.
    _listener.Start([this](const HttpMessage& request, HeldPolls& polls) { return Serve(request, false, polls); },
                    &LaneOf);
    _chatListener.Start([this](const HttpMessage& request, HeldPolls& polls) { return Serve(request, true, polls); },
                        &LaneOf);
}

/// The listener waits for the requests under way, of which the chat's polls would wait for a change, and the push
/// service's held polls for a message.
LocalServer::~LocalServer()
{
    // Both calls belong in the destructor's body, which runs before the members are destroyed: the
    // held polls are let go before the listeners begin to wait for them.
    _meridian.Stop();
    _push.Release();
}

const Rules& LocalServer::GetRules() const
{
    return _api->rules;
}

void LocalServer::EditPlayer(std::string_view playerId, FunctionRef<void(Player&)> edit)
{
    _api->EditPlayer(playerId, edit);
}

std::string LocalServer::AddPlayer(FunctionRef<void(Player&)> edit)
{
    return _api->AddPlayer(edit);
}

void LocalServer::LinkPlatformAccount(std::string_view service, std::string_view account, std::string_view playerId)
{
    // The platform accounts are reached inside the players' transaction, here and in the three
    // methods that follow, so that this access keeps in step with the requests' own.
    _api->Players().Transact([&] { _api->Platform().Link(service, account, playerId); });
}

std::optional<std::string> LocalServer::LinkedPlayer(std::string_view service, std::string_view account)
{
    std::optional<std::string> player;
    // The answer leaves the transaction through a local variable that the function fills in.
    _api->Players().Transact([&] { player = _api->Platform().LinkedPlayer(service, account); });
    return player;
}

void LocalServer::SignPlatformInAs(std::string_view account)
{
    _api->Players().Transact([&] { _api->Platform().SetEveryAccount(account); });
}

std::vector<PlatformAccounts::Achievement> LocalServer::PlatformAchievements(std::string_view account)
{
    std::vector<PlatformAccounts::Achievement> achievements;
    _api->Players().Transact([&] { achievements = _api->Platform().Achievements(account); });
    return achievements;
}

void LocalServer::EditGuilds(FunctionRef<void(GuildStore&)> edit)
{
    _api->EditGuilds(edit);
}

void LocalServer::ActInGuilds(FunctionRef<void(GuildActions&)> act)
{
    _api->ActInGuilds(act);
}

void LocalServer::OfferLoginRewards()
{
    _api->OfferLoginRewards();
}

HttpLane LocalServer::LaneOf(const HttpMessage& request)
{
    // Polls are picked out first, whatever their path, since they may be held open for long. What
    // remains is sorted by its prefix alone.
    if (PushRoutes::IsPoll(request) || MeridianRoutes::IsPoll(request)) {
        return HttpLane::LONG_POLL;
    }
    return request.url.starts_with(API_PREFIX) ? HttpLane::GAME : HttpLane::SERVICE;
}

HttpResponse LocalServer::Serve(const HttpMessage& request)
{
    // A request handed in directly has no listener, so the one that serves its address is chosen.
    // The check for TLS in Answer therefore passes for it.
    const bool isSecure = IsMakersService(request.url);
    return Serve(request, isSecure, (isSecure ? _chatListener : _listener).Polls());
}

HttpResponse LocalServer::Serve(const HttpMessage& request, bool isSecure, HeldPolls& heldPolls)
{
    const bool isChat = request.url == MeridianRoutes::PATH;
    // All chat requests share one address, so they are told apart by a path derived from the
    // request. The tally and the faults both go by it.
    const std::string& path = isChat ? MeridianRoutes::FaultPath(request) : request.url;
    // A server that has ended gives no answer, and such requests are neither tallied nor allowed
    // to use up a fault.
    if (_isDead) {
        return {.outcome = HttpOutcome::NO_ANSWER};
    }
    tally.Note(path);
    const std::optional<Fault> fault = faults.Take(path, OutsideParty(request.url));
    if (!fault) {
        return Answer(request, isSecure, heldPolls);
    }
    // The request takes full effect, but its answer is dropped for the fault's. This is how a play
    // shows an answer lost after the server has done its work.
    if (fault->isCarriedOut) {
        Answer(request, isSecure, heldPolls);
    }
    // Once set, the flag stays set. The request that ends the server still gets the fault's
    // response, and those after it get none.
    _isDead = _isDead || fault->endsServer;
    return fault->response;
}

HttpResponse LocalServer::Answer(const HttpMessage& request, bool isSecure, HeldPolls& heldPolls)
{
    try {
        // Refuses both mismatches with the same status: a maker's service asked for on the game's
        // listener, and anything else asked for on the chat's.
        if (IsMakersService(request.url) != isSecure) {
            throw RequestError(HttpCodes::NOT_FOUND, isSecure ? "Only the maker's services are served over TLS"
                                                              : "The maker's services are served over TLS alone");
        }
        return Route(request, heldPolls);
    } catch (const RequestError& refusal) {
        Console::Warning(fmt::format("The server refused {}: {}", Describe(request), refusal.what()));
        return ErrorResponse(refusal.status, refusal.what());
    } catch (const std::exception& exception) {
        // Whatever else was thrown reaches the client as a general failure, and its details go to
        // the log alone. A RequestError, by contrast, carries a status and text meant for the
        // client.
        Console::Exception(exception, "the server's answer to " + Describe(request));
        return ErrorResponse(INTERNAL_ERROR, "The server has failed");
    }
}

HttpResponse LocalServer::Route(const HttpMessage& request, HeldPolls& heldPolls)
{
    // Only the game's pulls read a query, such as a leaderboard's group: everything else answers the path alone.
    if (request.method == HttpMethod::GET && request.url.starts_with(API_PREFIX)) {
        return _api->Get(request.url.substr(API_PREFIX.size()), request, Url());
    }
    // From here to the profile service, the handlers are given the request with its query.
    if (request.url.starts_with(PushRoutes::PREFIX)) {
        return _push.Serve(request, heldPolls);
    }
    if (request.url.starts_with(AttributionRoutes::PREFIX)) {
        return _attribution.Post(request);
    }
    if (request.url.starts_with(PlatformRoutes::PREFIX)) {
        return _platform.Serve(request, Url());
    }
    if (request.url.starts_with(PlatformStoreRoutes::PREFIX)) {
        return _platformStore.Serve(request);
    }
    if (request.url.starts_with(SupportRoutes::PREFIX)) {
        return _support.Serve(request);
    }
    if (request.url.starts_with(CollectorRoutes::PREFIX)) {
        return _collector.Post(request);
    }
    if (request.url.starts_with(ProfileServiceRoutes::PREFIX)) {
        return _profileService.Serve(request);
    }
    // The request is const, so a copy loses its query: "/api/example?a=1" becomes "/api/example".
    // The routes below see only this copy, and the chat's address can be compared whole.
    HttpMessage plain = request;
    plain.url = request.url.substr(0, request.url.find('?'));
    if (plain.url.starts_with(ModerationRoutes::PREFIX)) {
        return _moderation.Post(plain);
    }
    if (plain.url == MeridianRoutes::PATH) {
        return _meridian.Post(plain, heldPolls);
    }
    // The content delivery takes whatever no route above has claimed, so a new service has to be
    // tested before this line or its requests end up here.
    if (!plain.url.starts_with(API_PREFIX)) {
        return _delivery.Get(plain.url, Url());
    }
    // Only paths under the API's prefix come this far, with any method but GET, which was answered
    // at the top.
    return _api->Post(plain.url.substr(API_PREFIX.size()), plain);
}

} // namespace GameServer
