#pragma once

#include "base/object/Global.h"
#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

namespace Halberd {

/// What outlives every context. Reach it with Global<PersistentContext>().
struct PersistentContext
{
    Signal<> onApplicationStart;
};

class ApplicationStartNotifier final : public Component
{
    DECLARE_TYPE(ApplicationStartNotifier, Component);

private:
    void OnCreate() override { Global<PersistentContext>().onApplicationStart.Execute(); }
};

} // namespace Halberd
