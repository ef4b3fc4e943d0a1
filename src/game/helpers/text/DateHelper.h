#pragma once

#include "base/Namespaces.h"
#include "base/time/DateTime.h"

namespace Halberd::DateHelper {

/// The key of the name of the date's weekday, such as "EVENT_TYPE_NAME_MONDAY".
std::string GetDayOfTheWeekName(DateTime date);

} // namespace Halberd::DateHelper
