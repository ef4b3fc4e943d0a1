#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The leaderboard popups and their lines.
void RegisterLeaderboardsTypes(TypeRegistry& types);

} // namespace Halberd
