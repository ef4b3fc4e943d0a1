#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"

namespace Halberd::LinkIdHelper {

/// The class name of the application state that an objective's link opens. A link to the choice of a mission has the
/// campaign's id as its parameter.
const OrderedMap<uint32_t, std::string>& IdToApplicationStateEnum();

} // namespace Halberd::LinkIdHelper
