#pragma once

#include "server/Namespace.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace GameServer {

/// Threads that take jobs in the order they come. A thread is started whenever a job would otherwise wait, up to a
/// most, and the threads stay until the pool ends. Any thread may add a job.
class WorkerPool
{
public:
    /// The name its threads take, by which a census of the game that holds the server tells them from its own.
    static constexpr char THREAD_NAME[] = "server-lane";

    explicit WorkerPool(size_t mostThreads);

    /// Waits for the jobs under way. Those that have not begun are dropped.
    ~WorkerPool();

    void Add(std::function<void()> job);

private:
    void Work();

    const size_t _mostThreads;
    std::mutex _mutex;
    std::condition_variable _hasJob;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    size_t _idleThreads = 0;
    bool _isEnding = false;
};

} // namespace GameServer
