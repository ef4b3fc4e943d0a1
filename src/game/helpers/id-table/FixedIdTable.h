#pragma once

#include "game/helpers/ids/FixedIds.h"

namespace Halberd::FixedIds {

/// Every id that the code knows by number. The content tool fills the "_CRC" columns from this table, so that code
/// and content cannot disagree.
/// By group and name, such as "Constant.MAX_ARMOR", "Stat.BS_HP", "WeaponFamily.AR" and "Order.5".
const Table& All();

} // namespace Halberd::FixedIds
