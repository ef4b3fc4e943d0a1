#pragma once

#include "game/data/items/ItemConfig.h"

namespace Halberd::BundleItemParser {

/// Adds the bundles of "JSON/Data/Bundles_Info" to the catalogue. Throws for the contents of an undefined bundle.
void ParseBundles(OrderedMap<uint32_t, Ref<ItemConfig>>& itemsById,
                  OrderedMap<ItemType, std::vector<uint32_t>>& itemIdsByType, std::string_view json);

} // namespace Halberd::BundleItemParser
