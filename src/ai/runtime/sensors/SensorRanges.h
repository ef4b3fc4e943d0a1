#pragma once

#include "base/Namespaces.h"
#include "base/math/Rotation.h"

// The plain parts of the senses' settings, of which the sensor worker takes copies. Distances are world units.
namespace Quillon {

struct VisionCone
{
    float visionSphereRadius = 2.0f;
    /// From the body's centre to the eye, in the agent's frame.
    Vector3 visionSphereOffset;
    /// The full opening, in degrees.
    float visionFieldOfView = 30.0f;

    /// A point is within the opening when the dot product of the forward direction and the direction from the point
    /// to the eye is below this.
    float ComputeDotOpening(Quaternion rotation) const;
};

struct AuditionRanges
{
    float receptionRange = 1.0f;
    /// How far the agent's generated audio sources carry. Other agents hear it by their reception range alone.
    float emissionRange = 1.0f;
};

struct ActivationRole
{
    /// An active character wakes the passive agents near it.
    bool activeCharacter = false;
    /// The side of the agent's cube. A passive agent is covered while its cube meets that of an active character.
    float frustumSize = 64.0f;
};

} // namespace Quillon
