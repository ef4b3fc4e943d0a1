/*
 * Reads the animator's current controller as the base of a new override controller, before
 * installing that in its place.
 */
#include "ai/runtime/animation/AnimatorOverrides.h"

#include "engine/animation/animator/Animator.h"

namespace Quillon {

Ref<AnimatorOverrideController> OwnOverrides(Animator& animator)
{
    auto overrides = New<AnimatorOverrideController>(animator.Controller());
    animator.SetController(overrides);
    return overrides;
}

} // namespace Quillon
