#pragma once

#include "ai/runtime/modules/Body.h"
#include "ai/runtime/sensors/SensorRanges.h"
#include "ai/runtime/sensors/ThreadMessage.h"
#include "base/math/Bounds.h"
#include "base/tasks/ConcurrentQueue.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace Quillon {

class Occluder;

/// The room of an agent that is in none, and the key of the world's own occluder.
inline constexpr int NO_ROOM = -1;

/// What an agent's modules have told the sensors so far.
struct AgentProperties
{
    std::optional<Vector3> position;
    std::optional<Quaternion> orientation;
    std::optional<BodyExtent> body;
    std::optional<VisionCone> vision;
    std::optional<AuditionRanges> audition;
    std::optional<ActivationRole> activation;
    std::optional<float> interactionRadius;

    bool HasPlacedBody() const { return position && orientation && body; }

    /// Needs a position and a body.
    Vector3 BodyCenter() const { return *position + orientation.value_or(Math::IDENTITY) * body->offset; }
};

/// A smart object or a pheromone, as the sensors know it.
struct SensedSphere
{
    Vector3 center;
    float radius = 0.0f;
};

/// What one query found, nearest first.
struct NearList
{
    std::vector<uint32_t> ids;
    std::vector<float> distances;

    /// Goes before the entries at the same distance.
    void Insert(uint32_t id, float distance);
    void Clear();
};

/// A table that two threads share. Nothing refers into it outside its lock.
template <class Key, class Value>
class SensorTable
{
public:
    std::optional<Value> Find(Key key) const
    {
        const std::lock_guard lock(_mutex);
        const auto entry = _entries.find(key);
        return entry == _entries.end() ? std::nullopt : std::optional(entry->second);
    }

    void Set(Key key, const Value& value)
    {
        Access(key, [&value](Value& entry) { entry = value; });
    }

    /// Calls `use` under the lock with the key's entry, which is made first if there is none.
    template <class Use>
    void Access(Key key, Use use)
    {
        const std::lock_guard lock(_mutex);
        use(_entries[key]);
    }

    void Remove(Key key)
    {
        const std::lock_guard lock(_mutex);
        _entries.erase(key);
    }

private:
    mutable std::mutex _mutex;
    std::unordered_map<Key, Value> _entries;
};

using NearListTable = SensorTable<uint32_t, NearList>;
using SphereTable = SensorTable<uint32_t, SensedSphere>;

/// All that the main thread and the sensor worker share. Each member has its own lock, and no two are held at once.
struct SensorExchange
{
    ConcurrentQueue<ThreadMessage> messagesQueue;
    ConcurrentQueue<ThreadMessage> answersQueue;

    // Written by the main thread. The worker may see a change before the message that announces it.
    SensorTable<uint32_t, AgentProperties> agents;
    SensorTable<uint32_t, Bounds> rooms;
    SphereTable smartObjects;
    SphereTable pheromones;
    SensorTable<int, std::shared_ptr<const Occluder>> occluderMap;

    // Written by the worker, for each agent that has asked.
    NearListTable seenAgents;
    NearListTable heardAgents;
    NearListTable nearSmartObjects;
    NearListTable nearPheromones;

    /// All empty for an unknown agent.
    AgentProperties PropertiesOf(uint32_t agentId) const { return agents.Find(agentId).value_or(AgentProperties()); }
    void ForgetAgent(uint32_t agentId);
};

} // namespace Quillon
