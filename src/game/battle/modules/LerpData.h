#pragma once

#include "base/math/Vector.h"
#include "engine/loop/Time.h"

namespace Halberd {

/// A value that glides to each new target in `lerpDuration` seconds. A glide begins one fixed step in.
template <class T>
struct BasicLerpData
{
    /// A number goes on undisturbed when it is given the target that it has. A vector always starts again.
    void Set(T newTarget, float time)
    {
        if constexpr (std::is_same_v<T, float>) {
            if (Math::Approximately(newTarget, target)) {
                return;
            }
        }
        source = current;
        target = newTarget;
        startTime = time - Time::FIXED_DELTA;
    }

    T Get(float time)
    {
        current = lerpDuration > 0 ? Math::Lerp(source, target, (time - startTime) / lerpDuration) : target;
        return current;
    }

    T source{};
    T target{};
    T current{};
    float startTime = 0;
    float lerpDuration = 0;
};

using LerpData = BasicLerpData<float>;
using Vector2LerpData = BasicLerpData<Vector2>;

} // namespace Halberd
