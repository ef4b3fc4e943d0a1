#pragma once

#include "base/math/Vector.h"
#include "base/signals/Signal.h"
#include "base/types/Enum.h"
#include "base/types/Type.h"

namespace Quillon {

enum class Shape
{
    SPHERE,
    BOX
};
ENUM_NAMES(Shape, SPHERE, BOX)

/// The measures of a Body as a plain value, which another thread may take a copy of.
struct BodyExtent
{
    Shape shape = Shape::SPHERE;
    /// From the agent's origin to the body's centre, in the agent's frame.
    Vector3 offset;
    /// Also how near an agent must come to a destination.
    float boundingSphereRadius = 1.0f;
    float sqrBoundingSphereRadius = 1.0f;
    float boundingBoxRadius = 1.0f;
    Vector3 boxSize = Math::ONE;
};

/// An agent's physical extent, shared by its scene component and its body module.
class Body final : public Object, public BodyExtent
{
    DECLARE_TYPE(Body, Object);

public:
    Vector3 currentOffset;
    Signal<Body&> changed;

    static void Describe(TypeBuilder<Body>& type);

    void SetBoundingSphereRadius(float value);
    void SetSize(float x, float y, float z);

    /// Sets currentOffset, and so does not move the body.
    void SetOffset(float x, float y, float z);

    /// Derives both radii from the shape, but not the squared one.
    void ComputeBoundingSphereRadiusFromBox();
    void Reset();
};

} // namespace Quillon
