/*
 * Runs queued jobs on threads that Add starts on demand and that loop in Work until the destructor
 * sets `_isEnding`. One mutex guards the queue, the idle count and that flag, and it is released
 * while a job runs.
 */
#include "server/http/WorkerPool.h"

#include <pthread.h>

namespace GameServer {

WorkerPool::WorkerPool(size_t mostThreads) : _mostThreads(mostThreads) {}

WorkerPool::~WorkerPool()
{
    // Outlives the locked block, so that what the dropped jobs hold is destroyed without the
    // mutex.
    std::deque<std::function<void()>> dropped;
    {
        const std::scoped_lock lock(_mutex);
        _isEnding = true;
        dropped.swap(_jobs);
    }
    _hasJob.notify_all();
    // Joined without the lock, which each waking thread needs to see `_isEnding` and return.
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
        // With one idle thread and two jobs queued, 2 > 1 starts another thread.
        _threads.emplace_back([this] { Work(); });
    }
    _hasJob.notify_one();
}

void WorkerPool::Work()
{
    pthread_setname_np(pthread_self(), THREAD_NAME);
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
        // Frees what the job captured before the lock is taken again; left to the end of the
        // loop's body, that would happen under the lock.
        job = nullptr;
        lock.lock();
    }
}

} // namespace GameServer
