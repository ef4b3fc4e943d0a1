#pragma once

#include "base/Namespaces.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Base {

/// Threads that take jobs in the order they come. A thread is started whenever a job would otherwise wait, up to a
/// most, and the threads stay until the pool ends. Any thread may add a job.
class WorkerPool
{
public:
    /// The threads of this process that are no pool's, which a census counts: how many threads a pool keeps depends on
    /// how busy it happened to be. 0 where the system does not list a process's threads.
    static int CountThreadsOutsidePools();

    /// Its threads are named "pool-" and `name`, cut to what the system keeps.
    WorkerPool(std::string_view name, size_t mostThreads);

    /// Waits for the jobs under way. Those that have not begun are dropped.
    ~WorkerPool();

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Add(std::function<void()> job);

private:
    /// Under the pool's lock.
    void StartThread();
    void Work();

    const std::string _threadName;
    const size_t _mostThreads;
    std::mutex _mutex;
    std::condition_variable _hasJob;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    size_t _idleThreads = 0;
    bool _isEnding = false;
};

} // namespace Base
