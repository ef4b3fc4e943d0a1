#pragma once

#include <cstdint>
#include <string>

namespace Halberd {

/// A group that soldiers belong to: a role, a sub-role, an expertise, a faction, an alignment or a gender.
struct SoldierLayerConfig
{
    uint32_t id = 0;

    /// A text key.
    std::string name;
    std::string icon;
};

} // namespace Halberd
