/*
 * Names the fields of Vision for its type description, and has each setter store its value before
 * raising changed, so listeners read the new one.
 */
#include "ai/runtime/perception/Vision.h"

#include "base/types/MathCodecs.h"

namespace Quillon {

void Vision::Describe(TypeBuilder<Vision>& type)
{
    type.Field("visionSphereRadius", &Vision::visionSphereRadius);
    type.Field("visionSphereOffset", &Vision::visionSphereOffset);
    type.Field("visionFieldOfView", &Vision::visionFieldOfView);
    type.Field("visionType", &Vision::visionType);
}

void Vision::SetVisionSphereRadius(float value)
{
    // Setting the same value again raises the signal too; writing the field directly does not.
    visionSphereRadius = value;
    changed.Execute(*this);
}

void Vision::SetVisionSphereOffset(Vector3 value)
{
    visionSphereOffset = value;
    changed.Execute(*this);
}

void Vision::SetVisionFieldOfView(float value)
{
    visionFieldOfView = value;
    changed.Execute(*this);
}

} // namespace Quillon
