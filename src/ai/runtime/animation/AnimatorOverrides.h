#pragma once

#include "engine/animation/animator/AnimatorOverrideController.h"

namespace Engine {
class Animator;
}

namespace Quillon {

/// Gives the animator a fresh override controller that plays what it played, and returns that. The one that it had may
/// be a loaded asset, whose changes would show on every agent of the same template.
Ref<AnimatorOverrideController> OwnOverrides(Animator& animator);

} // namespace Quillon
