#pragma once

#include "base/json/Json.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"

namespace GameServer {

class PlayerStore;

/// The online services' collector of tracked events, as far as this server stands in for it. Installations post their
/// events in batches; each event is kept once, in the players' file, however often its batch is sent again. A batch
/// with one malformed event is refused whole. Of the events that came before it, a start keeps the newest. Any
/// thread may call it.
class CollectorRoutes
{
public:
    static constexpr std::string_view PREFIX = "/collector/";

    /// The most events of one batch.
    static constexpr size_t MAX_BATCH_EVENTS = 500;

    /// Bytes, of an event's name and of its data as JSON text.
    static constexpr size_t MAX_NAME_BYTES = 128;
    static constexpr size_t MAX_DATA_BYTES = 64 * 1024;

    /// The events that a start keeps of those that came before it, the newest. An installation sends an event again
    /// only when it did not hear how its batch went, by its next run at the latest, so these are enough to know the
    /// event again; and the file no longer grows with every launch, each of which adds about two hundred.
    static constexpr int64_t KEPT_EVENTS = 10'000;

    /// One event as it was collected.
    struct Event
    {
        std::string id;
        std::string profileId;
        std::string type;
        std::string name;
        Json data;
    };

    explicit CollectorRoutes(PlayerStore& store);

    /// "events" after the prefix. Throws a RequestError for another address or a malformed batch.
    HttpResponse Post(const HttpMessage& request);

    /// Those that came since this server started, in the order in which they first came.
    std::vector<Event> Events() const;

private:
    PlayerStore& _store;

    /// The sequence of the last event that came before this server started.
    std::string _lastSequenceBefore;
};

} // namespace GameServer
