#pragma once

#include "base/object/Ref.h"

#include <cstdint>

namespace Engine {
class Sprite;
}

namespace Halberd {

class GearsConfigModel;
class ItemsConfigModel;
class SoldierConfig;

/// The pictures that the upgrade popups show: an item's icon and a soldier's portrait, each with the generic image when
/// its own does not load.
namespace UpgradeIcons {

/// The bust of the soldier's portrait sheet.
inline constexpr int PORTRAIT_SUB_SPRITE = 1;

/// Null for an item that the configuration does not know.
Ref<Sprite> ItemIcon(const ItemsConfigModel& items, uint32_t itemId);
/// Looks among the gear items too.
Ref<Sprite> ItemIcon(const ItemsConfigModel& items, const GearsConfigModel& gears, uint32_t itemId);
Ref<Sprite> SoldierPortrait(const SoldierConfig& soldier);

} // namespace UpgradeIcons
} // namespace Halberd
