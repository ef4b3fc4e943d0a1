/*
 * Runs one AI world and keeps the registry of what lives in it. A fixed step asks the clock
 * whether a tick is due; the tick raises its three signals, advances timers and pheromones, takes
 * out what was queued for removal, and updates the proxy last. Agents and smart objects enter at
 * once but leave through queues, so a listener may ask for a removal in the middle of a tick.
 * Changes that the sensors must know of are passed to the proxy along with the change to the
 * registry. Dispose takes everything down, and the flag it sets stops further ticks.
 */
#include "ai/runtime/world/Environment.h"

#include "ai/foundation/registries/Marker.h"
#include "ai/foundation/registries/Provider.h"
#include "ai/navigation/waypoints/PathManager.h"
#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/navigation/supports/AbstractNavigationSupport.h"
#include "ai/runtime/perception/Pheromone.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "ai/runtime/sensors/AiThreadDecorator.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/state-machines/FSMGraph.h"
#include "ai/runtime/symbols/ReferenceSymbol.h"
#include "ai/runtime/trees/BehaviourTree.h"
#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"
#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

/// So that the next world reads its files again.
void ForgetLoadedFiles()
{
    Marker::ClearAll();
    Provider<BehaviourTree>::Instance().Clear();
    Provider<FSMGraph>::Instance().Clear();
    Provider<Archetype>::Instance().Clear();
    Provider<ReferenceSymbol>::Instance().Clear();
}

void ReportAgentCounters()
{
    // Reading the counters also zeroes them, so the next battle counts from nothing. With 12
    // created and 10 destroyed, the last line reports 2.
    const auto [created, destroyed] = std::exchange(Global<AgentCounters>(), {});
    Console::Warning(fmt::format("Last battle agent created: {}", created));
    Console::Warning(fmt::format("Last battle agent destroyed: {}", destroyed));
    Console::Warning(fmt::format("Agent diff: {}", created - destroyed));
}

/// A tag that has since been given to another stays with that one.
template <class T>
void Untag(OrderedMap<std::string, Ref<T>>& tagged, const std::string& tag, const T& bearer)
{
    // If "boss" went to one agent and then to another, the map holds the second, and the first
    // one's leaving removes nothing.
    if (tagged.GetOr(tag, nullptr) == &bearer) {
        tagged.Remove(tag);
    }
}

} // namespace

Environment::Environment(int sceneLayer) : Environment(DEFAULT_SIZE, sceneLayer) {}

// The room manager is handed a world still under construction: members declared after it, such as
// the path manager and the agent tables, do not exist yet at that moment.
Environment::Environment(float size, int sceneLayer)
    : layer(sceneLayer),
      proxy(New<AiThreadDecorator>(size)),
      roomManager(New<RoomManager>(*this)),
      pathManager(New<PathManager>())
{
}

void Environment::Start()
{
    // The engine's scale is shared, and a disposed world leaves it at 1, so a starting world
    // applies its own.
    Time::SetScale(TimeScale());
    _clock.Restart();
    proxy->Start();
}

void Environment::Update(double realTime)
{
    if (!_isDisposed && _clock.Step(realTime)) {
        Tick();
    }
}

void Environment::FrameUpdate(double realTime)
{
    // The clock is told of every frame, paused or not; only the signal depends on the world
    // running.
    _clock.Frame(realTime);
    if (Running()) {
        frameUpdated.Execute(*this);
    }
}

void Environment::Pause(double realTime)
{
    // Unlike Resume, this raises its signal even when the world is paused already.
    _clock.Pause(realTime);
    paused.Execute(*this);
}

void Environment::Resume(double realTime)
{
    if (_clock.Resume(realTime)) {
        resumed.Execute(*this);
    }
}

void Environment::Dispose()
{
    if (_isDisposed) {
        return;
    }
    // Disposing agents or listeners may drop the last outside reference to the world; this one
    // keeps it alive until the function ends.
    const Ref<Environment> keep = this;
    // The proxy stops before the agents and smart objects it was told about are disposed.
    proxy->Stop();
    DisposeAgents();
    DisposeSmartObjects();
    DisposeClockSignals();
    DisposeGround();
    // Set on the engine alone: the world's clock keeps its scale, and timeScaled is not raised.
    Time::SetScale(1.0f);
    DisposeJobsAndTeams();
    _pheromoneIdToPheromone.Clear();
    _timers.Dispose();
    ForgetLoadedFiles();
    ReportAgentCounters();
    _isDisposed = true;
}

std::string Environment::ToString() const
{
    return fmt::format("Num agents : {}", NumAgents());
}

void Environment::SetTimeScale(float timeScale)
{
    // Read before the clock is changed, because listeners receive the old scale: going from 1 to 2
    // they get 1. Setting the same scale again still reaches the engine but raises nothing.
    const float previous = TimeScale();
    _clock.SetTimeScale(timeScale);
    Time::SetScale(timeScale);
    if (timeScale != previous) {
        timeScaled.Execute(previous, *this);
    }
}

void Environment::AddAgent(const Ref<Agent>& agent)
{
    if (!_agentIdToAgent.TryAdd(agent->id, agent)) {
        return;
    }
    agentAdded.Execute(*agent);
    proxy->SyncVisualAgent(*agent);
    // Bound before SetEnvironment, so that a module announced from here on, even during that call,
    // is initialised through OnModuleAdded.
    agent->moduleAdded.Bind({this, &Environment::OnModuleAdded});
    agent->moduleRemoved.Bind({this, &Environment::OnModuleRemoved});
    agent->SetEnvironment(this);
    agent->added.Execute(*agent);
}

void Environment::RemoveAgent(Agent& agent)
{
    // Only queues the agent, which stays registered until the tick gets to it. A second call
    // before then queues it again, which RemoveQueuedAgents tolerates.
    if (HasAgent(agent)) {
        _toRemoveAgents.emplace_back(&agent);
    }
}

AgentList Environment::Agents() const
{
    return _agentIdToAgent.Values();
}

Ref<Agent> Environment::GetAgentBySceneObject(const SceneObject& object) const
{
    // There is no map by scene object, so this walks the agents; the cost grows with their number.
    // Agents without an actor are passed over.
    for (const auto& [id, agent] : _agentIdToAgent) {
        if (agent->actor && agent->actor->sceneObject == &object) {
            return agent;
        }
    }
    return nullptr;
}

void Environment::SetTag(const std::string& tag, Agent& agent)
{
    // An earlier bearer keeps its agentKey although the map now leads elsewhere; Untag relies on
    // the comparison for that case.
    _tagToAgent.Set(tag, &agent);
    agent.agentKey = tag;
}

void Environment::AddSmartObject(const Ref<SmartObject>& smartObject)
{
    if (!_smartObjectIdToSO.TryAdd(smartObject->id, smartObject)) {
        return;
    }
    smartObjectAdded.Execute(*smartObject);
    proxy->RegisterSmartObject(*smartObject);
    // Set after the signal and the registration, so listeners of smartObjectAdded cannot count on
    // it.
    smartObject->environment = this;
}

void Environment::RemoveSmartObject(SmartObject& smartObject)
{
    if (HasSmartObject(smartObject)) {
        _toRemoveSmartObjects.emplace_back(&smartObject);
    }
}

bool Environment::HasSmartObject(const SmartObject& smartObject) const
{
    return _smartObjectIdToSO.Contains(smartObject.id);
}

std::vector<Ref<SmartObject>> Environment::SmartObjects() const
{
    return _smartObjectIdToSO.Values();
}

std::vector<Ref<SmartObject>> Environment::GetSmartObjectsByLayer(std::string_view layerName) const
{
    return Filter(SmartObjects(), [layerName](const Ref<SmartObject>& object) { return object->layer == layerName; });
}

Ref<SmartObject> Environment::GetSmartObjectBySceneObject(const SceneObject& object) const
{
    for (const auto& [id, smartObject] : _smartObjectIdToSO) {
        if (smartObject->actor == &object) {
            return smartObject;
        }
    }
    return nullptr;
}

void Environment::SetTag(const std::string& tag, SmartObject& smartObject)
{
    _tagToSmartObject.Set(tag, &smartObject);
    smartObject.tag = tag;
}

Ref<Team> Environment::AddTeam(Ref<Team> team)
{
    // The team finds its allies and opponents through this handle, so it is set before the team is
    // listed.
    team->environment = this;
    _teams.push_back(team);
    _teamNameToTeam.Set(team->name, team);
    return team;
}

Ref<Team> Environment::GetTeamByIndex(int index) const
{
    return HasIndex(_teams, index) ? _teams[index] : nullptr;
}

Ref<Job> Environment::AddJob(Ref<Job> job)
{
    _jobNameToJob.Set(job->name, job);
    _jobs.push_back(job);
    return job;
}

Ref<Job> Environment::GetJobByIndex(int index) const
{
    return HasIndex(_jobs, index) ? _jobs[index] : nullptr;
}

void Environment::AddPheromone(const Ref<Pheromone>& newPheromone, float deltaRestore)
{
    for (const auto& [id, pheromone] : _pheromoneIdToPheromone) {
        // Squared values spare a square root. With a deltaRestore of 2, a pheromone 1.5 away gives
        // 2.25 against 4 and is restored, and the new one is dropped. A distance of exactly 2
        // counts too, and only the first match is restored.
        const float sqrDistance = Math::DistanceSquared(pheromone->position, newPheromone->position);
        if (pheromone->type == newPheromone->type && sqrDistance <= deltaRestore * deltaRestore) {
            pheromone->Restore();
            return;
        }
    }
    if (_pheromoneIdToPheromone.TryAdd(newPheromone->id, newPheromone)) {
        proxy->RegisterPheromone(*newPheromone);
    }
}

std::vector<Ref<Pheromone>> Environment::Pheromones() const
{
    return _pheromoneIdToPheromone.Values();
}

void Environment::ClearPheromone(Vector3 position, float size)
{
    // The border itself is spared: with a size of 3, a pheromone exactly 3 away gives 9 < 9 and
    // stays.
    RemovePheromonesIf(
        [&](const Pheromone& pheromone) { return Math::DistanceSquared(pheromone.position, position) < size * size; });
}

void Environment::SetOccluder(std::shared_ptr<const Occluder> occluder)
{
    _occluderRawMap = std::move(occluder);
    proxy->SetWorldOccluder(_occluderRawMap);
}

void Environment::AddNavigationSupport(const Ref<AbstractNavigationSupport>& support)
{
    navigationManager.Set(support->name, support);
    navmeshAdded.Execute(*support);
}

Ref<LogicLayer> Environment::FindLayer(LogicLayerChannelEnum channel, const Agent& agent) const
{
    return roomManager->FindLayer(channel, agent);
}

Ref<AbstractNavigationSupport> Environment::GetNavigationSupport(const Agent& agent, std::string_view navmeshKey) const
{
    return roomManager->GetNavmesh(agent, navmeshKey);
}

void Environment::Tick()
{
    // A listener may let go of the last reference to the world in mid-tick.
    const Ref<Environment> keep = this;
    updateStarted.Execute(*this);
    updated.Execute(*this);
    updateEnded.Execute(*this);
    _timers.Update(UpdateDeltaTime());
    // The test also ages the pheromone, so it must run exactly once for each pheromone in a tick.
    RemovePheromonesIf([this](Pheromone& pheromone) { return pheromone.Update(UpdateDeltaTime()); });
    // Removals follow the signals, timers and pheromones, so what those queued leaves in this same
    // tick. Agents go first: a smart object queued by a leaving agent still goes now, while an
    // agent queued by a leaving smart object waits for the next tick.
    RemoveQueuedAgents();
    RemoveQueuedSmartObjects();
    proxy->Update();
}

void Environment::RemovePheromonesIf(FunctionRef<bool(Pheromone&)> matches)
{
    // The ids are gathered first, because removing from the map while walking it would upset the
    // walk. The list is a member so that its memory is reused.
    _toRemovePheromoneId.clear();
    for (const auto& [id, pheromone] : _pheromoneIdToPheromone) {
        if (matches(*pheromone)) {
            _toRemovePheromoneId.push_back(id);
        }
    }
    for (const uint32_t id : _toRemovePheromoneId) {
        _pheromoneIdToPheromone.Remove(id);
        proxy->RemovePheromone(id);
    }
}

void Environment::OnModuleAdded(Agent& agent, AbstractModule& module)
{
    module.Initialize(*this);
}

void Environment::OnModuleRemoved(Agent& agent, AbstractModule& module)
{
    module.Reset();
}

void Environment::RemoveQueuedAgents()
{
    // One agent's leaving may queue another's.
    for (size_t index = 0; index < _toRemoveAgents.size(); ++index) {
        // A copy, not a reference: the queue may grow and move its elements during Dismiss, and
        // the map's own reference goes on the next line.
        const Ref<Agent> agent = _toRemoveAgents[index];
        // An agent queued twice is dismissed once, as the second entry finds no id to remove.
        if (_agentIdToAgent.Remove(agent->id)) {
            Dismiss(*agent);
        }
    }
    _toRemoveAgents.clear();
}

void Environment::Dismiss(Agent& agent)
{
    // The agent is out of the id table by now, but its tag still finds it until Untag. Listeners
    // of agentRemoved run before the job and the team let go, and the agent's own signal runs
    // after.
    proxy->UnsyncVisualAgent(agent);
    proxy->CleanAgentInformation(agent);
    agentRemoved.Execute(agent);
    if (agent.job) {
        agent.job->Quit(agent);
    }
    if (agent.team) {
        agent.team->Remove(agent);
    }
    agent.removed.Execute(agent);
    agent.Reset();
    // Reads agentKey after Reset, so this works only if Reset leaves the key in place.
    Untag(_tagToAgent, agent.agentKey, agent);
    agent.Dispose();
}

void Environment::RemoveQueuedSmartObjects()
{
    for (size_t index = 0; index < _toRemoveSmartObjects.size(); ++index) {
        const Ref<SmartObject> smartObject = _toRemoveSmartObjects[index];
        if (_smartObjectIdToSO.Remove(smartObject->id)) {
            proxy->RemoveSmartObject(*smartObject);
            // The id no longer finds the object here, but its tag still does while the listeners
            // run.
            smartObjectRemoved.Execute(*smartObject);
            Untag(_tagToSmartObject, smartObject->tag, *smartObject);
            smartObject->Dispose();
        }
    }
    _toRemoveSmartObjects.clear();
}

void Environment::DisposeAgents()
{
    // Walks a copy, so a change to the registry during a disposal does not disturb the loop.
    // Dismiss is not used: agentRemoved is not raised for these agents.
    for (const Ref<Agent>& agent : Agents()) {
        agent->Dispose();
    }
    _agentIdToAgent.Clear();
    _toRemoveAgents.clear();
    _tagToAgent.Clear();
    agentAdded.Dispose();
    agentRemoved.Dispose();
}

void Environment::DisposeSmartObjects()
{
    for (const Ref<SmartObject>& smartObject : SmartObjects()) {
        smartObject->Dispose();
    }
    _smartObjectIdToSO.Clear();
    _toRemoveSmartObjects.clear();
    _tagToSmartObject.Clear();
    smartObjectAdded.Dispose();
    smartObjectRemoved.Dispose();
}

void Environment::DisposeClockSignals()
{
    updateStarted.Dispose();
    updated.Dispose();
    updateEnded.Dispose();
    frameUpdated.Dispose();
    paused.Dispose();
    resumed.Dispose();
    timeScaled.Dispose();
}

void Environment::DisposeGround()
{
    for (const Ref<AbstractNavigationSupport>& support : navigationManager.Values()) {
        support->Dispose();
    }
    navigationManager.Clear();
    navmeshAdded.Dispose();
    pathManager->Dispose();
    terrainReference.Reset();
    // Goes through the setter so that the proxy lets go of the map as well; in Dispose this call
    // reaches a proxy that has been stopped.
    SetOccluder(nullptr);
    _logicLayers.Clear();
    roomManager->Dispose();
}

void Environment::DisposeJobsAndTeams()
{
    // The member list is emptied before the walk, so nothing a job does on disposal can change the
    // list being walked. NumJobs is 0 by then, though names still find jobs until the map is
    // cleared. Teams follow the same pattern.
    for (const Ref<Job>& job : std::exchange(_jobs, {})) {
        job->Dispose();
    }
    _jobNameToJob.Clear();
    for (const Ref<Team>& team : std::exchange(_teams, {})) {
        team->Dispose();
    }
    _teamNameToTeam.Clear();
}

} // namespace Quillon
