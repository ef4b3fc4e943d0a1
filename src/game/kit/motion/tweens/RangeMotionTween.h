#pragma once

#include "base/math/Color.h"
#include "game/kit/motion/AbstractMotionTween.h"

namespace Halberd {

/// The base of the tweens that take one value from `from` to `to`.
template <class T>
class RangeMotionTween : public AbstractMotionTween
{
    DECLARE_TYPE(RangeMotionTween, AbstractMotionTween);

public:
    static void Describe(TypeBuilder<RangeMotionTween>& type)
    {
        type.Field("from", &Self::from);
        type.Field("to", &Self::to);
    }

    T from{};
    T to{};

protected:
    /// Ignores the curve.
    T Linear(float value) const { return Math::Lerp(from, to, value); }

    /// Stops at the ends where the curve goes beyond them.
    T Eased(float value) const { return Math::Lerp(from, to, curve.Evaluate(value)); }
    T Overshooting(float value) const { return Math::LerpUnclamped(from, to, curve.Evaluate(value)); }
};

} // namespace Halberd
