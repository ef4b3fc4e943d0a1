#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"

#include <string>
#include <vector>

namespace Halberd {

/// How the covers of one battle template relate to its spawn points and to each other.
struct CoverTemplateConfig
{
    using CoverIndexTable = OrderedMap<int, std::vector<int>>;

    std::string templateName;
    int coverCount = 0;

    /// The covers to which a soldier may deploy from each spawn point.
    CoverIndexTable redSpawnIndexToCoverIndexes;
    CoverIndexTable blueSpawnIndexToCoverIndexes;
    CoverIndexTable coverIndexToClosestEnemyCoverIndexes;
};

} // namespace Halberd
