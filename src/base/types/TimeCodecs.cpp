/*
 * Reads and writes dates and time spans as JSON text, leaving both formats to the time classes.
 */
#include "base/types/TimeCodecs.h"

#include "base/time/DateTime.h"

namespace Base {

DateTime ValueCodec<DateTime>::Read(const Json& json)
{
    return DateTime::Parse(json.AsText());
}

Json ValueCodec<DateTime>::Write(DateTime value)
{
    return value.ToIsoText();
}

TimeSpan ValueCodec<TimeSpan>::Read(const Json& json)
{
    // Unreadable text gives an empty optional, which becomes an error quoting it.
    if (const std::optional<TimeSpan> span = TimeSpan::TryParse(json.AsText())) {
        return *span;
    }
    throw FormatError("'" + json.AsText() + "' is not a time span");
}

Json ValueCodec<TimeSpan>::Write(TimeSpan value)
{
    return value.ToText();
}

} // namespace Base
