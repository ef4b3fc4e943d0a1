#pragma once

#include "game/data/Unset.h"

#include <cstdint>
#include <string>

namespace Halberd {

/// A guild's portrait, and what the guild must achieve to wear it.
struct GuildPortraitUnlockConfig
{
    uint32_t id = 0;
    std::string referenceId;
    std::string name;
    std::string icon;
    int season = UNSET_INT;
    uint32_t unlockId = 0;
    uint32_t unlockValue = 0;
};

} // namespace Halberd
