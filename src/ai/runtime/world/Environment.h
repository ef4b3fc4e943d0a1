#pragma once

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/rooms/LogicLayerMap.h"
#include "ai/runtime/world/TimerList.h"
#include "ai/runtime/world/WorldClock.h"
#include "base/object/FunctionRef.h"

#include <memory>

namespace Engine {
class Terrain;
}

namespace Quillon {

class AbstractNavigationSupport;
class AiThreadDecorator;
class Occluder;
class PathManager;
class Pheromone;
class RoomManager;
class SmartObject;

/// One AI world: the clock that paces the agents of a scene layer, and the registry of all that lives there. It does no
/// AI work itself; modules bind to its signals. Times given to it are seconds of real time since start-up.
class Environment final : public Object
{
public:
    static constexpr float DEFAULT_SIZE = 64.0f;

    const int layer;

    /// The way to the world's sensor worker.
    const Ref<AiThreadDecorator> proxy;
    const Ref<RoomManager> roomManager;
    const Ref<PathManager> pathManager;
    Handle<Terrain> terrainReference;

    /// The world's own navigation supports, by name.
    OrderedMap<std::string, Ref<AbstractNavigationSupport>> navigationManager;

    /// The three signals of a tick, in their order. Timers, pheromones, removals and sensor answers follow them.
    Signal<Environment&> updateStarted;
    Signal<Environment&> updated;
    Signal<Environment&> updateEnded;

    /// Late in every frame while the world runs.
    Signal<Environment&> frameUpdated;
    Signal<Environment&> paused;
    Signal<Environment&> resumed;

    /// Carries the previous scale.
    Signal<float, Environment&> timeScaled;

    /// Raised before the agent's modules are initialised.
    Signal<Agent&> agentAdded;

    /// Raised while the agent still has its job, its team and its modules.
    Signal<Agent&> agentRemoved;
    Signal<SmartObject&> smartObjectAdded;
    Signal<SmartObject&> smartObjectRemoved;
    Signal<AbstractNavigationSupport&> navmeshAdded;

    explicit Environment(int sceneLayer);

    /// The size is the first extent of the sensors' octrees.
    Environment(float size, int sceneLayer);

    void Start();

    /// One fixed step, which runs a tick when one is due.
    void Update(double realTime);
    void FrameUpdate(double realTime);
    void Pause(double realTime);

    /// Does nothing to a world that is running.
    void Resume(double realTime);

    /// Disposes all that lives here, and the loaded AI files of the whole process. It stays in the EnvironmentManager.
    void Dispose();
    bool IsDisposed() const { return _isDisposed; }
    std::string ToString() const;

    bool Running() const { return _clock.Running(); }
    int SkippedFrames() const { return _clock.skippedFrames; }
    void SetSkippedFrames(int fixedSteps) { _clock.skippedFrames = fixedSteps; }
    int UpdateFrequency() const { return _clock.UpdateFrequency(); }
    void SetUpdateFrequency(int ticksPerSecond) { _clock.SetUpdateFrequency(ticksPerSecond); }
    float TimeScale() const { return _clock.TimeScale(); }

    /// Sets the engine's time scale too.
    void SetTimeScale(float timeScale);

    /// The scaled time since the previous tick: the time step of modules.
    float UpdateDeltaTime() const { return _clock.UpdateDeltaTime(); }
    float FrameDeltaTime() const { return _clock.FrameDeltaTime(); }
    float FixedDeltaTime() const { return _clock.FixedDeltaTime(); }
    float LastUpdateTime() const { return _clock.LastUpdateTime(); }

    /// Frames in a second of the world's time.
    float Fps() const { return _clock.Fps(); }

    /// Initialises the agent's modules. An agent that is here already is ignored.
    void AddAgent(const Ref<Agent>& agent);

    /// The agent leaves, and is disposed, at the end of this tick or the next.
    void RemoveAgent(Agent& agent);
    bool HasAgent(const Agent& agent) const { return _agentIdToAgent.Contains(agent.id); }
    int NumAgents() const { return _agentIdToAgent.Size(); }
    AgentList Agents() const;
    Ref<Agent> GetAgentById(AgentId id) const { return _agentIdToAgent.GetOr(id, nullptr); }
    Ref<Agent> GetAgentByTag(std::string_view tag) const { return _tagToAgent.GetOr(tag, nullptr); }
    Ref<Agent> GetAgentBySceneObject(const SceneObject& object) const;
    void SetTag(const std::string& tag, Agent& agent);

    void AddSmartObject(const Ref<SmartObject>& smartObject);
    void RemoveSmartObject(SmartObject& smartObject);
    bool HasSmartObject(const SmartObject& smartObject) const;
    std::vector<Ref<SmartObject>> SmartObjects() const;
    std::vector<Ref<SmartObject>> GetSmartObjectsByLayer(std::string_view layerName) const;
    Ref<SmartObject> GetSmartObjectById(uint32_t id) const { return _smartObjectIdToSO.GetOr(id, nullptr); }
    Ref<SmartObject> GetSmartObjectByTag(std::string_view tag) const { return _tagToSmartObject.GetOr(tag, nullptr); }
    Ref<SmartObject> GetSmartObjectBySceneObject(const SceneObject& object) const;
    void SetTag(const std::string& tag, SmartObject& smartObject);

    /// Of two teams or jobs of one name both are listed, and the name finds the later.
    Ref<Team> AddTeam(Ref<Team> team);
    const std::vector<Ref<Team>>& Teams() const { return _teams; }
    int NumTeams() const { return static_cast<int>(_teams.size()); }
    Ref<Team> GetTeamByIndex(int index) const;
    Ref<Team> GetTeamByName(std::string_view name) const { return _teamNameToTeam.GetOr(name, nullptr); }
    bool HasTeam(std::string_view name) const { return _teamNameToTeam.Contains(name); }

    Ref<Job> AddJob(Ref<Job> job);
    int NumJobs() const { return static_cast<int>(_jobs.size()); }
    Ref<Job> GetJobByIndex(int index) const;
    Ref<Job> GetJobByName(std::string_view name) const { return _jobNameToJob.GetOr(name, nullptr); }
    bool HasJob(std::string_view name) const { return _jobNameToJob.Contains(name); }

    void AddTimer(Timer& timer) { _timers.Add(timer); }
    void RemoveTimer(Timer& timer) { _timers.Remove(timer); }
    bool IsTimerValid(const Ref<Timer>& timer) const { return timer && _timers.Contains(*timer); }

    /// If one of the same type lies within `deltaRestore`, that one is restored instead.
    void AddPheromone(const Ref<Pheromone>& newPheromone, float deltaRestore);

    /// Removes those that lie closer than `size` to the position.
    void ClearPheromone(Vector3 position, float size);
    Ref<Pheromone> GetPheromone(uint32_t id) const { return _pheromoneIdToPheromone.GetOr(id, nullptr); }
    std::vector<Ref<Pheromone>> Pheromones() const;

    /// Limits the senses of the agents that are in no room.
    const std::shared_ptr<const Occluder>& GetOccluder() const { return _occluderRawMap; }
    void SetOccluder(std::shared_ptr<const Occluder> occluder);

    void AddLogicLayer(const Ref<LogicLayer>& logicLayer) { _logicLayers.Add(logicLayer); }
    const LogicLayerMap& LogicLayers() const { return _logicLayers; }
    std::vector<LogicLayerChannelEnum> AvailableChannels() const { return _logicLayers.Channels(); }

    /// Replaces a support of the same name.
    void AddNavigationSupport(const Ref<AbstractNavigationSupport>& support);

    // Both go by the agent's room; see RoomManager.
    Ref<LogicLayer> FindLayer(LogicLayerChannelEnum channel, const Agent& agent) const;
    Ref<AbstractNavigationSupport> GetNavigationSupport(const Agent& agent, std::string_view navmeshKey) const;

private:
    void Tick();
    void RemovePheromonesIf(FunctionRef<bool(Pheromone&)> matches);
    void OnModuleAdded(Agent& agent, AbstractModule& module);
    void OnModuleRemoved(Agent& agent, AbstractModule& module);
    void RemoveQueuedAgents();
    void Dismiss(Agent& agent);
    void RemoveQueuedSmartObjects();
    void DisposeAgents();
    void DisposeSmartObjects();
    void DisposeClockSignals();
    void DisposeGround();
    void DisposeJobsAndTeams();

    WorldClock _clock;
    TimerList _timers;

    AgentTable<Ref<Agent>> _agentIdToAgent;
    OrderedMap<std::string, Ref<Agent>> _tagToAgent;
    AgentList _toRemoveAgents;

    OrderedMap<uint32_t, Ref<SmartObject>> _smartObjectIdToSO;
    OrderedMap<std::string, Ref<SmartObject>> _tagToSmartObject;
    std::vector<Ref<SmartObject>> _toRemoveSmartObjects;

    std::vector<Ref<Team>> _teams;
    OrderedMap<std::string, Ref<Team>> _teamNameToTeam;
    std::vector<Ref<Job>> _jobs;
    OrderedMap<std::string, Ref<Job>> _jobNameToJob;

    OrderedMap<uint32_t, Ref<Pheromone>> _pheromoneIdToPheromone;
    std::vector<uint32_t> _toRemovePheromoneId;

    std::shared_ptr<const Occluder> _occluderRawMap;
    LogicLayerMap _logicLayers;

    bool _isDisposed = false;
};

} // namespace Quillon
