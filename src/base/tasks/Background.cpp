#include "base/tasks/Background.h"

#include "base/tasks/WorkerPool.h"

#include <algorithm>

namespace Base {
namespace {

/// A thread for each core: the main thread's jobs are short, and past that they wait their turn.
size_t BackgroundThreads()
{
    return std::max(2U, std::thread::hardware_concurrency());
}

class BackgroundPool : public WorkerPool
{
public:
    BackgroundPool() : WorkerPool("background", BackgroundThreads()) {}
};

} // namespace

void AddBackgroundJob(std::function<void()> job)
{
    Global<BackgroundPool>().Add(std::move(job));
}

} // namespace Base
