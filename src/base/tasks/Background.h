#pragma once

#include "base/object/Global.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/Waits.h"

#include <future>

namespace Base {

/// Runs `work` on another thread and gives its result, or its exception, on the main thread. The work captures copies
/// and touches no model, scene object, handle or global. Stopping the routine waits for it to end.
template <class Work>
Task<std::invoke_result_t<Work>> RunInBackground(Work work)
{
    auto result = std::async(std::launch::async, std::move(work));
    co_await NextFrame();
    if (!Global<Scheduler>().isLockStep) {
        co_await WaitUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    }
    co_return result.get();
}

} // namespace Base
