#pragma once

#include "game/data/localization/TextTable.h"

#include <vector>

namespace Halberd::LocalizationParser {

/// Merges the texts of several files, in order. A damaged file is logged and keeps what came before the damage.
/// A published file maps keys to texts; a development one (`isFaUX`) maps them to objects with a "value".
TextTable Parse(const std::vector<std::string>& rawContent, bool isFaUX);

} // namespace Halberd::LocalizationParser
