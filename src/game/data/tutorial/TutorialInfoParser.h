#pragma once

#include "game/data/tutorial/TutorialsConfigModel.h"

namespace Halberd::TutorialInfoParser {

/// Replaces the model's chains with those of the tutorial file. A repeated chain, and a row that belongs to no chain,
/// are left out; `allowLogs` reports them.
void Parse(std::string_view data, TutorialsConfigModel& model, bool allowLogs);

} // namespace Halberd::TutorialInfoParser
