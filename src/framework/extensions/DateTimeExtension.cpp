/*
 * Converts dates to Unix seconds and to text for display. A source that does not parse comes back
 * as the text with no value, so the caller can show the text either way.
 */
#include "framework/extensions/DateTimeExtension.h"

#include "base/object/Global.h"
#include "base/text/Numbers.h"

namespace Vantor {

int ToUnixTime(DateTime date)
{
    return Numbers::Narrow<int>(date.ToUnixSeconds());
}

std::string ToUnixTimeString(DateTime date)
{
    return std::to_string(ToUnixTime(date));
}

LocalDateTime ToLocalDateTimeString(std::string_view dateTimeAsString)
{
    const std::optional<DateTime> utc = DateTime::TryParse(dateTimeAsString);
    if (!utc) {
        return {std::string(dateTimeAsString)};
    }
    const DateTime local = utc->ToLocalTime();
    const DateTimeCulture& culture = Global<DateTimeCulture>();
    // With the default formats, 15:04:05 UTC on 31 January 2024 reads "01/31/2024 16:04:05" one
    // hour east of UTC.
    return {local.Format(culture.shortDate) + " " + local.Format(culture.longTime), local};
}

} // namespace Vantor
