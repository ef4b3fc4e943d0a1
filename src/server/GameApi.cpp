#include "server/GameApi.h"

#include <algorithm>
#include <cctype>

#include "base/text/Encodings.h"
#include "base/text/Strings.h"
#include "base/types/JsonWriter.h"
#include "engine/crypto/Crypto.h"
#include "engine/loop/Clock.h"
#include "game/helpers/network/CustomNetworkErrorCodeHelper.h"
#include "game/net/client/Activity.h"
#include "server/Deployment.h"
#include "server/GuildActions.h"
#include "server/guilds/GuildWarAnswers.h"
#include "server/guilds/GuildWarClock.h"
#include "server/http/Responses.h"
#include "server/http/UtcText.h"
#include "server/players/Objectives.h"
#include "server/routes/AccountRoutes.h"
#include "server/routes/CampaignRoutes.h"
#include "server/routes/DeliveryRoutes.h"
#include "server/routes/DeviceRoutes.h"
#include "server/routes/EventLeaderboardRoutes.h"
#include "server/routes/EventRoutes.h"
#include "server/routes/GearRoutes.h"
#include "server/routes/GuildRoutes.h"
#include "server/routes/GuildTokenRoutes.h"
#include "server/routes/GuildWarRoutes.h"
#include "server/routes/HubRoutes.h"
#include "server/routes/MailRoutes.h"
#include "server/routes/OrderRoutes.h"
#include "server/routes/ProfileRoutes.h"
#include "server/routes/PushRegistrationRoutes.h"
#include "server/routes/PvpRoutes.h"
#include "server/routes/RewardRoutes.h"
#include "server/routes/SoldierRoutes.h"
#include "server/routes/StoreRoutes.h"
#include "server/routes/TutorialRoutes.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

constexpr const char* AUTHORIZATION = "Authorization";
constexpr const char* TIMESTAMP = "timestamp";
constexpr std::string_view ACTIVITY_PREFIX = "player/activity/";
constexpr size_t SECRET_BYTES = 32;

/// Of a token's number, and of its proof: 128 bits each.
constexpr size_t NUMBER_BYTES = 16;
constexpr size_t PROOF_DIGITS = 32;

/// How far the time that a posted request was signed at may lie from the server's, in seconds. A resend keeps the time
/// of its first sending, and the client gives up on it within seconds.
constexpr int64_t TIME_WINDOW = 5 * 60;

/// The most activities kept as recent, however many were carried out within the window.
constexpr int MOST_RECENT_REQUESTS = 100;

/// The most answers kept for the activities that devices keep. A device resends its own at its next start, before
/// anything else.
constexpr int MOST_KEPT_ANSWERS = 8;

/// The id of an activity that the device keeps, or empty. Throws a RequestError for one of another form.
std::string KeptIdOf(const Form& form)
{
    if (!form.Contains(Activity::KEPT_ID)) {
        return {};
    }
    const std::string& id = form.Text(Activity::KEPT_ID);
    const bool isHex =
        std::ranges::all_of(id, [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)); });
    if (id.size() != 32 || !isHex) {
        throw RequestError(BAD_REQUEST, "The field 'requestId' is not 32 hexadecimal digits");
    }
    return id;
}

ServerOptions WithClock(ServerOptions options)
{
    if (!options.utcNow) {
        options.utcNow = [] { return SystemClock().UtcNow(); };
    }
    return options;
}

std::string HeaderOf(const HttpMessage& request, std::string_view name)
{
    const std::string* value = FindHeader(request.headers, name);
    return value ? *value : "";
}

const RouteTable::Route& FindRoute(const OrderedMap<std::string, RouteTable::Route>& routes, std::string_view name)
{
    const RouteTable::Route* route = routes.Find(name);
    if (!route) {
        throw RequestError(HttpCodes::NOT_FOUND, "This server has no such route");
    }
    return *route;
}

/// Where the route's own path ends and its identifier begins: a path that is a route has none, and otherwise the
/// longest route that ends in a slash and begins the path takes the rest, which may hold slashes of its own.
size_t PullPathEnd(const OrderedMap<std::string, RouteTable::Route>& routes, std::string_view path)
{
    if (routes.Contains(path)) {
        return path.size();
    }
    size_t longest = 0;
    for (const auto& [route, handler] : routes) {
        if (route.ends_with('/') && path.starts_with(route)) {
            longest = std::max(longest, route.size());
        }
    }
    return longest > 0 ? longest : path.rfind('/') + 1;
}

HttpResponse Accepted(Json response, const std::string& token)
{
    // Set, since a list of members is copied: the login's answer alone is 40 KB of members.
    Json::Members wrapped;
    wrapped.Set("response", std::move(response));
    HttpResponse answer = JsonResponse(std::move(wrapped));
    answer.headers.push_back({AUTHORIZATION, token});
    return answer;
}

/// The proof that the server gave the session this number, which nobody without the session's key can work out.
std::string ProofOf(std::string_view tokenKey, std::string_view number)
{
    return Hex::Encode(Crypto::HmacSha256(tokenKey, number).substr(0, PROOF_DIGITS / 2));
}

/// A token's number that nobody has seen.
std::string NewNumber()
{
    return Hex::Encode(Crypto::RandomBytes(NUMBER_BYTES));
}

} // namespace

/// A token of the form that an older server gave, "secret.serial", has no proof, and so vouches for its session alone.
GameApi::Token GameApi::Token::Of(const HttpMessage& request)
{
    const std::vector<std::string> parts = Strings::Split(HeaderOf(request, AUTHORIZATION), '.');
    if (parts.size() != 2 && parts.size() != 3) {
        throw RequestError(HttpCodes::ACCESS_DENIED, "The token is missing or malformed");
    }
    return {parts.at(0), parts.at(1), parts.size() == 3 ? parts.at(2) : ""};
}

GameApi::Token GameApi::Token::Make(std::string secret, std::string_view tokenKey)
{
    std::string number = NewNumber();
    std::string proof = ProofOf(tokenKey, number);
    return {std::move(secret), std::move(number), std::move(proof)};
}

std::string GameApi::Token::ToText() const
{
    return fmt::format("{}.{}.{}", secret, number, proof);
}

GameApi::GameApi(ServerOptions options, const Deployment& deployment)
    : rules(options.contentFolder),
      _options(WithClock(std::move(options))),
      _offersLoginRewards(_options.offersLoginRewards),
      _signingKey(deployment.SigningKey()),
      _store(_options.profileFolder / "Server" / "players.db"),
      _guilds(_store, deployment.ChatTokenKey()),
      _platform(_store),
      _inAppOrders(_store, deployment.StorePublicKey(), deployment.AppId()),
      _freshTokens(_store)
{
    _store.Transact([&] { _guilds.Seed(rules.sampleGuilds, _options.utcNow()); }, Durability::LATER);
    AccountRoutes::Register(_routes, _store, _platform);
    CampaignRoutes::Register(_routes);
    DeviceRoutes::Register(_routes);
    EventRoutes::Register(_routes, _guilds);
    EventLeaderboardRoutes::Register(_routes, rules.events, _guilds);
    GearRoutes::Register(_routes);
    GuildRoutes::Register(_routes, _guilds);
    GuildTokenRoutes::Register(_routes, _store, _guilds);
    GuildWarRoutes::Register(_routes, _guilds, rules.guildWar.leaderboardCode);
    HubRoutes::Register(_routes, _guilds);
    MailRoutes::Register(_routes, _guilds);
    OrderRoutes::Register(_routes);
    ProfileRoutes::Register(_routes, _store, _guilds);
    PushRegistrationRoutes::Register(_routes);
    PvpRoutes::Register(_routes);
    RewardRoutes::Register(_routes);
    SoldierRoutes::Register(_routes);
    StoreRoutes::Register(_routes, _inAppOrders);
    TutorialRoutes::Register(_routes);
}

HttpResponse GameApi::Post(std::string_view path, const HttpMessage& request)
{
    CheckSignature(request);
    const Form form = Form::Decode(request.body);
    const int64_t sentAt = form.Get<int64_t>(TIMESTAMP);
    const int64_t now = _options.utcNow().ToUnixSeconds();
    if (sentAt < now - TIME_WINDOW || sentAt > now + TIME_WINDOW) {
        return CustomError(CustomNetworkErrorCodeHelper::WRONG_TIMESTAMP);
    }
    if (path == Activity::LOGIN) {
        return Login(form);
    }
    if (!path.starts_with(ACTIVITY_PREFIX)) {
        throw RequestError(HttpCodes::NOT_FOUND, "Only activities can be posted");
    }
    return RunActivity(path.substr(ACTIVITY_PREFIX.size()), request, form);
}

HttpResponse GameApi::Get(std::string_view path, const HttpMessage& request, const std::string& rootUrl)
{
    return AnswerPlayer(Token::Of(request), [&](Player& player, TokenCheck& check) {
        if (!check.isIssued) {
            throw RequestError(HttpCodes::ACCESS_DENIED, "The token is not one that this server gave");
        }
        if (path.starts_with(fmt::format("{}/", RouteHelper::VENNIC_ULR)) && path.ends_with("/url")) {
            return DeliveryRoutes::DescribePackAddress(rootUrl);
        }
        // The query belongs to the identifier: a route without one ignores it.
        const std::string_view withoutQuery = path.substr(0, path.find('?'));
        const size_t end = PullPathEnd(_routes.pulls, withoutQuery);
        const std::string_view identifier = end < withoutQuery.size() ? path.substr(end) : std::string_view();
        const Form form(HttpFields{{RouteTable::IDENTIFIER, std::string(identifier)}});
        return FindRoute(_routes.pulls, path.substr(0, end))(player, form);
    });
}

void GameApi::AddGuildSummary(Json& login, Player& player)
{
    std::optional<GuildRecord> guild = _guilds.FindOfMember(player.record.id);
    if (!guild) {
        return;
    }

    // The guild learns of the connection when it is made, not at each of the member's requests: every change of a
    // member reaches every member's chat, and with it a refresh of their guild.
    guild->members.At(player.record.id).connectedAt = player.record.connectedAt;
    GuildWarClock(rules, _guilds, player.now).Advance(*guild, player.record);
    const bool isManager = guild->members.At(player.record.id).rank >= GuildRank::OFFICER;
    login.At("player").Set("guildSummary",
                           GuildWarAnswers(rules, _guilds, player.now).OwnGuild(*guild, isManager, player.record.id));
}

void GameApi::EditPlayer(std::string_view playerId, FunctionRef<void(Player&)> edit)
{
    _store.Transact([&] {
        std::optional<PlayerRecord> record = _store.FindById(playerId);
        if (!record) {
            throw KeyNotFoundError(fmt::format("There is no player '{}'", playerId));
        }
        Player player(*record, rules, _options.utcNow());
        edit(player);
        player.ScheduleRefills();
        _store.Save(*record);
    });
}

std::string GameApi::AddPlayer(FunctionRef<void(Player&)> edit)
{
    std::string id;
    _store.Transact([&] {
        PlayerRecord record = Player::CreateRecord(Player::NextNumber(_store.GreatestId()), rules, _options.utcNow());
        Player player(record, rules, _options.utcNow());
        edit(player);
        player.ScheduleRefills();
        _store.Add(record);
        id = record.id;
    });
    return id;
}

void GameApi::EditGuilds(FunctionRef<void(GuildStore&)> edit)
{
    _store.Transact([&] { edit(_guilds); });
}

void GameApi::ActInGuilds(FunctionRef<void(GuildActions&)> act)
{
    _store.Transact([&] {
        GuildActions actions(_store, _guilds, rules, _options.utcNow());
        act(actions);
    });
}

void GameApi::CheckSignature(const HttpMessage& request) const
{
    const std::string expected = Base64::Encode(Crypto::HmacSha256(_signingKey, request.body));
    if (!Crypto::AreEqual(HeaderOf(request, "Signature"), expected)) {
        throw RequestError(HttpCodes::ACCESS_DENIED, "The signature does not fit the body");
    }
}

HttpResponse GameApi::Login(const Form& form)
{
    const std::string& guid = form.Text("guid");
    if (guid.empty()) {
        throw RequestError(BAD_REQUEST, "The field 'guid' is empty");
    }

    HttpResponse answer;
    Token token;
    _store.Transact([&] {
        const DateTime now = _options.utcNow();
        std::optional<PlayerRecord> record = _store.FindByDevice(guid);
        if (!record) {
            record = Player::CreateRecord(Player::NextNumber(_store.GreatestId()), rules, now);
        }
        record->lastActivity = {.tokenKey = Hex::Encode(Crypto::RandomBytes(SECRET_BYTES))};

        Player player(*record, rules, now);
        token = Token::Make(Hex::Encode(Crypto::RandomBytes(SECRET_BYTES)), record->lastActivity.tokenKey);
        Json login = AccountRoutes(player, form).Login(_offersLoginRewards, _guilds);
        AddGuildSummary(login, player);
        answer = Accepted(std::move(login), token.ToText());
        _store.BeginSession(*record, guid, token.secret);
        // Only the session's beginner reads of its first token.
        _freshTokens.Keep(record->id, token.number, FreshTokens::LastCarriedOut(record->lastActivity));
    });
    return answer;
}

HttpResponse GameApi::RunActivity(std::string_view name, const HttpMessage& request, const Form& form)
{
    const Token token = Token::Of(request);
    const std::string requestHash = Hex::Encode(Crypto::Sha256(fmt::format("{}?{}", name, request.body)));
    const std::string tokenHash = Hex::Encode(Crypto::Sha256(token.number));
    const int64_t sentAt = form.Get<int64_t>(TIMESTAMP);
    const std::string keptId = KeptIdOf(form);
    return AnswerPlayer(token, [&](Player& player, TokenCheck& check) {
        // A kept activity comes again, signed anew, whenever the device has not seen its answer.
        OrderedMap<std::string, std::string>& kept = player.record.keptAnswers;
        if (!keptId.empty() && kept.Contains(keptId)) {
            return Json::Parse(kept.At(keptId));
        }
        // Without a fresh token, the same signed body again is a resend or a copy, and is never carried out twice. Only
        // the last one carried out, under the token that it came with, is answered as done.
        LastActivity& last = player.record.lastActivity;
        if (!check.isFresh) {
            if (requestHash == last.requestHash && Crypto::AreEqual(tokenHash, last.tokenHash)) {
                return Json::Parse(last.answer);
            }
            Require(!last.recentRequests.Contains(requestHash) && sentAt > last.forgottenSentAt, RuleCode::ALREADY_DONE,
                    "The request has been carried out already");
            if (!check.isIssued) {
                throw RequestError(HttpCodes::ACCESS_DENIED, "The token is not one that this server gave");
            }
        }

        const Json response = CarryOut(FindRoute(_routes.activities, name), player, form);
        check.carriedOut = true;
        last.requestHash = requestHash;
        last.tokenHash = tokenHash;
        last.answer = response.ToText();
        KeepRecent(last, requestHash, sentAt);
        if (!keptId.empty()) {
            while (kept.Size() >= MOST_KEPT_ANSWERS) {
                kept.Remove(kept.Keys().front());
            }
            kept.Set(keptId, last.answer);
        }
        return response;
    });
}

void GameApi::KeepRecent(LastActivity& last, const std::string& key, int64_t sentAt) const
{
    const int64_t oldest = _options.utcNow().ToUnixSeconds() - TIME_WINDOW;
    for (const std::string& kept : last.recentRequests.Keys()) {
        if (last.recentRequests.At(kept) < oldest) {
            last.recentRequests.Remove(kept);
        }
    }
    while (last.recentRequests.Size() >= MOST_RECENT_REQUESTS) {
        const std::string forgotten = last.recentRequests.Keys().front();
        last.forgottenSentAt = std::max(last.forgottenSentAt, last.recentRequests.At(forgotten));
        last.recentRequests.Remove(forgotten);
    }
    last.recentRequests.Set(key, sentAt);
}

/// Adds what the answers to all activities have in common.
Json GameApi::CarryOut(const RouteTable::Route& route, Player& player, const Form& form) const
{
    const Objectives objectives(player);
    const std::vector<uint32_t> claimableBefore = objectives.ClaimableIds();
    Json response = route(player, form);

    player.ScheduleRefills();
    response.Set("itemIdToRefillDate", ToUtcTexts(player.record.itemIdToNextRefill));
    if (const std::vector<uint32_t> claimable = objectives.ClaimableIds(); claimable != claimableBefore) {
        response.Set("completedObjectiveIds", JsonWriter().Write(claimable));
    }
    return response;
}

HttpResponse GameApi::AnswerPlayer(const Token& token, FunctionRef<Json(Player&, TokenCheck&)> answer)
{
    Json response;
    // The next token is drawn, and proven, outside the transaction, for which every other request waits.
    Token next = {.secret = token.secret, .number = NewNumber()};
    std::string playerId;
    std::string tokenKey;
    TokenCheck check;
    try {
        _store.Transact([&] {
            std::optional<PlayerRecord> record = _store.FindBySession(token.secret);
            if (!record) {
                throw RequestError(HttpCodes::ACCESS_DENIED, "The token is not that of a session");
            }
            playerId = record->id;
            tokenKey = record->lastActivity.tokenKey;
            check.isIssued = !tokenKey.empty() && Crypto::AreEqual(token.proof, ProofOf(tokenKey, token.number));
            check.lastCarriedOut = FreshTokens::LastCarriedOut(record->lastActivity);
            check.isFresh = check.isIssued && _freshTokens.IsFresh(playerId, token.number, check.lastCarriedOut);
            Player player(*record, rules, _options.utcNow());
            response = answer(player, check);
            _store.Save(*record);
            if (check.carriedOut) {
                _freshTokens.Keep(playerId, next.number, FreshTokens::LastCarriedOut(record->lastActivity));
            }
        });
    } catch (const RuleError& refusal) {
        PassFreshness(playerId, token, next, check);
        // The client takes the token of any answer that carries one.
        next.proof = ProofOf(tokenKey, next.number);
        HttpResponse refused = SoftException(static_cast<int>(refusal.code), refusal.what());
        refused.headers.push_back({AUTHORIZATION, next.ToText()});
        return refused;
    }
    PassFreshness(playerId, token, next, check);
    next.proof = ProofOf(tokenKey, next.number);
    return Accepted(std::move(response), next.ToText());
}

void GameApi::PassFreshness(const std::string& playerId, const Token& token, const Token& next, const TokenCheck& check)
{
    if (check.isFresh && !check.carriedOut) {
        _store.Transact([&] { _freshTokens.Pass(playerId, token.number, next.number, check.lastCarriedOut); },
                        Durability::LATER);
    }
}

} // namespace GameServer
