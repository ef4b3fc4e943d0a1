#pragma once

#include "game/data/items/ItemConfig.h"
#include "game/helpers/sheets/ItemSheets.h"

#include <compare>

namespace Halberd {
class GearsConfigModel;
class ItemsConfigModel;
class PlayerProgressionModel;
class StoreModel;
class StoreOffer;
} // namespace Halberd

namespace Halberd::ItemHelper {

/// An item or a piece of gear. Empty for an unknown id.
Ref<ItemConfig> GetItem(uint32_t itemId, const ItemsConfigModel& items, const GearsConfigModel& gears);

/// The most that refills bring the player to: by their level, else by the item's refill rule, else the largest int.
int GetItemCap(const PlayerProgressionModel& player, const ItemsConfigModel& items, uint32_t itemId);

/// Never for an offer that is paid in cash, gold or real money.
bool CanAffordOfferWithToken(const StoreOffer& offer, const PlayerProgressionModel& player);
bool CanAffordAnyOffer(const std::vector<Ref<StoreOffer>>& offers, const PlayerProgressionModel& player);

/// Whether a gacha opens for tokens, for keys or for nothing. Those count whose category begins with `category`, and
/// those without one.
bool CanClaimAnyGacha(const StoreModel& store, const PlayerProgressionModel& player, std::string_view category);

/// By type, then by reference. Throws for an unknown item.
std::weak_ordering SortRewards(uint32_t x, uint32_t y, const ItemsConfigModel& items, const GearsConfigModel& gears);

} // namespace Halberd::ItemHelper
