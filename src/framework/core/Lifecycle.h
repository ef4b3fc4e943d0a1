#pragma once

#include "base/object/Event.h"
#include "base/types/Type.h"

namespace Vantor {

/// The engine's moments, for code that is not a component. A listener that throws ends that moment for the rest.
class Lifecycle final : public Object
{
    DECLARE_TYPE(Lifecycle, Object);

public:
    /// Without a running engine, no frame ever arrives.
    Lifecycle();

    Event<> onUpdate;
    Event<> onLateUpdate;
    Event<> onFixedUpdate;

    /// The application has lost or regained the focus. Repeats are not merged.
    Event<> onPause;
    Event<> onResume;

    /// At the start of a soft restart, while everything still holds its old state.
    Event<> onRestart;
    Event<> onQuit;
};

} // namespace Vantor
