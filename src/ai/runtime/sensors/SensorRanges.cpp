/*
 * Turns a vision cone's opening angle into a threshold for dot products.
 */
#include "ai/runtime/sensors/SensorRanges.h"

namespace Quillon {

float VisionCone::ComputeDotOpening(Quaternion rotation) const
{
    const Vector3 forward = Math::Normalize(rotation * Math::FORWARD);
    // For a level forward direction, 30 degrees gives -cos(15), about -0.966.
    const Vector3 edge = Math::Normalize(Math::AngleAxis(visionFieldOfView / 2.0f, Math::UP) * -forward);
    return Math::Dot(forward, edge);
}

} // namespace Quillon
