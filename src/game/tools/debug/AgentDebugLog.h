#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "base/containers/OrderedMap.h"
#include "engine/scene/Component.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace Quillon {
class Agent;
}

namespace Halberd {

/// Collects free-text debug lines for the watched agents, merges them into one text each on a background thread, and
/// prints an agent's text to the console on request. The last one created is the one that the static calls reach.
class AgentDebugLog final : public Engine::Component
{
    DECLARE_TYPE(AgentDebugLog, Engine::Component);

public:
    /// Lines that may wait between two merges of one agent. A line past them merges at once, on the caller's thread.
    static constexpr int BUFFER_SIZE = 100'000;

    /// Between two merges.
    static constexpr std::chrono::milliseconds FLUSH_PERIOD{10};

    static void Describe(TypeBuilder<AgentDebugLog>& type);

    ~AgentDebugLog() override;

    /// Each does nothing without a component, for an agent that is not watched, and, but the first, for one whose
    /// log was never started.
    static void StartLog(const Quillon::Agent& agent);
    static void AddLog(const Quillon::Agent& agent, std::string line);
    static void DebugLog(const Quillon::Agent& agent);
    static bool CheckInstance();

    /// The watch list, which the console's "agentlog" edits. The lines of an agent that is not in it are dropped.
    static void Watch(Quillon::AgentId agentId, bool isWatched);
    static std::vector<Quillon::AgentId> WatchedAgents();

    /// Everything merged for the agent so far, or empty.
    static std::string MergedText(Quillon::AgentId agentId);

private:
    struct AgentLog
    {
        void AddLog(std::string line);
        void Flush();

        std::string builder;
        std::vector<std::string> buffer = std::vector<std::string>(BUFFER_SIZE);
        int bufferIndex = 0;
        Handle<Quillon::Agent> agent;
    };

    static AgentDebugLog* Instance();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnQuit() override;
    void StartThread();
    void StopThread();
    void FlushLoop();
    bool IsWatched(Quillon::AgentId agentId) const;

    std::mutex _threadLock;
    std::thread _thread;
    OrderedMap<Quillon::AgentId, std::unique_ptr<AgentLog>> _agentIdToLog;
    std::atomic<bool> _working = false;
    bool _isStarted = false;
    std::vector<int> _agentIdsToWatch;
};

} // namespace Halberd
