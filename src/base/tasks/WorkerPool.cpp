#include "base/tasks/WorkerPool.h"

#include "base/files/Files.h"

#include <algorithm>
#include <filesystem>
#include <pthread.h>
#include <string_view>

namespace Base {
namespace {

/// How every pool's thread names begin, by which a count of the process's threads leaves them out.
constexpr std::string_view THREAD_NAME_START = "pool-";

/// The longest thread name that the system keeps, without its ending zero.
constexpr size_t MOST_THREAD_NAME_LENGTH = 15;

/// Where the system lists the threads of this process; absent elsewhere than on Linux.
constexpr char THREAD_FOLDER[] = "/proc/self/task";

/// Held while a pool's thread is started and named, and while the threads are counted: a new thread bears the name of
/// the one that started it until it is given its own, and a count in between would take it for a thread that comes
/// and goes. Not a Global, as any thread starts pool threads.
constinit std::mutex threadStartMutex;

std::string ThreadName(std::string_view name)
{
    std::string threadName(THREAD_NAME_START);
    threadName += name;
    threadName.resize(std::min(threadName.size(), MOST_THREAD_NAME_LENGTH));
    return threadName;
}

} // namespace

int WorkerPool::CountThreadsOutsidePools()
{
    const std::scoped_lock lock(threadStartMutex);
    std::error_code error;
    int count = 0;
    for (std::filesystem::directory_iterator entry(THREAD_FOLDER, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<std::string> name = Files::TryRead(entry->path() / "comm");
        if (!name || !name->starts_with(THREAD_NAME_START)) {
            ++count;
        }
    }
    return count;
}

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
        StartThread();
    }
    _hasJob.notify_one();
}

void WorkerPool::StartThread()
{
    const std::scoped_lock lock(threadStartMutex);
    std::thread& thread = _threads.emplace_back([this] { Work(); });
    pthread_setname_np(thread.native_handle(), _threadName.c_str());
}

void WorkerPool::Work()
{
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
