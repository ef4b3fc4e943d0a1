#pragma once

#include "engine/scene/Component.h"

namespace Halberd {

/// A press on an object that carries it never counts as the answer to a tutorial step.
class TutorialIgnoreComponent final : public Component
{
    DECLARE_TYPE(TutorialIgnoreComponent, Component);
};

} // namespace Halberd
