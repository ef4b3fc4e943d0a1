/*
 * Builds, parses, prints and adds spans as signed 64-bit tick counts, throwing OverflowError where
 * a sum, difference or scaled unit does not fit. Parsing runs the text through one TimeScanner and
 * checks the outcome at the end. Printing takes the span apart with the field getters, which carry
 * its sign.
 */
#include "base/time/TimeSpan.h"

#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "base/time/TimeScanner.h"

#include <algorithm>
#include <climits>
#include <fmt/format.h>

namespace Base {

constexpr int MAX_PARSED_DAYS = 9'999'999;

TimeSpan TimeSpan::FromUnits(double units, std::int64_t ticksPerUnit)
{
    // Whole units are scaled as integers: a double cannot hold the ticks of more than about 28 years.
    const double whole = std::trunc(units);
    std::int64_t ticks = 0;
    if (__builtin_mul_overflow(Numbers::RoundChecked<std::int64_t>(whole), ticksPerUnit, &ticks)) {
        throw OverflowError("The time span is too long");
    }
    // The fraction has the sign of the whole part and is rounded to the nearest tick: 1.5 seconds
    // is 10,000,000 + 5,000,000 ticks.
    return TimeSpan(ticks) + TimeSpan(std::llround((units - whole) * static_cast<double>(ticksPerUnit)));
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text)
{
    const std::string trimmed = Strings::Trim(text);
    TimeScanner scanner(trimmed);
    const bool isNegative = scanner.Skip("-");

    TimeSpan span;
    // A point before the first colon ends a day count; one after it begins a fraction. A missing
    // point gives npos, the largest value, so "1:30" has no days.
    if (trimmed.find('.') < trimmed.find(':')) {
        span = FromDays(scanner.ReadNumber(7, MAX_PARSED_DAYS));
        scanner.Expect(".");
    }
    span = span + scanner.ReadTimeOfDay();

    if (!scanner.Succeeded()) {
        return std::nullopt;
    }
    return isNegative ? -span : span;
}

int TimeSpan::WholeSeconds() const
{
    return static_cast<int>(std::clamp<std::int64_t>(_ticks / TICKS_PER_SECOND, INT_MIN, INT_MAX));
}

std::string TimeSpan::ToText() const
{
    // The sign is written once, from the ticks, because the fields can all be 0: minus half a
    // second gives "-00:00:00.5000000".
    std::string text = _ticks < 0 ? "-" : "";
    if (Days() != 0) {
        text += fmt::format("{}.", std::abs(Days()));
    }
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const std::int64_t fraction = _ticks % TICKS_PER_SECOND; fraction != 0) {
        text += fmt::format(".{:07}", std::abs(fraction));
    }
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) {
        throw OverflowError("The time span is too long");
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) {
        throw OverflowError("The time span is too long");
    }
    return TimeSpan(difference);
}

} // namespace Base
