#pragma once

#include "game/data/credits/CreditsConfigModel.h"

namespace Halberd::CreditsParser {

/// Appends the people of the credits file. False, with nothing appended, if the text is not such a file.
bool TryParse(std::string_view json, std::vector<CreditsData>& credits);

} // namespace Halberd::CreditsParser
