/*
 * Reads the local reset from its text and, once it has passed, stores the following day's both as
 * text and as a parsed date, so that the two agree.
 */
#include "game/meta/time/ModifyLocalResetDateController.h"

#include "base/time/DateTime.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/time/DateModel.h"

namespace Halberd {

void ModifyLocalResetDateController::Execute()
{
    DateModel& dates = *GetModel<DateModel>();
    const auto reset = DateTime::TryParse(dates.localReset, ZonedText::AS_WRITTEN);
    if (!reset) {
        LiveLogger::LogError("Cannot Parse local reset time " + dates.localReset);
        return;
    }

    // A reset less than a whole second ago has not passed yet.
    if ((*reset - dates.CurrentPlayerTimeZoneDateTime()).WholeSeconds() >= 0) {
        return;
    }
    // Moves one day a run: a reset two and a half days old takes three runs to lie ahead again.
    const DateTime nextReset = reset->AddDays(1);
    dates.localReset = nextReset.ToText();
    dates.parsedLocalReset = nextReset;
}

} // namespace Halberd
