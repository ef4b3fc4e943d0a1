/*
 * Turns POSIX clock readings into seconds, for a real time counted from the construction of the
 * SystemClock and for the date.
 */
#include "engine/loop/Clock.h"

#include <ctime>

namespace Engine {
namespace {

double ReadSeconds(clockid_t clock)
{
    timespec time = {};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace

// CLOCK_BOOTTIME, unlike CLOCK_MONOTONIC, goes on counting during suspend.
SystemClock::SystemClock() : _startTime(ReadSeconds(CLOCK_BOOTTIME)) {}

double SystemClock::RealTime() const
{
    return ReadSeconds(CLOCK_BOOTTIME) - _startTime;
}

DateTime SystemClock::UtcNow() const
{
    return DateTime::FromUnixSeconds(ReadSeconds(CLOCK_REALTIME));
}

} // namespace Engine
