#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// Why the campaign screen opens, which decides the mission that it shows.
enum class PveFlowType
{
    REFRESH,
    CAMPAIGN_LAST_MISSION,
    TARGET_MISSION,
    CHAPTER_COMPLETION,
    CHAPTER_LAST_MISSION,
};
ENUM_NAMES(PveFlowType, REFRESH, CAMPAIGN_LAST_MISSION, TARGET_MISSION, CHAPTER_COMPLETION, CHAPTER_LAST_MISSION)

} // namespace Halberd
