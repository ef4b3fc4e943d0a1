#pragma once

#include <cstdint>
#include <string>

namespace Halberd {

/// How screens show a weapon family.
struct WeaponFamilyConfig
{
    uint32_t id = 0;
    std::string referenceId;

    /// Text keys.
    std::string name;
    std::string description;

    std::string iconPath;
};

} // namespace Halberd
