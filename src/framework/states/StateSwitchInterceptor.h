#pragma once

#include "base/types/Type.h"

namespace Vantor {

/// Is asked before every switch, and may send it to another state or keep it from happening.
class StateSwitchInterceptor : public Object
{
    DECLARE_TYPE(StateSwitchInterceptor, Object);

public:
    /// The state to enter instead, or null to let the switch be. `fromState` is null before the first switch.
    virtual const TypeInfo* TryIntercept(const TypeInfo* fromState, const TypeInfo& toState) = 0;

    /// True to leave the machine as it is, with neither a switch nor a trace in the history. It is the interceptor that
    /// tells the player why.
    virtual bool TryRefuse(const TypeInfo& toState) { return false; }
};

} // namespace Vantor
