/*
 * Waits on a single condition that covers both the tasks and the cancellation; an empty list meets
 * it at once.
 */
#include "framework/extensions/TaskExtensions.h"

#include <algorithm>

namespace Vantor {

Task<> TaskExtensions::WhenAll(std::vector<Future<>> tasks, Future<> cancellation)
{
    co_await WaitUntil([&] { return cancellation.IsCancelled() || std::ranges::all_of(tasks, &Future<>::IsDone); });
    // The wait ends for either reason, and cancellation wins when both hold: Result then throws.
    if (cancellation.IsCancelled()) {
        cancellation.Result();
    }
}

} // namespace Vantor
