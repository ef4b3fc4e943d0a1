#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/stats/StatType.h"

namespace Halberd::StatIdHelper {

/// The stat that each stat id of the configuration stands for.
const OrderedMap<std::uint32_t, StatType>& IdToStatEnum();

} // namespace Halberd::StatIdHelper
