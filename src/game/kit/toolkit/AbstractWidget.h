#pragma once

#include "engine/scene/Component.h"
#include "framework/core/GameAccessor.h"

namespace Halberd {

/// The base of the reusable widgets that wait for nothing, and need only the command queue and the assets.
class AbstractWidget : public Component
{
    DECLARE_TYPE(AbstractWidget, Component);

protected:
    static IAssets& Assets() { return GameAccessor::Assets(); }
    static void PushCommand(AnyCommand command) { GameAccessor::Dispatch(std::move(command)); }
};

} // namespace Halberd
