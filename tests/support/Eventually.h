#pragma once

#include "support/Never.h"

#include <chrono>
#include <thread>

namespace Testing {

/// What a wait does between two looks at its condition, unless told otherwise: it lets other threads and processes
/// bring it about.
inline void PauseAMoment()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

/// Waits in real time until `condition` holds, doing `meanwhile` between two looks, and gives up once `within` has
/// passed: whether it holds. Only a wait that something else bounds, such as a poll's hold, is given a `within` of its
/// own.
template <class Condition, class Meanwhile = decltype(&PauseAMoment)>
bool Eventually(Condition condition, Meanwhile meanwhile = &PauseAMoment,
                std::chrono::steady_clock::duration within = NEVER)
{
    const auto givenUp = std::chrono::steady_clock::now() + within;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > givenUp) {
            return false;
        }
        meanwhile();
    }
    return true;
}

} // namespace Testing
