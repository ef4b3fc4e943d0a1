/*
 * Represents a length of time as one signed 64-bit tick count, from which the fields and totals
 * are computed on demand. The factories that take a double go through FromUnits, while FromTicks
 * takes the count as it is. Nothing else is stored, so spans of equal length compare equal however
 * they were built.
 */
#pragma once

#include "base/Namespaces.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// A signed length of time, in ticks of 100 nanoseconds. Whatever would not fit throws OverflowError.
class TimeSpan
{
public:
    // A tick is 100 nanoseconds, so 10,000 make a millisecond; the constants below build on one
    // another.
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = TICKS_PER_MILLISECOND * 1000;
    static constexpr std::int64_t TICKS_PER_MINUTE = TICKS_PER_SECOND * 60;
    static constexpr std::int64_t TICKS_PER_HOUR = TICKS_PER_MINUTE * 60;
    static constexpr std::int64_t TICKS_PER_DAY = TICKS_PER_HOUR * 24;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TICKS_PER_MILLISECOND); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TICKS_PER_SECOND); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TICKS_PER_MINUTE); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TICKS_PER_HOUR); }
    static TimeSpan FromDays(double days) { return FromUnits(days, TICKS_PER_DAY); }

    /// Reads "[-][d.]h:mm[:ss[.fffffff]]", with any white space around it.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }

    // The fields of "d.hh:mm:ss.fff". All have the span's sign.
    int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    // The remainder drops the larger units, and division truncates toward zero: 36 hours gives
    // Days() 1 and Hours() 12, minus 90 minutes gives Hours() -1 and Minutes() -30.
    int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / TICKS_PER_MILLISECOND % 1000); }

    // The totals express the whole span in one unit, fraction included: for 90 minutes
    // TotalHours() is 1.5, where Hours() is 1.
    double TotalDays() const { return static_cast<double>(_ticks) / TICKS_PER_DAY; }
    double TotalHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TICKS_PER_MINUTE; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TICKS_PER_MILLISECOND; }

    /// What a countdown shows: truncated toward zero, and held within the range of an int.
    int WholeSeconds() const;

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToText() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // Goes through the checked subtraction, so that the lowest tick count, which has no positive
    // counterpart, throws instead of overflowing.
    TimeSpan operator-() const { return TimeSpan() - *this; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    // Explicit and private, so that a bare integer becomes a span only where FromTicks names its
    // unit.
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    static TimeSpan FromUnits(double units, std::int64_t ticksPerUnit);

    std::int64_t _ticks = 0;
};

} // namespace Base
