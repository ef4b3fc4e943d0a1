#pragma once

#include "base/object/Event.h"
#include "base/types/Type.h"

namespace Vantor {

/// What a state's screen is about, and where the player left it. The state and its history entry share one object.
/// To come back from a save, a context describes its fields and has a default constructor.
class StateContextData : public Object
{
    DECLARE_TYPE(StateContextData, Object);

public:
    /// True when `other` is of this context's class or derives from it. An override adds its fields to that test.
    virtual bool IsEqualTo(const StateContextData* other) const { return other && other->GetType().IsA(GetType()); }

    void NotifyContextUpdated() { onUpdated.Raise(*this); }

    Event<StateContextData&> onUpdated;
};

} // namespace Vantor
