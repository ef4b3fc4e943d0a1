#pragma once

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/TimerList.h"
#include "ai/runtime/world/WorldClock.h"

namespace Quillon {

class SmartObject;

/// One AI world: the clock that paces the agents of a scene layer, and the registry of all that lives there. It does no
/// AI work itself; modules bind to its signals. Times given to it are seconds of real time since start-up.
class Environment final : public Object
{
public:
    const int layer;

    /// The three signals of a tick, in their order. Timers and removals follow them.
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

    explicit Environment(int sceneLayer) : layer(sceneLayer) {}

    void Start();

    /// One fixed step, which runs a tick when one is due.
    void Update(float time);
    void FrameUpdate(float time);
    void Pause(float realTime);

    /// Does nothing to a world that is running.
    void Resume(float realTime);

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
    AgentList Agents() const { return _agentIdToAgent.Values(); }
    Ref<Agent> GetAgentById(AgentId id) const { return _agentIdToAgent.GetOr(id, nullptr); }
    Ref<Agent> GetAgentByTag(std::string_view tag) const { return _tagToAgent.GetOr(tag, nullptr); }
    Ref<Agent> GetAgentBySceneObject(const SceneObject& object) const;
    void SetTag(const std::string& tag, Agent& agent);

    void AddSmartObject(const Ref<SmartObject>& smartObject);
    void RemoveSmartObject(SmartObject& smartObject);
    bool HasSmartObject(const SmartObject& smartObject) const;
    std::vector<Ref<SmartObject>> SmartObjects() const { return _smartObjectIdToSO.Values(); }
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

private:
    void Tick();
    void OnModuleAdded(Agent& agent, AbstractModule& module);
    void OnModuleRemoved(Agent& agent, AbstractModule& module);
    void RemoveQueuedAgents();
    void Dismiss(Agent& agent);
    void RemoveQueuedSmartObjects();
    void DisposeAgents();
    void DisposeSmartObjects();
    void DisposeClockSignals();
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

    bool _isDisposed = false;
};

} // namespace Quillon
