#pragma once

#include "game/data/arenas/CoverTemplateConfig.h"

namespace Halberd::CoverTemplateConfigParser {

/// Of two entries for one template, spawn point or cover the later holds.
void Parse(std::string_view text, OrderedMap<std::string, CoverTemplateConfig>& coverTemplatesByName);

} // namespace Halberd::CoverTemplateConfigParser
