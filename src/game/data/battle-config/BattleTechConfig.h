#pragma once

#include "base/types/Type.h"

#include <string>

namespace Halberd {

/// A rule that holds throughout one battle. It is shown during deployment, and runs as an archetype.
class BattleTechConfig final : public Object
{
    DECLARE_TYPE(BattleTechConfig, Object);

public:
    uint32_t id = 0;

    /// Text keys.
    std::string name;
    std::string description;

    std::string icon;
    std::string archetype;
    bool visible = false;
};

} // namespace Halberd
