#pragma once

#include "base/math/Curve.h"
#include "base/types/Type.h"

namespace Engine {

enum class BlendStyle
{
    CUT,
    EASE_IN_OUT,
    LINEAR,
    CUSTOM
};
ENUM_NAMES(BlendStyle, CUT, EASE_IN_OUT, LINEAR, CUSTOM)

/// How the picture goes over from one virtual camera to the next.
struct CameraBlend
{
    static void Describe(TypeBuilder<CameraBlend>& type);

    bool IsOverAt(float seconds) const { return style == BlendStyle::CUT || seconds >= duration; }

    /// The share of the new camera, 0 to 1.
    float WeightAt(float seconds) const;

    BlendStyle style = BlendStyle::EASE_IN_OUT;

    /// Seconds of game time.
    float duration = 2.0f;

    /// For CUSTOM: the weight over a progress of 0 to 1. Without keys it is linear.
    Curve curve;
};

} // namespace Engine
