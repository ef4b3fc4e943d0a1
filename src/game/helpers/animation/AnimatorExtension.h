#pragma once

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

} // namespace Halberd::AnimatorExtension
