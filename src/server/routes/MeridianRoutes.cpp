/*
 * Answers the guild chat service's forms, choosing the work by the form's action. Apart from the
 * list of clusters, which checks the token alone, an accepted action resolves its token and
 * session to a member and a guild inside a store transaction before it reads or writes. Reads go
 * through Hold, which repeats the transaction until there is something to give or the time is up.
 * Refusals are thrown as ServiceError and turned into error records in Post. The last document
 * revision given to each member is remembered between requests, under a mutex of its own.
 */
#include "server/routes/MeridianRoutes.h"

#include "base/containers/Lists.h"
#include "base/text/Encodings.h"
#include "base/text/Strings.h"
#include "base/text/Utf8.h"
#include "game/data/guild/GuildChatSenders.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "server/Refusals.h"
#include "server/Rules.h"
#include "server/guilds/GuildChat.h"
#include "server/guilds/GuildStore.h"
#include "server/http/Form.h"
#include "server/http/Responses.h"
#include "server/players/PlayerStore.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

constexpr std::string_view PRODUCT_ID = "780";
constexpr const char* ACCESS_TOKEN = "qorvmobi_access_token";
constexpr const char* ACTION = "action";
constexpr const char* SESSION = "game_session_id";
constexpr const char* BUCKET = "bucket";
constexpr const char* START = "start";
constexpr const char* END = "end";
constexpr const char* DATA = "data";

/// What a first poll of a log gives: the page that the client would otherwise fetch as history.
constexpr int LATEST_PAGE = 30;

/// The most entries of one answer.
constexpr int MOST_ENTRIES = 50;

// The type decides how Read serves a bucket, as one document or as a log of entries, and the
// rights decide whether Write accepts it.
struct BucketRights
{
    std::string_view id;
    std::string_view rights;
    std::string_view type;
};

/// What a member may do in each bucket of their guild's session.
constexpr BucketRights BUCKETS[] = {
    {GuildChat::OBJECT_BUCKET, "r", "object"},
    {GuildChat::CHAT_BUCKET, "rw", "log"},
    {GuildChat::LOG_BUCKET, "r", "log"},
    {GuildChat::TRADE_BUCKET, "r", "log"},
};

/// A refusal, answered as the service's own error record.
class ServiceError : public Error
{
public:
    // The reason goes to the base class and comes back through what(); the code is kept beside it
    // for the answer.
    ServiceError(std::string errorCode, const std::string& reason) : Error(reason), code(std::move(errorCode)) {}

    std::string code;
};

// The default status is OK, so the client learns of the refusal from the body. Only ListClusters
// passes another status.
HttpResponse ErrorAnswer(const ServiceError& error, int status = HttpCodes::OK)
{
    return JsonResponse(Json::Members{{"error", error.code}, {"reason", error.what()}}, status);
}

const BucketRights& FindBucket(const std::string& id)
{
    for (const BucketRights& bucket : BUCKETS) {
        if (bucket.id == id) {
            return bucket;
        }
    }
    throw ServiceError("unknown_bucket", "The session has no such bucket");
}

// The returned text belongs to the form and must not be used after it.
const std::string& RequireField(const Form& form, const char* name)
{
    if (!form.Contains(name)) {
        throw ServiceError("bad_request", fmt::format("The field '{}' is missing", name));
    }
    return form.Text(name);
}

int RequireNumber(const Form& form, const char* name)
{
    // Called for its check alone, so that a missing field and a malformed number are refused with
    // different reasons.
    RequireField(form, name);
    try {
        return form.Get<int>(name);
    } catch (const RequestError&) {
        // Turned into a ServiceError because Post catches no other kind; a RequestError would pass
        // through it instead of becoming an error record.
        throw ServiceError("bad_request", fmt::format("The field '{}' is not a number", name));
    }
}

/// A message as the client writes it: "from", "fromName" and "message", all texts.
struct WrittenEntry
{
    std::string from;
    std::string message;
};

// Takes only the sender and the text. A "fromName" sent along is ignored, since Write fills in the
// name itself.
WrittenEntry ReadWrittenEntry(const std::string& data)
{
    try {
        const Json entry = Json::Parse(data);
        const Json* from = entry.IsObject() ? entry.Find("from") : nullptr;
        const Json* message = entry.IsObject() ? entry.Find("message") : nullptr;
        if (from && from->IsText() && message && message->IsText()) {
            return {from->AsText(), message->AsText()};
        }
    } catch (const FormatError&) {
        // Refused below, like any entry without its sender and text.
    }
    throw ServiceError("bad_data", "An entry needs a sender and a text");
}

} // namespace

// Who is asking, as Authorize found them. The guild is a copy from that moment, so a caller must
// not be kept from one try of a poll to the next.
struct MeridianRoutes::Caller
{
    std::string playerId;
    std::string sessionId;
    GuildRecord guild;
};

MeridianRoutes::MeridianRoutes(PlayerStore& store, GuildStore& guilds, const Rules& rules,
                               std::function<DateTime()> utcNow, std::chrono::milliseconds pollHold)
    : _store(store),
      _guilds(guilds),
      _chats(guilds.Chat().Store()),
      _rules(rules),
      _utcNow(std::move(utcNow)),
      _pollHold(pollHold)
{
}

HttpResponse MeridianRoutes::Post(const HttpMessage& request, HeldPolls& heldPolls)
{
    if (request.method != HttpMethod::POST || request.url != PATH) {
        // Thrown outside the try block, like a failure to decode the form, so both leave this
        // method as RequestError rather than as the service's own error record.
        throw RequestError(HttpCodes::NOT_FOUND, "The chat service takes forms at its cluster's address only");
    }
    const Form form = Form::Decode(request.body);
    try {
        const std::string& action = RequireField(form, ACTION);
        // Handled apart from Answer because its refusals carry their own status, which the shared
        // catch below would not give them.
        if (action == "clusters") {
            return ListClusters(form);
        }
        return JsonResponse(Answer(action, form, heldPolls));
    } catch (const ServiceError& error) {
        return ErrorAnswer(error);
    }
}

// Names a request by its action and bucket, so that requests to the one address can be told apart.
// A form with action "get" and bucket "b" gives the service's path followed by "/get/b"; a field
// that is absent adds nothing.
std::string MeridianRoutes::FaultPath(const HttpMessage& request)
{
    std::string path(PATH);
    // A form that cannot be read is refused by the route, and matches the service's own address alone.
    try {
        const Form form = Form::Decode(request.body);
        for (const char* field : {ACTION, BUCKET}) {
            if (form.Contains(field)) {
                path += "/" + form.Text(field);
            }
        }
    } catch (const RequestError&) {
        return std::string(PATH);
    }
    return path;
}

// True for every "get", including those that Read then answers at once.
bool MeridianRoutes::IsPoll(const HttpMessage& request)
{
    if (request.url.substr(0, request.url.find('?')) != PATH) {
        return false;
    }
    // A form that cannot be read is refused at once by the route.
    try {
        const Form form = Form::Decode(request.body);
        return form.Contains(ACTION) && form.Text(ACTION) == "get";
    } catch (const RequestError&) {
        return false;
    }
}

// Hold asks whether the chats are stopped on each round, and then makes its last try, so a waiting
// poll ends with an answer.
void MeridianRoutes::Stop()
{
    _chats.Stop();
}

/// A refusal here is a status of its own: the client tells a failed exchange only by that.
HttpResponse MeridianRoutes::ListClusters(const Form& form)
{
    std::optional<ChatGrant> grant;
    // Only the lookup needs the transaction; the grant is copied out and the answer is built after
    // it.
    _store.Transact([&] { grant = _chats.FindGrant(form.Contains(ACCESS_TOKEN) ? form.Text(ACCESS_TOKEN) : ""); });
    if (!grant) {
        return ErrorAnswer({"unauthorized", "The access token opens nothing"}, HttpCodes::ACCESS_DENIED);
    }
    if (!form.Contains("productid") || form.Text("productid") != PRODUCT_ID) {
        return ErrorAnswer({"unknown_product", "The service serves no such product"}, HttpCodes::ACCESS_DENIED);
    }
    return JsonResponse(Json::Members{{"clusters", Json::Array{_guilds.Chat().Cluster()}}});
}

Json MeridianRoutes::Answer(const std::string& action, const Form& form, HeldPolls& heldPolls)
{
    if (action == "get") {
        return Read(form, heldPolls);
    }
    if (action == "set") {
        return Write(form);
    }
    if (action == "bucket_list") {
        return DescribeBuckets(form);
    }
    if (action == "info") {
        return DescribeSession(form);
    }
    // "start", "list", "join", "bucket_create", "stop", "leave" and "ban".
    throw ServiceError("forbidden", "The guilds' sessions belong to the game server");
}

Json MeridianRoutes::Read(const Form& form, HeldPolls& heldPolls)
{
    const BucketRights& bucket = FindBucket(RequireField(form, BUCKET));
    if (bucket.type == "object") {
        // Authorize runs again on each try, so a member who leaves the guild while the poll waits
        // is refused at the next one.
        return Hold([&](bool isLastTry) { return ReadObject(Authorize(form), isLastTry); }, heldPolls);
    }
    // A poll after the last entry waits for the next; a first poll and a history fetch are answered at once.
    const bool isWaiting = form.Contains(START) && !form.Contains(END);
    return Hold(
        [&](bool isLastTry) -> std::optional<Json> {
            Json entries = ReadLog(Authorize(form), form);
            // An empty log means "not yet" only to a waiting poll. On the last try the empty list
            // is itself the answer.
            if (isWaiting && entries.AsArray().empty() && !isLastTry) {
                return std::nullopt;
            }
            return entries;
        },
        heldPolls);
}

Json MeridianRoutes::ReadLog(const Caller& caller, const Form& form)
{
    const std::string& bucket = form.Text(BUCKET);
    if (!form.Contains(START)) {
        // A first poll of the trade log gets the requests still running, however old, instead of
        // the latest page.
        if (bucket == GuildChat::TRADE_BUCKET) {
            return RunningRequests(caller);
        }
        const int last = _chats.LastId(caller.sessionId, bucket);
        // Both bounds are included: with a last id of 100 the page is 71 to 100, and with 10 it is
        // 1 to 10, as the lower bound is kept from falling below 1.
        return _chats.Entries(caller.sessionId, bucket, std::max(1, last - LATEST_PAGE + 1), last);
    }
    // In 64 bits, where a page from the largest id still fits.
    const int64_t start = RequireNumber(form, START);
    const int64_t most = start + MOST_ENTRIES - 1;
    // An end given by the client can only shorten the page. From 101 the page reaches 150 at most,
    // so an end of 500 becomes 150 and an end of 120 stays.
    const int64_t end = form.Contains(END) ? std::min<int64_t>(RequireNumber(form, END), most) : most;
    return _chats.Entries(caller.sessionId, bucket, start, end);
}

/// Only the latest request of each member who is still asking, which the trade tab keeps apart from the ended ones.
Json::Array MeridianRoutes::RunningRequests(const Caller& caller) const
{
    const DateTime now = _utcNow();
    std::vector<int> entryIds;
    for (const auto& [playerId, member] : caller.guild.members) {
        // A request without a positive entry id has no entry to look up in the log.
        if (member.IsRequesting(now) && member.requestEntryId > 0) {
            entryIds.push_back(member.requestEntryId);
        }
    }
    // Puts the requests in order of their entries, whatever the order of the members; when there
    // are too many, those with the lowest ids are shown.
    std::ranges::sort(entryIds);
    // One more than the constant: if it is 10, up to 11 entries are given.
    const int shown = _rules.IntConstant(ConstantsIdHelper::GHUB_GUILD_MAX_SHOWN_TRADE_REQUEST) + 1;
    Json::Array entries;
    for (const int id : entryIds) {
        if (std::ssize(entries) == shown) {
            break;
        }
        // An entry that is no longer found is passed over and does not count towards the limit.
        if (std::optional<Json> entry = _chats.FindEntry(caller.sessionId, GuildChat::TRADE_BUCKET, id)) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

/// Nothing while the member has already been given this revision, so that their poll waits for the next.
std::optional<Json> MeridianRoutes::ReadObject(const Caller& caller, bool isLastTry)
{
    ChatDocument document = _chats.Document(caller.sessionId);
    // Revision 0 means that nothing has been published for the session yet, so the document is
    // published from the caller's guild and read again.
    if (document.revision == 0) {
        _guilds.Chat().Publish(caller.guild);
        document = _chats.Document(caller.sessionId);
    }
    {
        const std::scoped_lock lock(_servedMutex);
        // A member not seen before in this session starts at 0, so their first poll is answered at
        // once. After revision 4 has been given, a poll waits while the document stays at 4 and is
        // answered when it reaches 5.
        int64_t& served = _servedRevisions[caller.playerId + "/" + caller.sessionId];
        // On the last try the same revision is given once more, since Hold needs an answer by
        // then.
        if (served == document.revision && !isLastTry) {
            return std::nullopt;
        }
        served = document.revision;
    }
    return Json::Members{
        {"last_modified", std::to_string(document.revision)},
        {"data", Json::Members{{"data", std::move(document.data)}}},
    };
}

Json MeridianRoutes::Write(const Form& form)
{
    if (FindBucket(RequireField(form, BUCKET)).rights != "rw") {
        throw ServiceError("forbidden", "Members may not write to this bucket");
    }
    const WrittenEntry written = ReadWrittenEntry(RequireField(form, DATA));
    // Decoded for the checks alone; the log keeps the message as it was written. The length is
    // thus that of the shown text: "a%20b" counts as 3 characters, not 5.
    const std::string shown = PercentEncoding::Decode(written.message);
    if (!Form::IsText(shown)) {
        throw ServiceError("bad_data", "A message is text");
    }
    if (Strings::IsBlank(shown)) {
        throw ServiceError("bad_data", "A message needs a text");
    }
    if (Utf8::Length(shown) > _rules.IntConstant(ConstantsIdHelper::GHUB_GUILD_MOTD_CHAR_MAX)) {
        throw ServiceError("bad_data", "The message is too long");
    }

    std::string sessionId;
    // The sender is checked in the same transaction that appends the entry, so both rest on the
    // same state of the guild. The checks of the text need no stored data apart from the rules and
    // come before it.
    _store.Transact([&] {
        const Caller caller = Authorize(form);
        sessionId = caller.sessionId;
        ChatEntry entry{written.from, "", written.message};
        if (written.from == GuildChatSenders::SYSTEM_MOTD) {
            // Compared as written, without decoding. Any member may post it, but only with exactly
            // the text that the guild has now, and the entry's name stays empty.
            if (written.message != caller.guild.motd) {
                throw ServiceError("forbidden", "Only the guild's own message of the day is posted as such");
            }
        } else if (written.from == caller.playerId) {
            // The name comes from the guild's record, so a member cannot appear under another one.
            entry.fromName = caller.guild.members.At(caller.playerId).UniqueName();
        } else {
            throw ServiceError("forbidden", "A member writes as themselves");
        }
        _chats.Append(caller.sessionId, GuildChat::CHAT_BUCKET, entry, ToChatDate(_utcNow()));
    });
    return Json::Members{{SESSION, sessionId}};
}

Json MeridianRoutes::DescribeBuckets(const Form& form)
{
    // The caller is not used: the call only refuses those without access, as the buckets are the
    // same for every member.
    _store.Transact([&] { Authorize(form); });
    Json::Array buckets;
    for (const BucketRights& bucket : BUCKETS) {
        buckets.push_back(Json::Members{{"id", bucket.id}, {"rights", bucket.rights}, {"type", bucket.type}});
    }
    return buckets;
}

Json MeridianRoutes::DescribeSession(const Form& form)
{
    Caller caller;
    // The caller is copied out, so that the answer can be built after the transaction has ended.
    _store.Transact([&] { caller = Authorize(form); });
    Json::Array members;
    for (const auto& [playerId, member] : caller.guild.members) {
        members.push_back(playerId);
    }
    return Json::Members{
        {"status", "running"},     {"cluster", ""},      {"owner", ""},
        {"product", PRODUCT_ID},   {"portal", ""},       {"created", ToChatDate(caller.guild.createdAt)},
        {"expiration", ""},        {"allowed", members}, {"joined", members},
        {"banned", Json::Array()}, {"matchmacking", ""}, {SESSION, caller.sessionId},
    };
}

// Has to be called inside a transaction, as it reads both the chats and the guilds. It goes from
// token to grant, from session to guild, and last to the guild's members, and throws at the first
// step that fails.
MeridianRoutes::Caller MeridianRoutes::Authorize(const Form& form) const
{
    const std::optional<ChatGrant> grant = _chats.FindGrant(form.Contains(ACCESS_TOKEN) ? form.Text(ACCESS_TOKEN) : "");
    if (!grant) {
        throw ServiceError("unauthorized", "The access token opens nothing");
    }
    const std::string& sessionId = RequireField(form, SESSION);
    // A token opens the one session it was granted for, even if its member names another session
    // that exists.
    if (grant->sessionId != sessionId) {
        throw ServiceError("unknown_session", "The token opens another session");
    }
    const std::optional<std::string> guildId = _chats.GuildOf(sessionId);
    std::optional<GuildRecord> guild = guildId ? _guilds.Find(*guildId) : std::nullopt;
    // A grant can outlast the membership, so the guild's present members decide, not the grant.
    if (!guild || !guild->members.Contains(grant->playerId)) {
        throw ServiceError("unauthorized", "The token's member has left the guild");
    }
    return {grant->playerId, sessionId, std::move(*guild)};
}

// Runs the read until it gives an answer, waiting between tries for the chats to change. The read
// must give an answer when isLastTry is true, or the loop would go on past the deadline.
Json MeridianRoutes::Hold(FunctionRef<std::optional<Json>(bool isLastTry)> read, HeldPolls& heldPolls)
{
    const HeldPolls::Hold hold(heldPolls);
    // A poll that could not be held gets a deadline of now, which makes its first try its last.
    const auto deadline = std::chrono::steady_clock::now() + (hold.IsHeld() ? _pollHold : std::chrono::milliseconds());
    for (;;) {
        // Taken before the read: a change that arrives between the read and the wait then differs
        // from this count, and is not slept through.
        const uint64_t seen = _chats.ChangeCount();
        // Rounded up, so that a remainder of 0.4 ms counts as 1 ms and not as the end of the time.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const bool isLastTry = left.count() <= 0 || _chats.IsStopped() || hold.IsLetGo();
        std::optional<Json> answer;
        // The transaction ends before the wait below, so other requests can make the change that
        // this one waits for.
        _store.Transact([&] { answer = read(isLastTry); });
        if (answer) {
            return std::move(*answer);
        }
        _chats.WaitForChange(seen, left, hold.StopToken());
    }
}

} // namespace GameServer
