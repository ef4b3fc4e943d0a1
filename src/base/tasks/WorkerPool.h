#pragma once

#include "base/Namespaces.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Base {

/// Threads that take jobs in the order they come. A thread is started whenever a job would otherwise wait, up to a
/// most, and the threads stay until the pool ends. Any thread may add a job.
class WorkerPool
{
public:
    /// How every pool's thread names begin, by which a census of the process tells them from the threads that come
    /// and go: a pool keeps the threads that its busiest moment took.
    static constexpr std::string_view THREAD_NAME_START = "pool-";

    /// Its threads are named after `name`, cut to what the system keeps.
    WorkerPool(std::string_view name, size_t mostThreads);

    /// Waits for the jobs under way. Those that have not begun are dropped.
    ~WorkerPool();

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Add(std::function<void()> job);

private:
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
