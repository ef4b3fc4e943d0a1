#pragma once

#include "game/data/items/ItemConfig.h"

namespace Base {
class Json;
} // namespace Base

/// Reads the gear pieces and ingredients of "JSON/Data/Item_Info".
namespace Halberd::GearPiecesParser {

/// A later row replaces an earlier one of the same id.
void Parse(std::string_view json, OrderedMap<uint32_t, Ref<ItemConfig>>& gearItemsById);
void ParseDocument(const Json& document, OrderedMap<uint32_t, Ref<ItemConfig>>& gearItemsById);

} // namespace Halberd::GearPiecesParser
