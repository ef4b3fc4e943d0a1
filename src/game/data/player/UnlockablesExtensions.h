#pragma once

#include "game/data/kinds/UnlockableType.h"

namespace Halberd {

/// Whether the player of the current context has reached it.
bool IsUnlocked(UnlockableType type);

} // namespace Halberd
