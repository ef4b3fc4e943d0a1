/*
 * Lays one level, square quad at a set height, the same for every view.
 */
#include "engine/effects/GroundProjector.h"

#include "base/types/MathCodecs.h"

namespace Engine {
namespace {

/// Keeps the picture clear of the ground's own depth.
constexpr float LIFT = 0.02f;

} // namespace

void GroundProjector::Describe(TypeBuilder<GroundProjector>& type)
{
    type.Field("orthographicSize", &GroundProjector::orthographicSize);
    type.Field("color", &GroundProjector::color);
    type.Field("groundHeight", &GroundProjector::groundHeight);
}

void GroundProjector::FillMesh(Mesh& mesh, const EffectView& view) const
{
    const Vector3 center = Math::Flatten(GetTransform().Position()) + Math::UP * (groundHeight + LIFT);
    // Normalizing after flattening keeps the full size when the object tilts. With size 2 and a
    // heading along +z, `right` is (2, 0, 0) and the cross product (0, 0, 2), a square of 4 by 4.
    const Vector3 right = Math::Normalize(Math::Flatten(GetTransform().Right())) * orthographicSize;
    AddQuad(mesh, center, right, Math::Cross(right, Math::UP), color);
}

} // namespace Engine
