#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"

#include <cstdint>

namespace Quillon {

class Agent;

/// Unique in the process, and never used again.
using AgentId = uint32_t;

template <class T>
using AgentTable = OrderedMap<AgentId, T>;

} // namespace Quillon
