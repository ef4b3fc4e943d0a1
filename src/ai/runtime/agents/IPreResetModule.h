#pragma once

namespace Quillon {

/// A module that must let go of its battle before its agent is stopped. The battle services call PreReset on every
/// module that has it.
class IPreResetModule
{
public:
    virtual ~IPreResetModule() = default;
    virtual void PreReset() = 0;
};

} // namespace Quillon
