#pragma once

#include "base/containers/OrderedMap.h"
#include "base/tasks/Task.h"
#include "game/online/chat/Bucket.h"
#include "game/online/chat/SessionAnswers.h"

namespace Halberd {

class MeridianRequest;

/// A shared space of the game-session service: its id, the address of the cluster that hosts it, and its buckets.
/// The guild chat builds its own from the guild's data, with its buckets, and asks the service for nothing more; the
/// operations serve whoever administers a session. Each sends one request and calls back once, on the main thread,
/// with none or what went wrong.
class GameSession final : public Object
{
    DECLARE_TYPE(GameSession, Object);

public:
    using OnBucketCreatedDelegate = Delegate<void(const std::optional<std::string>&, GameSession&)>;
    using OnBucketListedDelegate = Delegate<void(const std::optional<std::string>&)>;
    using OnSessionClosedDelegate = Delegate<void(bool)>;
    using GetMeridianInfoDelegate =
        Delegate<void(const std::optional<std::string>&, const std::optional<SessionInfoJson>&)>;
    using OnSessionLeavedDelegate = Delegate<void(const std::optional<std::string>&)>;
    using OnSessionBannedDelegate = Delegate<void(const std::optional<std::string>&)>;

    /// `cluster` holds its scheme.
    GameSession(std::string id, std::string cluster) : _id(std::move(id)), _cluster(std::move(cluster)) {}

    const std::string& Id() const { return _id; }
    const std::string& Cluster() const { return _cluster; }

    /// Replaces a bucket of the same name. A session without id sends nothing.
    void CreateBucket(const std::string& id, BucketType type, OnBucketCreatedDelegate callback,
                      std::optional<std::string> rights = std::nullopt);

    /// Adds or replaces the buckets listed; the others stay.
    void ListBucket(OnBucketListedDelegate callback = nullptr);
    void Stop(OnSessionClosedDelegate callback = nullptr);
    void GetMeridianInfo(GetMeridianInfoDelegate callback);
    void Leave(OnSessionLeavedDelegate callback);
    void Ban(const std::vector<std::string>& ids, OnSessionBannedDelegate callback);

    /// To the log, a line at a time.
    void Print() const;

    /// Buckets are added or replaced, never removed.
    OrderedMap<std::string, Ref<Bucket>> buckets;

private:
    Ref<MeridianRequest> CreateRequest(const std::string& url, const std::string& action) const;
    Task<> CreateBucketRoutine(std::string id, BucketType type, OnBucketCreatedDelegate callback,
                               std::optional<std::string> rights);
    Task<> ListBucketRoutine(OnBucketListedDelegate callback);
    Task<> StopRoutine(OnSessionClosedDelegate callback);
    Task<> GetMeridianInfoRoutine(GetMeridianInfoDelegate callback);

    /// Leave and ban answer alike.
    Task<> LeaveRoutine(Ref<MeridianRequest> request, Delegate<void(const std::optional<std::string>&)> callback,
                        std::string failure);

    std::string _id;
    std::string _cluster;
};

} // namespace Halberd
