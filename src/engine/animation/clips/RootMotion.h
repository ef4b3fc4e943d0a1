#pragma once

#include "base/Namespaces.h"
#include "base/math/Vector.h"

namespace Engine {

/// A step that an animation takes with its whole object.
struct RootMotion
{
    /// In the object's own frame before the step, unscaled.
    Vector3 move;

    /// Degrees to the right.
    float turn = 0.0f;

    /// This step and then the next, which starts from the heading that this one leaves.
    RootMotion Then(const RootMotion& next) const;

    /// Mixes in a share of a step that is taken at the same time.
    void Add(const RootMotion& other, float share);

    bool operator==(const RootMotion&) const = default;
};

} // namespace Engine
