#pragma once

#include "base/Namespaces.h"
#include "base/math/Rotation.h"

namespace Engine {

/// Where a camera stands in the world and what it sees.
struct CameraPose
{
    Vector3 position;
    Quaternion rotation;

    /// Vertical, in degrees.
    float fieldOfView = 60.0f;
};

} // namespace Engine
