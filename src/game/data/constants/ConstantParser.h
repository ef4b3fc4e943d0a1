#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/constants/ConstantMusicInfo.h"

namespace Base {
class Json;
} // namespace Base

namespace Halberd::ConstantParser {

/// Appends to the lists. In the maps, a row replaces an earlier one of its id.
void Parse(std::string_view json, OrderedMap<uint32_t, float>& constantsById, std::vector<std::string>& loadingTips,
           std::vector<std::string>& loadingBackgrounds, OrderedMap<uint32_t, uint32_t>& abilityCinematics,
           OrderedMap<uint32_t, ConstantMusicInfo>& musicInfosById);
void ParseDocument(const Json& document, OrderedMap<uint32_t, float>& constantsById,
                   std::vector<std::string>& loadingTips, std::vector<std::string>& loadingBackgrounds,
                   OrderedMap<uint32_t, uint32_t>& abilityCinematics,
                   OrderedMap<uint32_t, ConstantMusicInfo>& musicInfosById);

} // namespace Halberd::ConstantParser
