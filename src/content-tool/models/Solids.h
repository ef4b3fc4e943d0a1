#pragma once

#include "base/math/Vector.h"

#include <array>
#include <vector>

/// Closed solids as loose triangles, clockwise seen from outside.
namespace ContentTool::Solids {

using namespace Base;

using Triangle = std::array<Vector3, 3>;
using Solid = std::vector<Triangle>;
/// A polygon that does not cross itself, as x and z.
using Outline = std::vector<Vector2>;

/// `chamfer` is cut off each corner.
Outline Rectangle(Vector2 size, float chamfer);
/// Has a flat side towards +z.
Outline Ellipse(Vector2 size, int sides);

struct PrismForm
{
    float height = 1.0f;
    /// Cut off the upper and lower edges.
    float bevel = 0.0f;
    /// The size of the top against that of the bottom.
    Vector2 taper{1.0f, 1.0f};
    /// How far the top is shifted.
    Vector2 lean;
};

/// The outline drawn out along y, as far up as down. Throws a FormatError when the outline encloses nothing.
Solid Prism(Outline outline, const PrismForm& form);

/// A profile of radii and heights, from the bottom up, turned about y.
Solid Lathe(const std::vector<Vector2>& profile, int sides);

} // namespace ContentTool::Solids
