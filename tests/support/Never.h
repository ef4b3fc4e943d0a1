#pragma once

#include <chrono>

namespace Testing {

/// Far longer than anything that a test waits for takes on the busiest machine: a wait this long stands for "never".
/// What should come soon is shown by the order of things, never by a bound of the clock, so that a test fails for a
/// fault and not for a slow machine.
constexpr auto NEVER = std::chrono::seconds(120);

} // namespace Testing
