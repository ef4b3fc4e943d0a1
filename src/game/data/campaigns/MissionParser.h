#pragma once

#include "game/data/campaigns/MissionConfig.h"

namespace Halberd::MissionParser {

/// Appends the missions of a campaign file, and notes the one that unlocks the hard campaign.
void Parse(std::string_view json, std::vector<Ref<MissionConfig>>& missions);
void ParseDocument(const Json& document, std::vector<Ref<MissionConfig>>& missions);

} // namespace Halberd::MissionParser
