#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"

#include <cstdint>

namespace Halberd::RarityIdHelper {

/// The index counts from 0, the most common.
const OrderedMap<std::uint32_t, int>& RarityIdToIndex();

} // namespace Halberd::RarityIdHelper
