#pragma once

#include "base/json/Json.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"
#include "server/Quota.h"

#include <mutex>

namespace GameServer {

class PlayerStore;

/// The online services' collector of tracked events, as far as this server stands in for it. Installations post their
/// events in batches; each event is kept once, in the players' file, however often its batch is sent again. A batch
/// with one malformed event is refused whole, and so is one past the bounds of what a run keeps, with the status 429,
/// after which an installation sends it again later. Of the events that came before it, a start keeps the newest. Any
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

    /// Bytes of those events' records at most, the newest: ten thousand of the game's events take about 2.5 MB.
    static constexpr int64_t KEPT_BYTES = 16 * 1024 * 1024;

    /// Bytes of the records that a run keeps of one profile and of all, and the profiles that it keeps events of. A
    /// launch of the game sends about two hundred events of some 250 bytes, and the longest play, with its relaunches,
    /// 470 kB. With the events kept from before the start, the file holds some 80 MB at most. When a run keeps all the
    /// bytes it may, the profile that has sent the most forgets its oldest events for a batch of one that has sent
    /// less. When it keeps all the profiles, the oldest that has sent one batch and nothing since gives way, with its
    /// events, to a new one.
    static constexpr int64_t MOST_BYTES_OF_ONE = 8 * 1024 * 1024;
    static constexpr int64_t MOST_BYTES = 32 * 1024 * 1024;
    static constexpr int64_t MOST_PROFILES = 1000;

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
    /// Inside the transaction of a batch, under the lock.
    void ForgetOldestOf(const std::string& profileId);
    void ForgetProfile(const std::string& profileId);

    PlayerStore& _store;

    /// Held from the check of a batch's quota to its commit, so that two batches cannot both take the last room.
    std::mutex _mutex;

    /// The bytes of the records kept since this server started, by profile.
    Quota _kept{{.ofOne = MOST_BYTES_OF_ONE, .inAll = MOST_BYTES}};

    /// The profiles that this run keeps events of, each its own caller. A profile is used once it sends a second batch
    /// with an event new to the collector.
    Quota _profiles{{.ofOne = 1, .inAll = MOST_PROFILES}};

    /// The sequence of the last event that came before this server started.
    std::string _lastSequenceBefore;
};

} // namespace GameServer
