#pragma once

#include "base/time/DateTime.h"

namespace Vantor {

/// Whole seconds since 1970, with no change of zone. Throws beyond the 32-bit range.
int ToUnixTime(DateTime date);
std::string ToUnixTimeString(DateTime date);

struct LocalDateTime
{
    /// The date and the time, or the source unchanged when that is not a date.
    std::string text;
    std::optional<DateTime> value;
};

/// A text without a zone counts as UTC.
LocalDateTime ToLocalDateTimeString(std::string_view dateTimeAsString);

} // namespace Vantor
