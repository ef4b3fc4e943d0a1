#pragma once

#include "game/data/unlockables/UnlockableConfig.h"

namespace Base {
class Json;
} // namespace Base

/// A row that names an unknown unlockable or metric is logged and skipped. Of two rows of one type the later holds.
namespace Halberd::UnlockableConfigParser {

using UnlockablesByType = OrderedMap<UnlockableType, Ref<UnlockableConfig>>;

/// From the player economy file: the rules, and their cards on the timeline.
void ParsePlayerUnlockables(std::string_view json, UnlockablesByType& unlockablesByType);
void ParsePlayerUnlockablesDocument(const Json& document, UnlockablesByType& unlockablesByType);

/// From the soldier economy file.
void ParseSoldierUnlockables(std::string_view json, UnlockablesByType& unlockablesByType);

} // namespace Halberd::UnlockableConfigParser
