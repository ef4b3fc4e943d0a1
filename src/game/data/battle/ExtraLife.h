#pragma once

#include "base/object/Handle.h"
#include "base/types/Type.h"

#include <string>

namespace Quillon {
class Agent;
}

namespace Halberd {

/// One revival that a soldier offers to itself or to its team.
class ExtraLife final : public Object
{
    DECLARE_TYPE(ExtraLife, Object);

public:
    std::string ToString() const;

    Handle<Quillon::Agent> owner;

    int alignment = 0;
    int faction = 0;
    int roles = 0;
    int weaponType = 0;

    /// Who may use it: the owner, and its team mates.
    bool self = false;
    bool team = false;

    /// False once it is used.
    bool available = true;
};

} // namespace Halberd
