/*
 * Turns a date text into a signed countdown: once the date has passed, the result is negative.
 */
#include "game/ui/guild-chat/RequestTime.h"

namespace Halberd {

int SecondsUntil(std::string_view utcDate, DateTime now)
{
    if (utcDate.empty()) {
        return 0;
    }
    const std::optional<DateTime> end = DateTime::TryParse(utcDate);
    return end ? static_cast<int>((*end - now).TotalSeconds()) : 0;
}

} // namespace Halberd
