#pragma once

#include "base/containers/OrderedMap.h"
#include "base/types/Enum.h"

/// The configuration's ids that the code knows by number. The content tool fills the "_CRC" columns from this table, so
/// that code and content cannot disagree.
namespace Halberd::FixedIds {

using Table = OrderedMap<std::string, std::uint32_t>;

/// By group and name, such as "Constant.MAX_ARMOR", "Stat.BS_HP", "WeaponFamily.AR" and "Order.5".
const Table& All();

/// The names and values of an enumeration of ids.
Table ByName(const EnumTable& ids);

} // namespace Halberd::FixedIds
