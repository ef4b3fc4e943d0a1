#pragma once

#include "base/time/DateTime.h"

namespace Vantor {

/// Whole seconds since 1970, with no change of zone. Throws beyond the 32-bit range.
int ToUnixTime(DateTime date);
std::string ToUnixTimeString(DateTime date);

/// How the current culture writes a date in short and a time in full, as DateTime::Format takes them. The game sets
/// it as Global<DateTimeCulture>() whenever the player's culture changes.
struct DateTimeCulture
{
    std::string shortDate = "MM/dd/yyyy";
    std::string longTime = "HH:mm:ss";
};

struct LocalDateTime
{
    /// The date and the time, or the source unchanged when that is not a date.
    std::string text;
    std::optional<DateTime> value;
};

/// The local date and time in the current culture's short date and long time. A text without a zone counts as UTC.
LocalDateTime ToLocalDateTimeString(std::string_view dateTimeAsString);

} // namespace Vantor
