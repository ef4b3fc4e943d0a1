#pragma once

#include "ai/runtime/perception/UpdateMethod.h"
#include "ai/runtime/sensors/SensorRanges.h"
#include "base/signals/Signal.h"
#include "base/types/Type.h"

namespace Quillon {

/// An agent's eyes. The sensor worker keeps the cone as it is when the vision module is initialised.
class Vision final : public Object, public VisionCone
{
    DECLARE_TYPE(Vision, Object);

public:
    UpdateMethod visionType = UpdateMethod::ON_CALL;

    /// Raised by the three setters.
    Signal<Vision&> changed;

    static void Describe(TypeBuilder<Vision>& type);

    void SetVisionSphereRadius(float value);
    void SetVisionSphereOffset(Vector3 value);
    void SetVisionFieldOfView(float value);
    void Dispose() { changed.Dispose(); }
};

} // namespace Quillon
