/*
 * Consumes a text from its front, cutting what matches off the unread rest; a failed requirement
 * clears a flag that is never set again.
 */
#include "base/time/TimeScanner.h"

#include "base/text/Strings.h"

namespace Base {

bool TimeScanner::Skip(std::string_view expected)
{
    if (!_rest.starts_with(expected)) {
        return false;
    }
    _rest.remove_prefix(expected.size());
    return true;
}

int TimeScanner::ReadNumber(int maxDigits, int max)
{
    int number = 0;
    int digits = 0;
    for (; digits < maxDigits && !IsAtEnd() && Strings::IsDigit(_rest.front()); ++digits) {
        number = number * 10 + (_rest.front() - '0');
        _rest.remove_prefix(1);
    }
    // Having no digit fails just as too large a value does; the 0 returned after any failure keeps
    // later sums in range.
    Require(digits > 0 && number <= max);
    return _isValid ? number : 0;
}

TimeSpan TimeScanner::ReadTimeOfDay()
{
    std::int64_t ticks = ReadNumber(2, 23) * TimeSpan::TICKS_PER_HOUR;
    Expect(":");
    ticks += ReadNumber(2, 59) * TimeSpan::TICKS_PER_MINUTE;
    if (Skip(":")) {
        ticks += ReadNumber(2, 59) * TimeSpan::TICKS_PER_SECOND;
        ticks += Skip(".") ? ReadFractionTicks() : 0;
    }
    return TimeSpan::FromTicks(ticks);
}

std::int64_t TimeScanner::ReadFractionTicks()
{
    std::int64_t ticks = 0;
    std::int64_t digitValue = TimeSpan::TICKS_PER_SECOND;
    do {
        // ".25" adds 2 * 1,000,000 and 5 * 100,000 ticks. From the eighth digit on the unit is 0,
        // so digits are consumed but add nothing.
        digitValue /= 10;
        ticks += ReadNumber(1, 9) * digitValue;
    } while (!IsAtEnd() && Strings::IsDigit(_rest.front()));
    return ticks;
}

} // namespace Base
