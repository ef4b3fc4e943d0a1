/*
 * Runs two clocks from the server's texts. The UTC one adds the real time elapsed since the last
 * answer to the time in that answer. The player's one shifts the device's local time by a fixed
 * number of seconds, which ParseServerDates works out.
 */
#include "game/data/time/DateModel.h"

#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "game/data/SyncMarks.h"

namespace Halberd {

void DateModel::Describe(TypeBuilder<DateModel>& type)
{
    type.Mark(SyncModel{"date"});
    type.Mark(SyncProperty());
    type.Field("server", &DateModel::server);
    // Bound as a property so that writing it also records when the text arrived, and reading it
    // gives the running time.
    type.Property("serverUTC", &DateModel::ServerUTC, &DateModel::SetServerUTC);
    type.Field("localReset", &DateModel::localReset);
    type.Field("globalReset", &DateModel::globalReset);
}

void DateModel::ParseServerDates()
{
    // If the server's text says 14:00:00 while the device shows 12:00:00, the shift is 7200, and
    // at 12:10:00 the player's clock reads 14:10:00.
    if (const auto playerTime = DateTime::TryParse(server, ZonedText::AS_WRITTEN)) {
        deviceTimeToPlayerTimeZoneTimeDelta = (*playerTime - Time::LocalNow()).WholeSeconds();
    } else {
        LiveLogger::LogError("Cannot Parse server time " + server);
    }

    // Parsed apart from the server time: if either text fails, it is logged and its earlier result
    // stays.
    if (const auto reset = DateTime::TryParse(localReset, ZonedText::AS_WRITTEN)) {
        parsedLocalReset = *reset;
    } else {
        LiveLogger::LogError("Cannot Parse local reset time " + localReset);
    }
}

DateTime DateModel::GetCurrentServerUtcDateTime() const
{
    return _cachedServerUTC.AddSeconds(Time::RealTime() - _realTimeOnServerUTCUpdate);
}

DateTime DateModel::CurrentPlayerTimeZoneDateTime() const
{
    return Time::LocalNow().AddSeconds(deviceTimeToPlayerTimeZoneTimeDelta);
}

DateTime DateModel::GetCurrentDateTime(bool isGlobal) const
{
    return isGlobal ? GetCurrentServerUtcDateTime() : CurrentPlayerTimeZoneDateTime();
}

int DateModel::SecondsBeforeLocalReset() const
{
    return (parsedLocalReset - CurrentPlayerTimeZoneDateTime()).WholeSeconds();
}

void DateModel::SetServerUTC(const std::string& text)
{
    // Parsing comes first, so a throw leaves the old time and its stamp paired.
    _cachedServerUTC = DateTime::Parse(text);
    _realTimeOnServerUTCUpdate = Time::RealTime();
}

} // namespace Halberd
