#pragma once

#include "base/Namespaces.h"
#include "base/object/Ref.h"

#include <string>

namespace Engine {
class Sprite;
}

namespace Halberd {

/// What one milestone tile of the where-to-find screen shows.
struct MilestoneLocationTileData
{
    int milestoneType = 0;
    std::string titleText;
    Ref<Sprite> milestoneIllustration;

    bool isLocked = false;
    std::string lockedStatusText;
    std::string unlockRequirementText;
};

} // namespace Halberd
