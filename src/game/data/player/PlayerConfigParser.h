#pragma once

#include "base/Namespaces.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Base {
class Json;
} // namespace Base

namespace Halberd::PlayerConfigParser {

/// The orders preselected for a loadout that has none: one id for each slot, 0 where the file names none.
std::vector<uint32_t> Parse(std::string_view json);
std::vector<uint32_t> ParseDocument(const Json& document);

} // namespace Halberd::PlayerConfigParser
