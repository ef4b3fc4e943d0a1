#pragma once

#include "base/signals/Signal.h"
#include "base/types/Type.h"

namespace Quillon {

class Agent;

/// Changes what an agent does while it uses a smart object. One component serves all of the object's users.
class AbstractSmartObjectComponent : public Object
{
    DECLARE_TYPE(AbstractSmartObjectComponent, Object);

public:
    /// Raised by a component that was not ready for an agent, once it is.
    Signal<AbstractSmartObjectComponent&, Agent&> initialized;

    /// False while the agent lacks a module that the component needs.
    virtual bool Initialize(Agent& agent) = 0;
    virtual void Activate(Agent& agent) = 0;
    virtual void Deactivate(Agent& agent) = 0;

    void Dispose()
    {
        OnDispose();
        initialized.Dispose();
    }

protected:
    virtual void OnDispose() {}
};

} // namespace Quillon
