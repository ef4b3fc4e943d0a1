#pragma once

#include "base/types/Enum.h"

namespace Quillon {

/// What a logic layer is painted for. One area can carry a layer of each channel.
enum class LogicLayerChannelEnum
{
    SFX,
    FX,
    AI,
    LOGICAL,
    ENVIRONMENT_SFX,
    ENVIRONMENT_FX,
    PHEROMONE
};
ENUM_NAMES(LogicLayerChannelEnum, SFX, FX, AI, LOGICAL, ENVIRONMENT_SFX, ENVIRONMENT_FX, PHEROMONE)

} // namespace Quillon
