#pragma once

#include "engine/scene/Component.h"
#include "framework/tessel/Dispatcher.h"
#include "framework/tessel/IContextAccessor.h"

namespace Tessel {

/// A component of a screen that reads the context's models and sends it events.
class AbstractView : public Component, public IContextAccessor
{
    DECLARE_TYPE(AbstractView, Component);

public:
    /// That of the context which is current at the first call, for good. Throws when there is none.
    Dispatcher& GetDispatcher();

protected:
    /// A view's creation hook.
    virtual void Initialize() {}

private:
    void OnCreate() final { Initialize(); }

    Ref<Dispatcher> _dispatcher;
};

} // namespace Tessel
