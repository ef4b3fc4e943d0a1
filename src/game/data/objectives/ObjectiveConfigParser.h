#pragma once

#include "game/data/objectives/ObjectiveGroupConfig.h"

namespace Halberd::ObjectiveConfigParser {

/// A row replaces an earlier one of its id. ObjectivesConfigModel::BuildHierarchy does the linking.
void Parse(std::string_view json, OrderedMap<uint32_t, Ref<ObjectiveConfig>>& objectiveConfigs,
           OrderedMap<uint32_t, Ref<ObjectiveGroupConfig>>& objectiveGroups, std::vector<uint32_t>& objectiveGroupIds,
           OrderedMap<uint32_t, ObjectiveActionConfig>& actionConfigs);

} // namespace Halberd::ObjectiveConfigParser
