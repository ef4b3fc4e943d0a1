#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"

#include <cstdint>

/// The server counts the orders by small numbers, the configuration by ids.
namespace Halberd::OrderIdHelper {

const OrderedMap<int, std::uint32_t>& OrderIdToCRC();
const OrderedMap<std::uint32_t, int>& OrderCRCToId();

} // namespace Halberd::OrderIdHelper
