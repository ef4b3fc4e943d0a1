/*
 * Reads posted batches of events, writes the new ones to the players' database and refuses what
 * goes past the run's quotas. Post checks the whole batch before it takes the lock, then inserts
 * and makes room in one transaction, so that a refusal undoes both. The quotas live in memory and
 * must match the rows after `_lastSequenceBefore`, the mark that the constructor sets between
 * earlier runs and this one. Events and the methods that forget look only past that mark.
 */
#include "server/routes/CollectorRoutes.h"

#include "base/text/Numbers.h"
#include "server/Refusals.h"
#include "server/http/JsonBody.h"
#include "server/http/Responses.h"
#include "server/players/PlayerStore.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

/// The longest identifier of an event or a profile, in bytes.
constexpr size_t MAX_ID_BYTES = 64;

// Measures bytes and not characters; a text of exactly `maxBytes` passes.
std::string BoundedText(const Json& body, std::string_view key, size_t maxBytes)
{
    std::string text = RequiredText(body, key);
    if (text.size() > maxBytes) {
        throw RequestError(BAD_REQUEST, fmt::format("The {} is longer than {} bytes", key, maxBytes));
    }
    return text;
}

CollectorRoutes::Event ReadEvent(const Json& entry, const std::string& profileId)
{
    if (!entry.IsObject()) {
        throw RequestError(BAD_REQUEST, "An event is not an object");
    }
    const Json* data = entry.Find("data");
    if (!data || !data->IsObject()) {
        throw RequestError(BAD_REQUEST, "An event's data is not an object");
    }
    // Measured on the text written from the parsed JSON, the form in which the data is stored, and
    // not on the bytes of the request.
    if (data->ToText().size() > CollectorRoutes::MAX_DATA_BYTES) {
        throw RequestError(BAD_REQUEST, "An event's data is too large");
    }
    return {
        .id = BoundedText(entry, "id", MAX_ID_BYTES),
        .profileId = profileId,
        .type = BoundedText(entry, "type", CollectorRoutes::MAX_NAME_BYTES),
        .name = BoundedText(entry, "name", CollectorRoutes::MAX_NAME_BYTES),
        .data = *data,
    };
}

std::vector<CollectorRoutes::Event> ReadBatch(const HttpMessage& request)
{
    const Json body = ParseJsonBody(request);
    if (!body.IsObject()) {
        throw RequestError(BAD_REQUEST, "The batch is not an object");
    }
    // Named once for the batch and copied into each event, which is why Post may read it from the
    // first.
    const std::string profileId = BoundedText(body, "profileId", MAX_ID_BYTES);
    const Json* entries = body.Find("events");
    if (!entries || !entries->IsArray()) {
        throw RequestError(BAD_REQUEST, "The batch has no events");
    }
    if (entries->AsArray().size() > CollectorRoutes::MAX_BATCH_EVENTS) {
        throw RequestError(BAD_REQUEST, "The batch holds too many events");
    }
    std::vector<CollectorRoutes::Event> events;
    for (const Json& entry : entries->AsArray()) {
        events.push_back(ReadEvent(entry, profileId));
    }
    return events;
}

// The text kept in the `record` column. Events reads the same members back, so the two must be
// changed together.
Json Record(const CollectorRoutes::Event& event)
{
    return Json::Members{{"id", event.id},
                         {"profileId", event.profileId},
                         {"type", event.type},
                         {"name", event.name},
                         {"data", event.data}};
}

/// Refuses a batch that the collector keeps no room for, as a collector does that sheds load: the installation keeps
/// the events and sends them again later.
void RequireRoom(Quota::Verdict verdict)
{
    // Without a default case, a compiler that warns of unhandled enumerators points here when a
    // verdict is added.
    switch (verdict) {
    case Quota::Verdict::FITS:
        return;
    case Quota::Verdict::TOO_MUCH_OF_ONE:
        throw RequestError(TOO_MANY_REQUESTS, "The profile has sent more events than the collector takes of one");
    case Quota::Verdict::UNUSED_GIVES_WAY:
    case Quota::Verdict::LARGEST_GIVES_WAY:
    case Quota::Verdict::TOO_MUCH_IN_ALL:
        throw RequestError(TOO_MANY_REQUESTS, "The collector holds as many events as it keeps in one run");
    }
}

} // namespace

CollectorRoutes::CollectorRoutes(PlayerStore& store) : _store(store)
{
    _store.Transact(
        [&] {
            _store.Run("CREATE TABLE IF NOT EXISTS collected_events ("
                       "sequence INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE NOT NULL, record TEXT NOT NULL, "
                       "profile TEXT NOT NULL DEFAULT '')");
            // CREATE TABLE IF NOT EXISTS leaves a table that is already there as it is, so the
            // column is asked for separately, and before the index that names it.
            _store.AddColumn("collected_events", "profile", "TEXT NOT NULL DEFAULT ''");
            _store.Run(
                "CREATE INDEX IF NOT EXISTS collected_events_by_profile ON collected_events (profile, sequence)");
            // An empty table gives 0, so all that comes later lies past the mark. AUTOINCREMENT
            // does not reuse numbers, so this holds after deletions too.
            _lastSequenceBefore = _store.Run("SELECT coalesce(max(sequence), 0) FROM collected_events").value();
            // Counts sequence numbers and not rows: when the last is 12,500, those up to 2,500 go
            // and 2,501 to 12,500 stay. Gaps in the numbers leave fewer rows. A result of 0 or
            // less means that there is nothing to delete.
            const int64_t lastForgotten = Numbers::Parse<int64_t>(_lastSequenceBefore) - KEPT_EVENTS;
            if (lastForgotten > 0) {
                _store.Run("DELETE FROM collected_events WHERE sequence <= CAST(? AS INTEGER)",
                           {std::to_string(lastForgotten)});
            }
            // The newest events whose records, with those of the events after them, take at most KEPT_BYTES.
            _store.Run("DELETE FROM collected_events WHERE sequence <= (SELECT coalesce(max(sequence), 0) FROM ("
                       "SELECT sequence, sum(length(CAST(record AS BLOB))) OVER (ORDER BY sequence DESC) AS newer "
                       "FROM collected_events) WHERE newer > CAST(? AS INTEGER))",
                       {std::to_string(KEPT_BYTES)});
        },
        Durability::LATER);
}

HttpResponse CollectorRoutes::Post(const HttpMessage& request)
{
    if (request.method != HttpMethod::POST || request.url.substr(PREFIX.size()) != "events") {
        throw RequestError(HttpCodes::NOT_FOUND, "The collector has no such address");
    }
    const std::vector<Event> events = ReadBatch(request);
    // An empty batch has no first event to take the profile from, and needs neither the lock nor a
    // transaction.
    if (events.empty()) {
        return JsonResponse(Json::Members{{"received", 0}, {"kept", 0}});
    }
    const std::string& profileId = events.front().profileId;
    int kept = 0;
    int64_t keptBytes = 0;
    const std::scoped_lock lock(_mutex);
    // Asked before anything changes, as it decides twice: whether the profile needs a place now,
    // and after the commit whether it is entered or marked as used.
    const bool isKnown = _profiles.Of(profileId) > 0;
    // What gives way for a batch that is refused after all comes back with the transaction.
    const Quota keptBefore = _kept;
    const Quota profilesBefore = _profiles;
    try {
        // Batches come every few frames, and nothing reads them back while the server runs.
        _store.Transact(
            [&] {
                for (const Event& event : events) {
                    // An event that the collector has already is left as it is, and changes no row. Asking for the
                    // count costs less than a RETURNING clause, whose rows go through a table made for each statement.
                    const std::string record = Record(event).ToText();
                    _store.Run("INSERT OR IGNORE INTO collected_events (id, record, profile) VALUES (?, ?, ?)",
                               {event.id, record, profileId});
                    if (_store.Run("SELECT changes()") == "1") {
                        // Of three events with one held already, three are received and two kept,
                        // and only the records of those two count towards the quota.
                        ++kept;
                        keptBytes += std::ssize(record);
                    }
                }
                // Only the events new to the collector count, so a batch sent again is always taken.
                if (!isKnown && keptBytes > 0) {
                    RequireRoom(_profiles.MakeRoom(profileId, 1, [&](Quota::Verdict, const std::string&) {
                        ForgetProfile(_profiles.OldestUnused());
                    }));
                }
                // Follows the inserts because only they show how many bytes are new. Until room is
                // made the rows may exceed the limit, but a refusal throws and takes them back.
                RequireRoom(_kept.MakeRoom(profileId, keptBytes, [&](Quota::Verdict, const std::string& largest) {
                    ForgetOldestOf(largest);
                }));
            },
            Durability::LATER);
    } catch (...) {
        // The transaction brings back the rows but not these members, which the forgetting methods
        // may have lowered already. Without the copies the quotas would count less than the table
        // holds.
        _kept = keptBefore;
        _profiles = profilesBefore;
        throw;
    }
    // Counted only once the transaction has succeeded, so a failed batch adds nothing.
    _kept.Take(profileId, keptBytes);
    // A batch with nothing new neither enters a profile nor marks it as used; otherwise a profile
    // without events could hold a place.
    if (keptBytes > 0) {
        if (isKnown) {
            _profiles.Use(profileId, 1);
        } else {
            _profiles.Take(profileId, 1, /*isUsed=*/false);
        }
    }
    return JsonResponse(Json::Members{{"received", static_cast<int>(events.size())}, {"kept", kept}});
}

/// Of the events of this run.
void CollectorRoutes::ForgetOldestOf(const std::string& profileId)
{
    // Packs two columns into the single value that is read here: [2501,250] deletes row 2501 and
    // releases 250 bytes. The cast to BLOB makes length count bytes, as Post does with the
    // record's size; on TEXT it would count characters, and the quota would drift. The profile
    // must have an event of this run, or value() throws.
    const Json oldest =
        Json::Parse(_store
                        .Run("SELECT json_array(sequence, length(CAST(record AS BLOB))) FROM collected_events "
                             "WHERE profile = ? AND sequence > CAST(? AS INTEGER) ORDER BY sequence LIMIT 1",
                             {profileId, _lastSequenceBefore})
                        .value());
    _store.Run("DELETE FROM collected_events WHERE sequence = ?", {oldest.AsArray().at(0).ToText()});
    _kept.Release(profileId, oldest.AsArray().at(1).AsInt64());
    // With its last event gone, the profile gives its place back.
    if (_kept.Of(profileId) == 0) {
        _profiles.Release(profileId, 1);
    }
}

/// With every event of this run.
void CollectorRoutes::ForgetProfile(const std::string& profileId)
{
    // Events from before the start stay, as the quotas never counted them.
    _store.Run("DELETE FROM collected_events WHERE profile = ? AND sequence > CAST(? AS INTEGER)",
               {profileId, _lastSequenceBefore});
    _kept.Release(profileId, _kept.Of(profileId));
    _profiles.Release(profileId, 1);
}

std::vector<CollectorRoutes::Event> CollectorRoutes::Events() const
{
    std::vector<std::string> records;
    // Only the reading happens inside the transaction; the records are parsed after it, so that
    // the store is not held up meanwhile.
    _store.Transact([&] {
        records =
            _store.Rows("SELECT record FROM collected_events WHERE sequence > CAST(? AS INTEGER) ORDER BY sequence",
                        {_lastSequenceBefore});
    });
    std::vector<Event> events;
    for (const std::string& text : records) {
        const Json record = Json::Parse(text);
        events.push_back({
            .id = record.At("id").AsText(),
            .profileId = record.At("profileId").AsText(),
            .type = record.At("type").AsText(),
            .name = record.At("name").AsText(),
            .data = record.At("data"),
        });
    }
    return events;
}

} // namespace GameServer
