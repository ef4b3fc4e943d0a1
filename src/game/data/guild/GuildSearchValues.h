#pragma once

#include "game/data/Unset.h"

#include <string>

namespace Halberd {

/// What a guild must be like to be listed. An empty text and an unset number ask for nothing.
struct GuildSearchValues
{
    std::string search;
    int memberLimit = UNSET_INT;
    int state = UNSET_INT;
    std::string country;
    int powerLimit = UNSET_INT;
    int minPvpScore = UNSET_INT;
};

} // namespace Halberd
