#pragma once

#include "base/math/Vector.h"
#include "base/object/Ref.h"

#include <vector>

namespace Engine {

enum class ShapeKind
{
    BOX,
    SPHERE,
    CAPSULE, ///< Along y.
    MESH,
    HULL, ///< The convex hull of a mesh.
};

/// A mesh's triangles as they were at one moment, three corners for each.
struct TriangleList final : Object
{
    std::vector<Vector3> corners;
};

/// A shape round its own origin, in world units.
struct ColliderShape
{
    ShapeKind kind = ShapeKind::BOX;

    /// Half of the size, in which x is the radius of a round shape. For triangles, their scale.
    Vector3 extents;
    Ref<TriangleList> triangles;

    bool operator==(const ColliderShape&) const = default;
};

} // namespace Engine
