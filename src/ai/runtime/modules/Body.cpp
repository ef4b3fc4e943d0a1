/*
 * Holds the sizes of an agent's body and raises a signal when a setter alters them. The radii of a
 * box are derived from its sides on request, not by the setters.
 */
#include "ai/runtime/modules/Body.h"

#include "base/types/MathCodecs.h"

namespace Quillon {

namespace {

/// From half a side to half the diagonal of its square.
constexpr float DIAGONAL_RATIO = 1.414f;

} // namespace

void Body::Describe(TypeBuilder<Body>& type)
{
    // The squared radius is not registered. BodyModule derives it when it is constructed.
    type.Field("shape", &Body::shape);
    type.Field("offset", &Body::offset);
    type.Field("boundingSphereRadius", &Body::boundingSphereRadius);
    type.Field("boundingBoxRadius", &Body::boundingBoxRadius);
    type.Field("boxSize", &Body::boxSize);
}

void Body::SetBoundingSphereRadius(float value)
{
    boundingSphereRadius = value;
    sqrBoundingSphereRadius = value * value;
    changed.Execute(*this);
}

void Body::SetSize(float x, float y, float z)
{
    boxSize = {x, y, z};
    changed.Execute(*this);
}

void Body::SetOffset(float x, float y, float z)
{
    currentOffset = {x, y, z};
    changed.Execute(*this);
}

void Body::ComputeBoundingSphereRadiusFromBox()
{
    if (shape != Shape::BOX) {
        boundingBoxRadius = boundingSphereRadius;
        return;
    }
    // The shortest side gives the sphere and the longest the box radius: sides 1, 2 and 0.6 give
    // about 0.42 and 1.41.
    boundingSphereRadius = std::min({boxSize.x, boxSize.y, boxSize.z}) * 0.5f * DIAGONAL_RATIO;
    boundingBoxRadius = std::max({boxSize.x, boxSize.y, boxSize.z}) * 0.5f * DIAGONAL_RATIO;
}

void Body::Reset()
{
    // Writes the fields directly, so no change is signalled.
    boundingSphereRadius = 1.0f;
    sqrBoundingSphereRadius = 1.0f;
    boxSize = Math::ONE;
    offset = Math::ZERO;
}

} // namespace Quillon
