#include "base/tasks/WorkerPool.h"

#include <algorithm>
#include <pthread.h>

namespace Base {
namespace {

/// The longest thread name that the system keeps, without its ending zero.
constexpr size_t MOST_THREAD_NAME_LENGTH = 15;

std::string ThreadName(std::string_view name)
{
    std::string threadName(WorkerPool::THREAD_NAME_START);
    threadName += name;
    threadName.resize(std::min(threadName.size(), MOST_THREAD_NAME_LENGTH));
    return threadName;
}

} // namespace

WorkerPool::WorkerPool(std::string_view name, size_t mostThreads)
    : _threadName(ThreadName(name)), _mostThreads(mostThreads)
{
}

WorkerPool::~WorkerPool()
{
    std::deque<std::function<void()>> dropped;
    {
        const std::scoped_lock lock(_mutex);
        _isEnding = true;
        dropped.swap(_jobs);
    }
    _hasJob.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
}

void WorkerPool::Add(std::function<void()> job)
{
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    // An idle thread that has been woken but has not yet taken its job is no help to this one.
    if (_jobs.size() > _idleThreads && _threads.size() < _mostThreads) {
        _threads.emplace_back([this] { Work(); });
    }
    _hasJob.notify_one();
}

void WorkerPool::Work()
{
    pthread_setname_np(pthread_self(), _threadName.c_str());
    std::unique_lock lock(_mutex);
    for (;;) {
        ++_idleThreads;
        _hasJob.wait(lock, [this] { return _isEnding || !_jobs.empty(); });
        --_idleThreads;
        if (_isEnding) {
            return;
        }
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
    }
}

} // namespace Base
