#pragma once

#include "base/tasks/Future.h"

#include <vector>

namespace Vantor::TaskExtensions {

/// Ends once every task has ended, however it did. As soon as `cancellation` is cancelled it throws a CancelledError
/// instead, and leaves the unfinished tasks running.
Task<> WhenAll(std::vector<Future<>> tasks, Future<> cancellation);

} // namespace Vantor::TaskExtensions
