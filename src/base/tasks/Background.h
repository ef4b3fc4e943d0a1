#pragma once

#include "base/object/Global.h"
#include "base/object/ScopeExit.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/Waits.h"

#include <functional>
#include <future>
#include <memory>

namespace Base {

/// Hands `job` to the threads that background work runs on, which last for the whole process, so that a launch's many
/// short jobs do not each make and free a thread.
void AddBackgroundJob(std::function<void()> job);

/// Runs `work` on the threads of background work and gives its result, or its exception, in the future, for a caller
/// that waits for it where it needs it. The work captures copies and touches no model, scene object, handle or global.
template <class Work>
std::future<std::invoke_result_t<Work>> StartInBackground(Work work)
{
    using Result = std::invoke_result_t<Work>;
    // The pool's jobs are copied, and a task that is run once is not.
    auto job = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = job->get_future();
    AddBackgroundJob([job] { (*job)(); });
    return result;
}

/// Runs `work` on another thread and gives its result, or its exception, on the main thread. The work captures copies
/// and touches no model, scene object, handle or global. Stopping the routine waits for it to end.
template <class Work>
Task<std::invoke_result_t<Work>> RunInBackground(Work work)
{
    std::future<std::invoke_result_t<Work>> result = StartInBackground(std::move(work));
    const ScopeExit waitIfStopped([&] {
        if (result.valid()) {
            result.wait();
        }
    });
    co_await NextFrame();
    if (!Global<Scheduler>().isLockStep) {
        co_await WaitUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    }
    co_return result.get();
}

} // namespace Base
