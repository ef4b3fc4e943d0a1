#pragma once

#include "base/time/DateTime.h"

#include <string_view>

namespace Halberd {

/// Whole seconds from `now` to a date text in universal time, such as a token request's end; 0 for an empty text or
/// one that is no date.
int SecondsUntil(std::string_view utcDate, DateTime now);

} // namespace Halberd
