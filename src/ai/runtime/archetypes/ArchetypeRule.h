#pragma once

#include "base/object/Ref.h"

#include <string>

namespace Quillon {

/// One rule of an archetype: the reason why a tree or a state machine is started. All agents of the archetype share it.
class ArchetypeRule final : public Object
{
public:
    std::string name;

    /// Lets the rule start and stop its trees over a lock.
    bool breakLock = false;

    /// The name of the archetype that the rule belongs to.
    std::string origineArchetypeName;
};

} // namespace Quillon
