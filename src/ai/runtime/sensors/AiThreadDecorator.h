#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "ai/runtime/sensors/SensorRanges.h"
#include "ai/runtime/sensors/ThreadMessage.h"
#include "base/object/Event.h"
#include "base/tasks/ConcurrentQueue.h"

#include <memory>

namespace Quillon {

class EnvironmentRoom;
class Gps;
class Occluder;
class Pheromone;
class SensorThread;
class SmartObject;
struct BodyExtent;
struct SensorExchange;

/// The main thread's side of a world's sensor worker. Modules register copies of their settings and post questions;
/// the answers reach their callbacks at the end of a later tick. While the Scheduler is in lock-step, that is always
/// the next one.
class AiThreadDecorator final : public Object
{
public:
    /// Takes the answer's feedback id.
    using AnswerCallback = Delegate<void(uint32_t)>;

    /// The size is the first extent of the worker's octrees, which grow as needed.
    explicit AiThreadDecorator(float size);
    ~AiThreadDecorator() override;

    void Start();

    /// For good: no request is handled and no callback is called from here on.
    void Stop();
    bool IsAlive() const;

    /// The last step of a tick: wakes the worker and delivers the answers that it has ready.
    void Update();

    void TryUpdateAgent(const Agent& agent, Vector3 position, Quaternion orientation);

    /// Keeps the position that the sensors have for the agent, and finds one if they have none.
    void TryUpdateAgent(const Agent& agent);

    void RegisterBody(const Agent& agent, const BodyExtent& body);
    void RegisterVision(const Agent& agent, const VisionCone& vision);
    void RegisterAudition(const Agent& agent, const AuditionRanges& audition);
    void RegisterActivation(const Agent& agent, const ActivationRole& activation);
    void RegisterSmartObjectInteractor(const Agent& agent, float radius);

    /// Keeps a clone of the agent's navigation settings. It stays on the main thread, since it shares the agent's
    /// graph and mesh, and no question to the worker needs it.
    void RegisterGps(const Agent& agent, const Gps& gps);

    /// Drops the agent's properties, results and callbacks.
    void CleanAgentInformation(const Agent& agent);

    void RegisterSmartObject(const SmartObject& smartObject);
    void RemoveSmartObject(const SmartObject& smartObject);
    void RegisterPheromone(const Pheromone& pheromone);
    void RemovePheromone(uint32_t pheromoneId);

    /// Both include the room's occluder.
    void RegisterEnvironmentRoom(const EnvironmentRoom& room);
    void RemoveEnvironmentRoom(const EnvironmentRoom& room);

    /// For the agents that are in no room.
    void SetWorldOccluder(std::shared_ptr<const Occluder> occluder);

    // An agent can be seen, or heard, while it has been synced more often than unsynced.
    void SyncVisualAgent(const Agent& agent) { Post(MessageType::SYNC_VISUAL, agent); }
    void UnsyncVisualAgent(const Agent& agent) { Post(MessageType::UNSYNC_VISUAL, agent); }
    void SyncAgentAudio(const Agent& agent) { Post(MessageType::SYNC_AUDIO, agent); }
    void UnsyncAgentAudio(const Agent& agent) { Post(MessageType::UNSYNC_AUDIO, agent); }

    // A question goes unanswered when the agent has not registered what it needs.
    void ComputeVision(const Agent& agent) { Post(MessageType::COMPUTE_VISION, agent); }
    void ComputeAudition(const Agent& agent) { Post(MessageType::COMPUTE_AUDIO, agent); }
    void ComputeSmartObjects(const Agent& agent) { Post(MessageType::COMPUTE_SMARTOBJECT, agent); }
    void ComputePheromone(const Agent& agent) { Post(MessageType::COMPUTE_PHEROMONE, agent); }

    /// No operation answers it: the worker skips it.
    void ComputeNavMesh(const Agent& agent) { Post(MessageType::COMPUTE_NAVMESH, agent); }

    /// The answers go to the passive agents that gain their first active character or lose their last.
    void ComputeActivation(const Agent& agent) { Post(MessageType::COMPUTE_ACTIVATION, agent); }

    /// Answered, with the room's id, only when the agent has entered a room.
    void ComputeEnvironementRoom(const Agent& agent) { Post(MessageType::COMPUTE_ROOM, agent); }

    /// A callback that is registered twice is called twice.
    void RegisterMessageCallback(const Agent& agent, MessageType type, AnswerCallback callback);
    void RemoveMessageCallback(const Agent& agent, MessageType type, const AnswerCallback& callback);

    /// Where the worker's operations leave their answers for the next Update.
    ConcurrentQueue<ThreadMessage>& AnswersQueue();

    // These refill the two lists with the agent's latest result, nearest first.
    void NearAgentsList(AgentId agentId, std::vector<AgentId>& ids, std::vector<float>& distances);
    void NearAudioAgentsList(AgentId agentId, std::vector<AgentId>& ids, std::vector<float>& distances);
    void NearSmartObjectsList(AgentId agentId, std::vector<uint32_t>& ids, std::vector<float>& sqrDistances);
    void NearPheromoneList(AgentId agentId, std::vector<uint32_t>& ids, std::vector<float>& sqrDistances);

private:
    void Post(MessageType type, const Agent& agent);
    void Post(MessageType type, uint32_t targetId);
    void WakeWorker();
    void DeliverAnswers();
    Event<uint32_t>* FindCallbacks(AgentId agentId, MessageType type);

    std::unique_ptr<SensorExchange> _exchange;
    std::unique_ptr<SensorThread> _sensorThread;
    /// Events, not signals: each registration counts, so a callback registered twice is called twice and needs two
    /// removals.
    AgentTable<OrderedMap<MessageType, Event<uint32_t>>> _agentIdToMsgCallback;
    AgentTable<Ref<Gps>> _agentIdToGps;
    /// The answers being delivered.
    std::vector<ThreadMessage> _messages;
};

} // namespace Quillon
