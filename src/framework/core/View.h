#pragma once

#include "engine/scene/Component.h"
#include "framework/core/GameAccessor.h"

namespace Vantor {

/// A component that reaches Game, and needs nothing of Tessel.
class View : public Component, public GameAccessor
{
    DECLARE_TYPE(View, Component);
};

} // namespace Vantor
