/*
 * Passes data between the main thread and the sensor worker through one shared SensorExchange.
 * Registrations put copies into its tables, and small messages then tell the worker which agent,
 * object or room to look at. Update, once a tick, wakes the worker if messages wait and raises the
 * callbacks for the answers that have come back. The callbacks and the navigation clones stay
 * outside the exchange, on the main thread. In lock-step the main thread waits for each pass to
 * end, so the timing of answers is fixed.
 */
#include "ai/runtime/sensors/AiThreadDecorator.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/locomotion/Gps.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/perception/Pheromone.h"
#include "ai/runtime/rooms/EnvironmentRoom.h"
#include "ai/runtime/sensors/SensorExchange.h"
#include "ai/runtime/sensors/SensorThread.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "base/object/Global.h"
#include "base/tasks/Scheduler.h"
#include "engine/scene/SceneObject.h"

namespace Quillon {

namespace {

// A body's scene object comes first, then the BodyModule's origin, and the world's origin when the
// agent has neither.
Vector3 StartingPositionOf(const Agent& agent)
{
    if (agent.HasBody()) {
        return agent.actor->sceneObject->transform.Position();
    }
    const Ref<BodyModule> body = agent.GetModule<BodyModule>();
    return body ? body->Origin() : Math::ZERO;
}

// The caller gets copies of both lists, which later results of the worker cannot change.
void CopyResult(NearListTable& results, AgentId agentId, std::vector<uint32_t>& ids, std::vector<float>& distances)
{
    results.Access(agentId, [&](const NearList& result) {
        ids = result.ids;
        distances = result.distances;
    });
}

} // namespace

// The thread works on the exchange that _exchange owns. Being declared first, _exchange is built
// before the thread and destroyed after it; swapping the two members would break that.
AiThreadDecorator::AiThreadDecorator(float size)
    : _exchange(std::make_unique<SensorExchange>()), _sensorThread(std::make_unique<SensorThread>(*_exchange, size))
{
}

// Defined here because the unique_ptrs need the full SensorExchange and SensorThread, which the
// header only declares.
AiThreadDecorator::~AiThreadDecorator() = default;

void AiThreadDecorator::Start()
{
    _sensorThread->Start();
    if (Global<Scheduler>().isLockStep) {
        _sensorThread->WaitUntilIdle();
    }
}

void AiThreadDecorator::Stop()
{
    _sensorThread->Stop();
}

bool AiThreadDecorator::IsAlive() const
{
    return _sensorThread->IsAlive();
}

void AiThreadDecorator::Update()
{
    if (!Global<Scheduler>().isLockStep) {
        // Waking comes first so that the worker can compute while the callbacks run.
        WakeWorker();
        DeliverAnswers();
        return;
    }

    // The pass runs while nothing else does, and its answers wait for the next tick as they do in a free run.
    DeliverAnswers();
    // Questions that the callbacks have just asked belong to this pass. One asked in tick 5,
    // before or during the delivery, is computed at the end of tick 5 and answered in tick 6.
    WakeWorker();
    _sensorThread->WaitUntilIdle();
}

void AiThreadDecorator::TryUpdateAgent(const Agent& agent, Vector3 position, Quaternion orientation)
{
    _exchange->agents.Access(agent.id, [&](AgentProperties& properties) {
        properties.position = position;
        properties.orientation = orientation;
    });
    // Posted after the write, so that the worker finds the new position when it reaches the
    // message. The other registrations that post keep the same order.
    Post(MessageType::UPDATE, agent);
}

void AiThreadDecorator::TryUpdateAgent(const Agent& agent)
{
    // Worked out before Access, which keeps scene and module lookups out of the callback. A known
    // position such as (3, 0, 4) is kept; the start only fills an empty one.
    const Vector3 start = StartingPositionOf(agent);
    _exchange->agents.Access(
        agent.id, [&](AgentProperties& properties) { properties.position = properties.position.value_or(start); });
    Post(MessageType::UPDATE, agent);
}

void AiThreadDecorator::RegisterBody(const Agent& agent, const BodyExtent& body)
{
    // No message follows: the extent just lies ready in the table, as do the vision, audition and
    // interaction radius below.
    _exchange->agents.Access(agent.id, [&](AgentProperties& properties) { properties.body = body; });
}

void AiThreadDecorator::RegisterVision(const Agent& agent, const VisionCone& vision)
{
    _exchange->agents.Access(agent.id, [&](AgentProperties& properties) { properties.vision = vision; });
}

void AiThreadDecorator::RegisterAudition(const Agent& agent, const AuditionRanges& audition)
{
    _exchange->agents.Access(agent.id, [&](AgentProperties& properties) { properties.audition = audition; });
}

void AiThreadDecorator::RegisterActivation(const Agent& agent, const ActivationRole& activation)
{
    _exchange->agents.Access(agent.id, [&](AgentProperties& properties) { properties.activation = activation; });
    // The role also decides which message is sent, so registering again with the other role moves
    // the agent over.
    Post(activation.activeCharacter ? MessageType::SET_ACTIVE : MessageType::SET_PASSIVE, agent);
}

void AiThreadDecorator::RegisterSmartObjectInteractor(const Agent& agent, float radius)
{
    _exchange->agents.Access(agent.id, [&](AgentProperties& properties) { properties.interactionRadius = radius; });
}

void AiThreadDecorator::RegisterGps(const Agent& agent, const Gps& gps)
{
    // Replaces an earlier clone. Settings that the agent changes later, other than in the shared
    // graph and mesh, show up here only after another call.
    _agentIdToGps.Set(agent.id, gps.Clone());
}

void AiThreadDecorator::CleanAgentInformation(const Agent& agent)
{
    // The callbacks go at once, so answers still queued for this agent are dropped on delivery.
    // The worker's data goes only when it handles the message.
    _agentIdToMsgCallback.Remove(agent.id);
    _agentIdToGps.Remove(agent.id);
    Post(MessageType::CLEAN_AGENT_DATA, agent);
}

void AiThreadDecorator::RegisterSmartObject(const SmartObject& smartObject)
{
    // The position is read once, so an object that moves has to be registered again.
    _exchange->smartObjects.Set(smartObject.id, {smartObject.Position() + smartObject.offset, smartObject.radius});
    Post(MessageType::SYNC_SMARTOBJECT, smartObject.id);
}

void AiThreadDecorator::RemoveSmartObject(const SmartObject& smartObject)
{
    _exchange->smartObjects.Remove(smartObject.id);
    Post(MessageType::UNSYNC_SMARTOBJECT, smartObject.id);
}

void AiThreadDecorator::RegisterPheromone(const Pheromone& pheromone)
{
    _exchange->pheromones.Set(pheromone.id, {pheromone.position, pheromone.size});
    Post(MessageType::SYNC_PHEROMONE, pheromone.id);
}

void AiThreadDecorator::RemovePheromone(uint32_t pheromoneId)
{
    _exchange->pheromones.Remove(pheromoneId);
    Post(MessageType::UNSYNC_PHEROMONE, pheromoneId);
}

void AiThreadDecorator::RegisterEnvironmentRoom(const EnvironmentRoom& room)
{
    // The occluder goes in before the message that announces the room. It is read at this moment:
    // one assigned to the room later is not passed on until the room is registered again.
    _exchange->occluderMap.Set(static_cast<int>(room.id), room.occluder);
    _exchange->rooms.Set(room.id, room.bounds);
    Post(MessageType::SYNC_ROOM, room.id);
}

void AiThreadDecorator::RemoveEnvironmentRoom(const EnvironmentRoom& room)
{
    _exchange->occluderMap.Remove(static_cast<int>(room.id));
    _exchange->rooms.Remove(room.id);
    Post(MessageType::UNSYNC_ROOM, room.id);
}

void AiThreadDecorator::SetWorldOccluder(std::shared_ptr<const Occluder> occluder)
{
    // Shares the table with the rooms' occluders, under a key of its own. No message is needed, as
    // no room changes.
    _exchange->occluderMap.Set(NO_ROOM, occluder);
}

void AiThreadDecorator::RegisterMessageCallback(const Agent& agent, MessageType type, AnswerCallback callback)
{
    _agentIdToMsgCallback.GetOrAdd(agent.id).GetOrAdd(type).Add(std::move(callback));
}

void AiThreadDecorator::RemoveMessageCallback(const Agent& agent, MessageType type, const AnswerCallback& callback)
{
    // Looks up without adding, so a removal after CleanAgentInformation does nothing and leaves no
    // empty entry behind.
    if (Event<uint32_t>* callbacks = FindCallbacks(agent.id, type)) {
        callbacks->Remove(callback);
    }
}

ConcurrentQueue<ThreadMessage>& AiThreadDecorator::AnswersQueue()
{
    return _exchange->answersQueue;
}

void AiThreadDecorator::NearAgentsList(AgentId agentId, std::vector<AgentId>& ids, std::vector<float>& distances)
{
    CopyResult(_exchange->seenAgents, agentId, ids, distances);
}

void AiThreadDecorator::NearAudioAgentsList(AgentId agentId, std::vector<AgentId>& ids, std::vector<float>& distances)
{
    CopyResult(_exchange->heardAgents, agentId, ids, distances);
}

void AiThreadDecorator::NearSmartObjectsList(AgentId agentId, std::vector<uint32_t>& ids,
                                             std::vector<float>& sqrDistances)
{
    CopyResult(_exchange->nearSmartObjects, agentId, ids, sqrDistances);
}

void AiThreadDecorator::NearPheromoneList(AgentId agentId, std::vector<uint32_t>& ids, std::vector<float>& sqrDistances)
{
    CopyResult(_exchange->nearPheromones, agentId, ids, sqrDistances);
}

void AiThreadDecorator::Post(MessageType type, const Agent& agent)
{
    Post(type, agent.id);
}

void AiThreadDecorator::Post(MessageType type, uint32_t targetId)
{
    // This only queues. The worker is woken in Update, so a tick's messages are usually handled
    // together, in the order they were posted.
    _exchange->messagesQueue.Push({type, targetId});
}

void AiThreadDecorator::WakeWorker()
{
    if (!_exchange->messagesQueue.IsEmpty()) {
        _sensorThread->Pulse();
    }
}

void AiThreadDecorator::DeliverAnswers()
{
    // Answers that arrive after this wait for the next Update, so one delivery cannot go on
    // without end.
    _exchange->answersQueue.TakeAll(_messages);

    // A callback may dispose the world.
    for (size_t index = 0; index < _messages.size() && IsAlive(); ++index) {
        const ThreadMessage answer = _messages[index];
        // Looked up afresh for each answer, because an earlier callback may have added or removed
        // registrations. An answer that nobody listens for is dropped.
        if (const Event<uint32_t>* callbacks = FindCallbacks(answer.targetId, answer.type)) {
            callbacks->Raise(answer.feedbackId);
        }
    }
}

// Null when the agent or the type has no entry. The pointer leads into the table, so use it at
// once and do not keep it.
Event<uint32_t>* AiThreadDecorator::FindCallbacks(AgentId agentId, MessageType type)
{
    auto* callbacksByType = _agentIdToMsgCallback.Find(agentId);
    return callbacksByType ? callbacksByType->Find(type) : nullptr;
}

} // namespace Quillon
