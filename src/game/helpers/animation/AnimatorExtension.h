#pragma once

#include "base/tasks/Task.h"
#include "engine/animation/animator/Animator.h"

namespace Halberd::AnimatorExtension {

/// Lets the animator run at its normal speed, also if it was disabled.
inline void Play(Animator& animator)
{
    animator.SetEnabled(true);
    animator.speed = 1;
}

inline void Pause(Animator& animator)
{
    animator.speed = 0;
}

/// A routine: one frame later, so that a controller that was just set has started, sets the trigger. Nothing without an
/// animator, or once it is gone.
Task<> SetTriggerOnNextFrame(Handle<Animator> animator, int trigger);

} // namespace Halberd::AnimatorExtension
