#pragma once

#include "base/containers/OrderedMap.h"
#include "game/online/chat/Bucket.h"

namespace Halberd {

/// A shared space of the game-session service: its id, the address of the cluster that hosts it, and its buckets.
/// The guild chat builds its own from the guild's data, with its buckets, and asks the service for nothing more.
class GameSession final : public Object
{
    DECLARE_TYPE(GameSession, Object);

public:
    /// `cluster` holds its scheme.
    GameSession(std::string id, std::string cluster) : _id(std::move(id)), _cluster(std::move(cluster)) {}

    const std::string& Id() const { return _id; }
    const std::string& Cluster() const { return _cluster; }

    /// Buckets are added or replaced, never removed.
    OrderedMap<std::string, Ref<Bucket>> buckets;

private:
    std::string _id;
    std::string _cluster;
};

} // namespace Halberd
