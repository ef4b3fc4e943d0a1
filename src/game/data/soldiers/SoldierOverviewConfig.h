#pragma once

#include <cstdint>
#include <string>

namespace Halberd {

/// One of the ratings on a soldier's sheet.
struct SoldierOverviewConfig
{
    uint32_t id = 0;

    /// A text key.
    std::string name;
    std::string parentStatId;
};

} // namespace Halberd
