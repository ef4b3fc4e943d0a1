#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// A category under which the odds popup groups items.
struct GachaOddsConfig
{
    static void Describe(TypeBuilder<GachaOddsConfig>& type);

    uint32_t id = 0;
    std::string referenceId;

    /// Text keys.
    std::string name;
    std::string description;

    std::string icon;
};

} // namespace Halberd
