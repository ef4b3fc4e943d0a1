/*
 * Keeps a text log for each watched agent whose log was started, and merges new lines into it in
 * the background. The static calls reach the current component through a global handle; AddLog
 * puts a line into the agent's buffer, and FlushLoop, a print or a full buffer moves the waiting
 * lines into the text that MergedText returns. _threadLock guards the map of logs and their
 * contents against the thread. An agent has to be watched before StartLog, and StartLog has to
 * come before AddLog, or the call has no effect.
 */
#include "game/tools/debug/AgentDebugLog.h"

#include "ai/runtime/agents/Agent.h"
#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "base/object/Global.h"

namespace Halberd {

namespace {

/// The component that registered itself last.
struct AgentDebugLogInstance
{
    Handle<AgentDebugLog> instance;
};

} // namespace

void AgentDebugLog::Describe(TypeBuilder<AgentDebugLog>& type)
{
    type.Field("agentIdsToWatch", &AgentDebugLog::_agentIdsToWatch);
}

// The body runs before the members are destroyed, so the thread has ended by the time the map and
// the mutex go.
AgentDebugLog::~AgentDebugLog()
{
    StopThread();
}

AgentDebugLog* AgentDebugLog::Instance()
{
    return Global<AgentDebugLogInstance>().instance.Get();
}

bool AgentDebugLog::CheckInstance()
{
    return Instance() != nullptr;
}

void AgentDebugLog::OnCreate()
{
    // A component created later takes the place of an earlier one here, and the static calls then
    // go to the later one.
    Global<AgentDebugLogInstance>().instance = this;
}

// Every battle has the component, so the thread starts only once there is an agent to watch.
void AgentDebugLog::OnStart()
{
    // Watch reads this flag: before the start it only edits the list, and the test below picks
    // that up; afterwards it starts the thread itself.
    _isStarted = true;
    if (!_agentIdsToWatch.empty()) {
        StartThread();
    }
}

void AgentDebugLog::StartThread()
{
    // Assigning a new thread over a joinable one would end the program, so a second call leaves
    // the running thread alone.
    if (_thread.joinable()) {
        return;
    }
    // Set before the thread exists, as FlushLoop could otherwise read false and return at once.
    _working = true;
    _thread = std::thread(&AgentDebugLog::FlushLoop, this);
}

// The thread is stopped and joined whenever the component goes, not only when the program quits: a joinable thread
// that is destroyed ends the program.
void AgentDebugLog::OnDestroy()
{
    StopThread();
}

void AgentDebugLog::OnQuit()
{
    StopThread();
}

void AgentDebugLog::StopThread()
{
    // The flag has to fall before the join, or the loop would never end. A caller must not hold
    // _threadLock here, because the loop may need it to finish its round. Repeated calls do no
    // harm: once joined, the thread is no longer joinable.
    _working = false;
    if (_thread.joinable()) {
        _thread.join();
    }
}

void AgentDebugLog::FlushLoop()
{
    while (_working) {
        {
            // The inner block releases the lock before the sleep, so callers can add lines during
            // the pause.
            const std::scoped_lock lock(_threadLock);
            for (auto& [agentId, log] : _agentIdToLog) {
                log->Flush();
            }
        }
        std::this_thread::sleep_for(FLUSH_PERIOD);
    }
}

bool AgentDebugLog::IsWatched(Quillon::AgentId agentId) const
{
    return Contains(_agentIdsToWatch, static_cast<int>(agentId));
}

void AgentDebugLog::StartLog(const Quillon::Agent& agent)
{
    AgentDebugLog* self = Instance();
    if (!self || !self->IsWatched(agent.id)) {
        return;
    }
    const std::scoped_lock lock(self->_threadLock);
    auto log = std::make_unique<AgentLog>();
    log->agent = const_cast<Quillon::Agent*>(&agent);
    self->_agentIdToLog.Set(agent.id, std::move(log));
}

void AgentDebugLog::AddLog(const Quillon::Agent& agent, std::string line)
{
    AgentDebugLog* self = Instance();
    if (!self || !self->IsWatched(agent.id)) {
        return;
    }
    const std::scoped_lock lock(self->_threadLock);
    // A watched agent without a started log has no entry, and its line is dropped.
    if (std::unique_ptr<AgentLog>* log = self->_agentIdToLog.Find(agent.id)) {
        (*log)->AddLog(std::move(line));
    }
}

void AgentDebugLog::DebugLog(const Quillon::Agent& agent)
{
    AgentDebugLog* self = Instance();
    if (!self || !self->IsWatched(agent.id)) {
        return;
    }
    const std::scoped_lock lock(self->_threadLock);
    if (std::unique_ptr<AgentLog>* log = self->_agentIdToLog.Find(agent.id)) {
        // Lines still waiting show in the next print.
        Console::Log((*log)->builder);
        (*log)->Flush();
    }
}

void AgentDebugLog::Watch(Quillon::AgentId agentId, bool isWatched)
{
    AgentDebugLog* self = Instance();
    // Returning when nothing changes keeps Watch from listing an id twice, so removing the first
    // match is enough to undo it.
    if (!self || isWatched == self->IsWatched(agentId)) {
        return;
    }
    {
        const std::scoped_lock lock(self->_threadLock);
        if (isWatched) {
            self->_agentIdsToWatch.push_back(static_cast<int>(agentId));
        } else {
            RemoveFirst(self->_agentIdsToWatch, static_cast<int>(agentId));
            // The log is destroyed under the lock, so the thread cannot be flushing it at that
            // moment.
            self->_agentIdToLog.Remove(agentId);
        }
    }
    // Runs once the lock is released. Unwatching the last agent does not stop the thread; it goes
    // on with an empty map.
    if (isWatched && self->_isStarted) {
        self->StartThread();
    }
}

std::vector<Quillon::AgentId> AgentDebugLog::WatchedAgents()
{
    std::vector<Quillon::AgentId> agents;
    if (AgentDebugLog* self = Instance()) {
        for (const int agentId : self->_agentIdsToWatch) {
            agents.push_back(static_cast<Quillon::AgentId>(agentId));
        }
    }
    return agents;
}

std::string AgentDebugLog::MergedText(Quillon::AgentId agentId)
{
    AgentDebugLog* self = Instance();
    if (!self) {
        return {};
    }
    const std::scoped_lock lock(self->_threadLock);
    const std::unique_ptr<AgentLog>* log = self->_agentIdToLog.Find(agentId);
    // The copy is made while the lock is still held. Lines waiting in the buffer are not part of
    // it.
    return log ? (*log)->builder : std::string();
}

void AgentDebugLog::AgentLog::AddLog(std::string line)
{
    // With 100,000 lines waiting, the next one first merges them and then goes into slot 0. The
    // caller holds _threadLock for this and for Flush.
    if (bufferIndex == BUFFER_SIZE) {
        Flush();
    }
    buffer[bufferIndex] = std::move(line);
    ++bufferIndex;
}

void AgentDebugLog::AgentLog::Flush()
{
    // Lines are joined without a separator, so they must bring their own line breaks. Only the
    // filled slots are visited, and they are emptied for reuse.
    for (int index = 0; index < bufferIndex; ++index) {
        builder += buffer[index];
        buffer[index].clear();
    }
    bufferIndex = 0;
}

} // namespace Halberd
