#pragma once

#include "base/time/DateTime.h"
#include "framework/tessel/AbstractStateModel.h"
#include "game/data/Unset.h"

namespace Halberd {

/// The server's clock and the player's time zone, kept running between two answers.
class DateModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(DateModel, AbstractStateModel);

public:
    static void Describe(TypeBuilder<DateModel>& type);

    /// Works out the player's time zone and the next reset from the texts of the login answer.
    void ParseServerDates();

    /// Runs on the monotonic clock, so setting the device's clock or zone does not move it.
    DateTime GetCurrentServerUtcDateTime() const;

    /// Decades off until ParseServerDates has run.
    DateTime CurrentPlayerTimeZoneDateTime() const;

    /// For events and objective groups, whose dates are either global or in the player's time zone.
    DateTime GetCurrentDateTime(bool isGlobal) const;

    /// Negative once the reset has passed.
    int SecondsBeforeLocalReset() const;

    std::string ServerUTC() const { return GetCurrentServerUtcDateTime().ToText(); }

    /// Throws FormatError, and then changes nothing.
    void SetServerUTC(const std::string& text);

    /// The time in the player's zone at which the answer was made, and the next daily reset in that zone.
    std::string server;
    std::string localReset;
    std::string globalReset;

    /// Seconds.
    int deviceTimeToPlayerTimeZoneTimeDelta = UNSET_INT;
    DateTime parsedLocalReset;

private:
    DateTime _cachedServerUTC;
    double _realTimeOnServerUTCUpdate = 0;
};

} // namespace Halberd
