#pragma once

#include "game/data/items/ItemRows.h"

namespace Base {
class Json;
} // namespace Base

namespace Halberd {
class ItemsConfigModel;
}

/// Reads "JSON/Data/Item_Info", all but its gear.
namespace Halberd::ItemParser {

/// Throws at the first damaged row, naming its sheet and index. The rows before it stay in the model.
void Parse(std::string_view json, ItemsConfigModel& model);
void ParseDocument(const Json& file, ItemsConfigModel& model);

// For tools that want a part of the file as it is written.
ItemInfoRoot ParseItemInfoRoot(std::string_view json);
WeaponInfoRoot ParseWeaponInfoRoot(std::string_view json);
OrderedMap<uint32_t, uint32_t> ParseItemIdToOddsCategoryId(std::string_view json);

} // namespace Halberd::ItemParser
