/*
 * Turns the seconds since a blend began into the new camera's weight, by the blend's style.
 */
#include "engine/animation/rig/CameraBlend.h"

namespace Engine {

void CameraBlend::Describe(TypeBuilder<CameraBlend>& type)
{
    type.Field("style", &CameraBlend::style);
    type.Field("duration", &CameraBlend::duration);
    type.Field("curve", &CameraBlend::curve);
}

float CameraBlend::WeightAt(float seconds) const
{
    // Keeps a duration of 0 out of the division below, since 0 seconds already count as over.
    if (IsOverAt(seconds)) {
        return 1.0f;
    }
    const float progress = seconds / duration;
    if (style == BlendStyle::EASE_IN_OUT) {
        return Math::SmoothStep(0.0f, 1.0f, progress);
    }
    return style == BlendStyle::CUSTOM && !curve.IsEmpty() ? Math::Clamp01(curve.Evaluate(progress)) : progress;
}

} // namespace Engine
