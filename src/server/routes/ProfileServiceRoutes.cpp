#include "server/routes/ProfileServiceRoutes.h"

#include "base/json/Json.h"
#include "base/object/FunctionRef.h"
#include "base/text/Encodings.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "engine/crypto/Crypto.h"
#include "server/Quota.h"
#include "server/Refusals.h"
#include "server/http/Form.h"
#include "server/http/Responses.h"
#include "server/players/PlayerStore.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

constexpr size_t ID_BYTES = 12;
constexpr size_t TOKEN_BYTES = 24;
constexpr const char* ACCESS_TOKEN = "qorvmobi_access_token";

/// The optional details of a device that a registration may give, kept as they come.
constexpr const char* DEVICE_DETAILS[] = {"lang",        "timezone",   "appversion",   "passport",
                                          "devicemodel", "devicename", "os_model",     "os_device",
                                          "name",        "email",      "deviceversion"};

std::string Hash(std::string_view token)
{
    return Hex::Encode(Crypto::Sha256(token));
}

/// A text of the query, one line and no longer than its field allows; empty when it is not there.
std::string Bounded(const Form& query, const char* name, size_t maxBytes = ProfileServiceRoutes::MAX_TEXT_BYTES)
{
    if (!query.Contains(name)) {
        return {};
    }
    const std::string& text = query.Line(name);
    if (text.size() > maxBytes) {
        throw RequestError(BAD_REQUEST, fmt::format("The field '{}' is longer than {} bytes", name, maxBytes));
    }
    return text;
}

/// The service's own record of an error, which a registration carries in its device.
HttpResponse RegistrationRefused(std::string_view error, std::string_view reason)
{
    return JsonResponse(
        Json::Members{{"error", ""}, {"reason", ""}, {"device", Json::Members{{"error", error}, {"reason", reason}}}});
}

Json Registered(std::string_view federatedId, std::string_view token)
{
    return Json::Members{
        {"error", ""},
        {"reason", ""},
        {"device", Json::Members{{"error", ""}, {"reason", ""}, {"federated_id", federatedId}, {ACCESS_TOKEN, token}}}};
}

int64_t Count(const PlayerStore& store, const char* statement, PlayerStore::Arguments arguments = {})
{
    return Numbers::Parse<int64_t>(store.Run(statement, arguments).value());
}

/// A mailbox's senders, the service's senders, and its devices, each of which is a caller of its own.
constexpr Quota::Bounds MAILBOX{.ofOne = ProfileServiceRoutes::MOST_MESSAGES_OF_ONE_SENDER,
                                .inAll = ProfileServiceRoutes::MOST_MESSAGES_OF_ONE_MAILBOX};
constexpr Quota::Bounds SERVICE{.ofOne = ProfileServiceRoutes::MOST_MESSAGES,
                                .inAll = ProfileServiceRoutes::MOST_MESSAGES};
constexpr Quota::Bounds DEVICES{.ofOne = 1, .inAll = ProfileServiceRoutes::MOST_DEVICES};

/// `row` is the sender that holds the most and its count, as a JSON array, if any other holds something.
void SetLargestOther(Quota::Holdings& holdings, const std::optional<std::string>& row)
{
    if (!row) {
        return;
    }
    const Json largest = Json::Parse(*row);
    holdings.largestOther = largest.AsArray().at(0).AsText();
    holdings.ofLargestOther = largest.AsArray().at(1).AsInt64();
}

/// A message that was read and kept stands for what nobody uses: it gives way first. The largest sender, and what was
/// read, are asked for only when the mailbox is full, as they take a pass over the mailbox.
Quota::Holdings MailboxHoldings(const PlayerStore& store, const std::string& sender, const std::string& recipient)
{
    Quota::Holdings holdings{
        .ofCaller = Count(store, "SELECT count(*) FROM profile_messages WHERE recipient = ? AND sender = ?",
                          {recipient, sender}),
        .inAll = Count(store, "SELECT count(*) FROM profile_messages WHERE recipient = ?", {recipient}),
    };
    if (holdings.inAll >= MAILBOX.inAll) {
        holdings.unused =
            Count(store, "SELECT count(*) FROM profile_messages WHERE recipient = ? AND read = 1", {recipient});
        SetLargestOther(holdings, store.Run("SELECT json_array(sender, count(*)) FROM profile_messages "
                                            "WHERE recipient = ?1 AND sender <> ?2 GROUP BY sender "
                                            "ORDER BY count(*) DESC, sender LIMIT 1",
                                            {recipient, sender}));
    }
    return holdings;
}

/// As in a mailbox; what was read, and the largest sender, are asked for only when the service is full, as they take
/// a pass over every message.
Quota::Holdings ServiceHoldings(const PlayerStore& store, const std::string& sender)
{
    Quota::Holdings holdings{
        .ofCaller = Count(store, "SELECT count(*) FROM profile_messages WHERE sender = ?", {sender}),
        .inAll = Count(store, "SELECT count(*) FROM profile_messages"),
    };
    if (holdings.inAll >= SERVICE.inAll) {
        holdings.unused = Count(store, "SELECT count(*) FROM profile_messages WHERE read = 1");
        SetLargestOther(holdings, store.Run("SELECT json_array(sender, count(*)) FROM profile_messages "
                                            "WHERE sender <> ? GROUP BY sender ORDER BY count(*) DESC, sender LIMIT 1",
                                            {sender}));
    }
    return holdings;
}

/// Forgets the oldest of the messages that `condition` picks, with `arguments` bound to it.
void ForgetOldest(PlayerStore& store, std::string_view condition, PlayerStore::Arguments arguments)
{
    const std::string statement = fmt::format(
        "DELETE FROM profile_messages WHERE id = (SELECT min(id) FROM profile_messages WHERE {})", condition);
    store.Run(statement.c_str(), arguments);
}

/// Forgets the oldest message that one bound counts: of `sender`, or of any sender when it is empty; of those that
/// were read alone when `isRead`.
using ForgetWithin = FunctionRef<void(std::string_view sender, bool isRead)>;

/// Makes room for one more message of `sender` within one bound, whose messages `count` counts. A message that was read
/// and kept gives way first: the sender's own when its part is full, before it is refused; then any other, and past
/// those the oldest of the sender that has the most, as Quota judges.
Quota::Verdict MakeRoomWithin(const Quota::Bounds& bounds, const std::string& sender,
                              const std::function<Quota::Holdings()>& count, ForgetWithin forget)
{
    if (count().ofCaller >= bounds.ofOne) {
        forget(sender, true);
    }
    return Quota::MakeRoom(bounds, 1, count, [&](Quota::Verdict verdict, const std::string& largest) {
        if (verdict == Quota::Verdict::UNUSED_GIVES_WAY) {
            forget({}, true);
            return;
        }
        forget(largest, false);
    });
}

Quota::Holdings DeviceHoldings(const PlayerStore& store)
{
    return Quota::OfOneEach(Count(store, "SELECT count(*) FROM profile_devices"),
                            Count(store, "SELECT count(*) FROM profile_devices WHERE used = 0"));
}

} // namespace

ProfileServiceRoutes::ProfileServiceRoutes(PlayerStore& store, std::string productId, std::function<DateTime()> utcNow)
    : _store(store), _productId(std::move(productId)), _utcNow(std::move(utcNow))
{
    _store.Transact(
        [&] {
            _store.Run("CREATE TABLE IF NOT EXISTS profile_devices ("
                       "sequence INTEGER PRIMARY KEY AUTOINCREMENT, federated_id TEXT UNIQUE NOT NULL, "
                       "device_uid TEXT NOT NULL, token TEXT UNIQUE NOT NULL, push_token TEXT NOT NULL, "
                       "details TEXT NOT NULL, used INTEGER NOT NULL DEFAULT 1)");
            // The devices that an older server registered count as used.
            _store.AddColumn("profile_devices", "used", "INTEGER NOT NULL DEFAULT 1");
            _store.Run("CREATE TABLE IF NOT EXISTS profile_messages ("
                       "id INTEGER PRIMARY KEY AUTOINCREMENT, recipient TEXT NOT NULL, sender TEXT NOT NULL, "
                       "source TEXT NOT NULL, portal TEXT NOT NULL, title TEXT NOT NULL, message TEXT NOT NULL, "
                       "expires INTEGER NOT NULL, autodestruct INTEGER NOT NULL, read INTEGER NOT NULL DEFAULT 0)");
            // Of the messages that an older server kept it is not known which were read.
            _store.AddColumn("profile_messages", "read", "INTEGER NOT NULL DEFAULT 0");
            _store.Run("CREATE INDEX IF NOT EXISTS profile_messages_by_recipient "
                       "ON profile_messages (recipient, sender)");
            _store.Run("CREATE INDEX IF NOT EXISTS profile_messages_by_sender ON profile_messages (sender)");
        },
        Durability::LATER);
}

HttpResponse ProfileServiceRoutes::Serve(const HttpMessage& request)
{
    const size_t queryStart = request.url.find('?');
    if (request.method != HttpMethod::GET || request.url.substr(0, queryStart) != PREFIX) {
        throw RequestError(HttpCodes::NOT_FOUND, "The profile service has no such address");
    }
    const Form query = Form::Decode(queryStart == std::string::npos ? "" : request.url.substr(queryStart + 1));
    HttpResponse response;
    _store.Transact([&] { response = Answer(query); });
    return response;
}

HttpResponse ProfileServiceRoutes::Answer(const Form& query)
{
    const std::string& action = query.Line("action");
    if (action == "register") {
        return Register(query);
    }
    const std::string federatedId = Authorize(query);
    if (action == "send_message") {
        return SendMessage(federatedId, query);
    }
    if (action == "get_messagebox") {
        return ListMessages(federatedId, query);
    }
    if (action == "read_message") {
        return ReadMessage(federatedId, query);
    }
    throw RequestError(BAD_REQUEST, "The profile service has no such action");
}

std::vector<ProfileServiceRoutes::Device> ProfileServiceRoutes::Devices() const
{
    std::vector<std::string> records;
    _store.Transact([&] {
        records = _store.Rows("SELECT json_array(federated_id, device_uid, push_token) FROM profile_devices "
                              "ORDER BY sequence");
    });
    std::vector<Device> devices;
    for (const std::string& record : records) {
        const Json::Array fields = Json::Parse(record).AsArray();
        devices.push_back({fields.at(0).AsText(), fields.at(1).AsText(), fields.at(2).AsText()});
    }
    return devices;
}

/// A device that names itself keeps its federated id and access token for whoever registered it first: it registers
/// again, to change its push token and details, only with that token. One that names no device is a new device each
/// time.
HttpResponse ProfileServiceRoutes::Register(const Form& query)
{
    if (Bounded(query, "productid") != _productId) {
        return RegistrationRefused("unknown_product", "The service serves no such product");
    }
    const std::string deviceUid = Bounded(query, "deviceuid");
    const std::string pushToken = Bounded(query, "gcm_regid", MAX_MESSAGE_BYTES);
    Json details = Json::Members();
    for (const char* name : DEVICE_DETAILS) {
        if (query.Contains(name)) {
            details.Set(name, Bounded(query, name));
        }
    }
    const std::optional<std::string> known =
        deviceUid.empty() ? std::nullopt
                          : _store.Run("SELECT federated_id FROM profile_devices WHERE device_uid = ?", {deviceUid});
    if (known) {
        const std::string token = Bounded(query, ACCESS_TOKEN);
        const bool isOwner =
            !token.empty() &&
            _store.Run("SELECT 1 FROM profile_devices WHERE federated_id = ? AND token = ?", {*known, Hash(token)});
        if (!isOwner) {
            return RegistrationRefused("device_registered",
                                       "The device is registered already: only its access token registers it again");
        }
        _store.Run("UPDATE profile_devices SET push_token = ?, details = ?, used = 1 WHERE federated_id = ?",
                   {pushToken, details.ToText(), *known});
        return JsonResponse(Registered(*known, token));
    }
    const Quota::Verdict verdict = Quota::MakeRoom(
        DEVICES, 1, [&] { return DeviceHoldings(_store); },
        [&](Quota::Verdict, const std::string&) { ForgetOldestUnusedDevice(); });
    if (verdict != Quota::Verdict::FITS) {
        return RegistrationRefused(
            "too_many_devices",
            fmt::format("The profile service has registered the {} devices it keeps", MOST_DEVICES));
    }
    const std::string federatedId = Hex::Encode(Crypto::RandomBytes(ID_BYTES));
    const std::string token = Hex::Encode(Crypto::RandomBytes(TOKEN_BYTES));
    _store.Run("INSERT INTO profile_devices (federated_id, device_uid, token, push_token, details, used) "
               "VALUES (?, ?, ?, ?, ?, 0)",
               {federatedId, deviceUid, Hash(token), pushToken, details.ToText()});
    return JsonResponse(Registered(federatedId, token));
}

HttpResponse ProfileServiceRoutes::SendMessage(const std::string& sender, const Form& query)
{
    RequireProduct(query);
    const std::vector<std::string> destinations =
        Strings::Split(Bounded(query, "destinations", MAX_MESSAGE_BYTES), '|');
    if (destinations.empty() || destinations.size() > MAX_DESTINATIONS) {
        throw RequestError(BAD_REQUEST, "A message goes to between one and fifty federated ids");
    }
    if (!query.Contains("message")) {
        throw RequestError(BAD_REQUEST, "A message needs a text");
    }
    const std::string& message = query.Text("message");
    if (message.size() > MAX_MESSAGE_BYTES) {
        throw RequestError(BAD_REQUEST, "The message is too long");
    }
    int64_t expires = 0;
    if (query.Contains("expiry")) {
        const std::optional<int64_t> seconds = Numbers::TryParse<int64_t>(query.Line("expiry"));
        if (!seconds || *seconds <= 0 || *seconds > MAX_EXPIRY_SECONDS) {
            throw RequestError(BAD_REQUEST, "The expiry is not a number of seconds up to a year");
        }
        expires = _utcNow().ToUnixSeconds() + *seconds;
    }
    const bool autodestruct = !query.Contains("autodestruct") || query.Line("autodestruct") != "0";
    const std::string portal = Bounded(query, "portal");
    const std::string title = Bounded(query, "title");
    _store.Run("DELETE FROM profile_messages WHERE expires <> 0 AND expires <= CAST(? AS INTEGER)",
               {std::to_string(_utcNow().ToUnixSeconds())});
    // A refusal drops the copies for the destinations before it with the request's transaction.
    for (const std::string& recipient : destinations) {
        if (!_store.Run("SELECT 1 FROM profile_devices WHERE federated_id = ?", {recipient})) {
            throw RequestError(BAD_REQUEST, "A destination is no federated id of the product");
        }
        MakeRoom(sender, recipient);
        _store.Run(
            "INSERT INTO profile_messages (recipient, sender, source, portal, title, message, expires, "
            "autodestruct) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {recipient, sender, _productId, portal, title, message, std::to_string(expires), autodestruct ? "1" : "0"});
    }
    return JsonResponse(Json::Members{{"error", ""}, {"reason", ""}});
}

void ProfileServiceRoutes::MakeRoom(const std::string& sender, const std::string& recipient)
{
    const Quota::Verdict inMailbox = MakeRoomWithin(
        MAILBOX, sender, [&] { return MailboxHoldings(_store, sender, recipient); },
        [&](std::string_view of, bool isRead) {
            if (of.empty()) {
                ForgetOldest(_store, "recipient = ? AND read = 1", {recipient});
                return;
            }
            ForgetOldest(_store, "recipient = ? AND sender = ? AND read >= CAST(? AS INTEGER)",
                         {recipient, of, isRead ? "1" : "0"});
        });
    if (inMailbox == Quota::Verdict::TOO_MUCH_OF_ONE) {
        throw RequestError(TOO_MANY_REQUESTS,
                           fmt::format("The mailbox keeps {} messages of this sender already, until they are read",
                                       MOST_MESSAGES_OF_ONE_SENDER));
    }
    if (inMailbox != Quota::Verdict::FITS) {
        throw RequestError(TOO_MANY_REQUESTS, fmt::format("The mailbox keeps {} messages already, until they are read",
                                                          MOST_MESSAGES_OF_ONE_MAILBOX));
    }
    const Quota::Verdict inService = MakeRoomWithin(
        SERVICE, sender, [&] { return ServiceHoldings(_store, sender); },
        [&](std::string_view of, bool isRead) {
            if (of.empty()) {
                ForgetOldest(_store, "read = 1", {});
                return;
            }
            ForgetOldest(_store, "sender = ? AND read >= CAST(? AS INTEGER)", {of, isRead ? "1" : "0"});
        });
    if (inService != Quota::Verdict::FITS) {
        throw RequestError(
            TOO_MANY_REQUESTS,
            fmt::format("The profile service keeps {} messages already, until they are read", MOST_MESSAGES));
    }
}

/// With its mailbox. It has sent nothing, as sending would have used it.
void ProfileServiceRoutes::ForgetOldestUnusedDevice()
{
    const std::string federatedId =
        _store.Run("SELECT federated_id FROM profile_devices WHERE used = 0 ORDER BY sequence LIMIT 1").value();
    _store.Run("DELETE FROM profile_messages WHERE recipient = ?", {federatedId});
    _store.Run("DELETE FROM profile_devices WHERE federated_id = ?", {federatedId});
}

/// Those of the portal, when one is named, that have not expired.
HttpResponse ProfileServiceRoutes::ListMessages(const std::string& recipient, const Form& query)
{
    RequireProduct(query);
    const std::string portal = Bounded(query, "portal");
    const std::string now = std::to_string(_utcNow().ToUnixSeconds());
    const std::vector<std::string> ids =
        _store.Rows("SELECT id FROM profile_messages WHERE recipient = ? AND (? = '' OR portal = ?) "
                    "AND (expires = 0 OR expires > CAST(? AS INTEGER)) ORDER BY id",
                    {recipient, portal, portal, now});
    Json::Array entries;
    for (const std::string& id : ids) {
        entries.push_back(Json::Members{{"message_id", id}});
    }
    return JsonResponse(std::move(entries));
}

/// A message that is not the caller's, or is gone, reads as an empty record.
HttpResponse ProfileServiceRoutes::ReadMessage(const std::string& recipient, const Form& query)
{
    const std::string id = Bounded(query, "messageid");
    const std::string now = std::to_string(_utcNow().ToUnixSeconds());
    const std::optional<std::string> record =
        _store.Run("SELECT json_object('from_fedid', sender, 'from_source', source, 'title', title, "
                   "'message', message) FROM profile_messages WHERE id = ? AND recipient = ? "
                   "AND (expires = 0 OR expires > CAST(? AS INTEGER))",
                   {id, recipient, now});
    if (record) {
        _store.Run("DELETE FROM profile_messages WHERE id = ? AND autodestruct = 1", {id});
        _store.Run("UPDATE profile_messages SET read = 1 WHERE id = ? AND read = 0", {id});
    }
    return {.status = HttpCodes::OK, .headers = {{"Content-Type", "application/json"}}, .body = record.value_or("{}")};
}

std::string ProfileServiceRoutes::Authorize(const Form& query)
{
    const std::string token = Bounded(query, ACCESS_TOKEN);
    const std::optional<std::string> federatedId =
        token.empty() ? std::nullopt
                      : _store.Run("SELECT federated_id FROM profile_devices WHERE token = ?", {Hash(token)});
    if (!federatedId) {
        throw RequestError(HttpCodes::ACCESS_DENIED, "The access token opens nothing");
    }
    _store.Run("UPDATE profile_devices SET used = 1 WHERE federated_id = ? AND used = 0", {*federatedId});
    return *federatedId;
}

void ProfileServiceRoutes::RequireProduct(const Form& query) const
{
    if (Bounded(query, "productid") != _productId) {
        throw RequestError(HttpCodes::ACCESS_DENIED, "The service serves no such product");
    }
}

} // namespace GameServer
