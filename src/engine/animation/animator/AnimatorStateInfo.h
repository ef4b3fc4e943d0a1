#pragma once

#include "engine/animation/AnimationName.h"

namespace Engine {

/// One state of an animator at one moment. The default value stands for no state.
struct AnimatorStateInfo
{
    /// Of "Layer.Machine.State".
    int fullPathHash = EMPTY_ANIMATION_HASH;
    int shortNameHash = EMPTY_ANIMATION_HASH;

    /// 1 is one play of the state. It goes on growing, whether the state loops or not, and falls when played backwards.
    float normalizedTime = 0.0f;

    /// Seconds of one play at speed 1.
    float length = 0.0f;
    bool loop = false;

    /// Takes the full path or the short name.
    bool IsName(AnimationName name) const { return name.hash == fullPathHash || name.hash == shortNameHash; }
};

} // namespace Engine
