#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// The places where battles are fought. Mission files name them; arena files number them.
enum class ArenaType
{
    NONE,
    WAREHOUSE,
    NEW_YORK,
    CHURCH,
    HARBOR,
    FOUNDRY,
    ROOFTOP,
    QUARRY,
    AIRFIELD,
    REFINERY,
    SUBWAY,
    DAM,
    MARKET,
    OUTPOST,
    LABORATORY,
    CANYON,
    BUNKER,
};
ENUM_NAMES(ArenaType, NONE, WAREHOUSE, NEW_YORK, CHURCH, HARBOR, FOUNDRY, ROOFTOP, QUARRY, AIRFIELD, REFINERY, SUBWAY,
           DAM, MARKET, OUTPOST, LABORATORY, CANYON, BUNKER)

} // namespace Halberd
