#pragma once

#include "base/types/Type.h"

namespace Vantor {

/// Is asked before every switch, and may send it to another state.
class StateSwitchInterceptor : public Object
{
    DECLARE_TYPE(StateSwitchInterceptor, Object);

public:
    /// The state to enter instead, or null to let the switch be. `fromState` is null before the first switch.
    virtual const TypeInfo* TryIntercept(const TypeInfo* fromState, const TypeInfo& toState) = 0;
};

} // namespace Vantor
