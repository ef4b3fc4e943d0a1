#pragma once

#include "base/containers/OrderedMap.h"
#include "base/types/Enum.h"

/// The configuration's ids that the code knows by number.
namespace Halberd::FixedIds {

using Table = OrderedMap<std::string, std::uint32_t>;

/// The names and values of an enumeration of ids.
Table ByName(const EnumTable& ids);

} // namespace Halberd::FixedIds
