/*
 * Scales a graphic's vertices about its pivot and widens their texture coordinates by the same
 * factors.
 */
#include "game/kit/decoration/graphics/ScaledUIMeshEffectComponent.h"

#include "base/types/Type.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Halberd {

void ScaledUIMeshEffectComponent::Describe(TypeBuilder<ScaledUIMeshEffectComponent>& type)
{
    type.Field("scaleX", &Self::_scaleX);
    type.Field("scaleY", &Self::_scaleY);
}

void ScaledUIMeshEffectComponent::ModifyMesh(VertexBuilder& mesh)
{
    const Vector2 scale(_scaleX, _scaleY);
    // Keeps the pivot's texture coordinate fixed: at scale 2 and pivot 0.5 the shift is 0.5, so 0
    // to 1 becomes -0.5 to 1.5.
    const Vector2 shift = (scale - Vector2(1)) * GetRectTransform().Pivot();
    for (Vertex& vertex : mesh.Vertices()) {
        vertex.position *= Vector3(scale, 1);
        vertex.uv = vertex.uv * scale - shift;
        vertex.uv2 = vertex.uv2 * scale - shift;
    }
}

} // namespace Halberd
