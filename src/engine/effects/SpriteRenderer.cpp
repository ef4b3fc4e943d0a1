/*
 * Lays the sprite out as one quad for the effect mesh, turned by the object's rotation or the
 * view's.
 */
#include "engine/effects/SpriteRenderer.h"

#include "base/types/MathCodecs.h"

namespace Engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type)
{
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("color", &SpriteRenderer::color);
    type.Field("unitsPerMetre", &SpriteRenderer::unitsPerMetre);
    type.Field("facesCamera", &SpriteRenderer::facesCamera);
}

void SpriteRenderer::FillMesh(Mesh& mesh, const EffectView& view) const
{
    if (!sprite) {
        return;
    }
    const Transform& transform = GetTransform();
    const Quaternion rotation = facesCamera ? view.rotation : transform.Rotation();
    const Vector2 size = sprite->Size() / unitsPerMetre * Vector2(transform.LossyScale());
    // The pivot is a fraction of the size: for size (2, 1) and pivot (0, 0) the centre shifts by
    // (1, 0.5) before rotation, which keeps the pivot at the object's position.
    const Vector3 center = transform.Position() + rotation * Vector3((0.5f - sprite->pivot) * size, 0);
    AddQuad(mesh, center, rotation * Math::RIGHT * size.x / 2.0f, rotation * Math::UP * size.y / 2.0f, color,
            sprite->Region().uv);
}

} // namespace Engine
