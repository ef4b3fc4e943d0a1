/*
 * Makes shadows and outlines by rewriting a graphic's filled mesh: shifted copies in one colour go
 * in first and the original last, so that it covers them. The setters store a value and mark the
 * mesh of the graphic beside them dirty.
 */
#include "engine/ui/graphics/MeshModifiers.h"

#include "engine/ui/graphics/Graphic.h"

namespace Engine {
namespace {

// About 0.707, which gives the slanted directions length 1 like the straight ones.
constexpr float DIAGONAL = std::numbers::sqrt2_v<float> / 2;
constexpr Vector2 ONE_WAY[] = {{1, 1}};
constexpr Vector2 ALL_ROUND[] = {
    {1, 0},  {DIAGONAL, DIAGONAL},   {0, 1},  {-DIAGONAL, DIAGONAL},
    {-1, 0}, {-DIAGONAL, -DIAGONAL}, {0, -1}, {DIAGONAL, -DIAGONAL},
};

} // namespace

void MeshModifier::MarkMeshDirty() const
{
    // A setter may run before the component is created; the value is then stored and no graphic is
    // looked up.
    if (Graphic* graphic = IsCreated() ? GetComponent<Graphic>() : nullptr) {
        graphic->MarkMeshDirty();
    }
}

void Shadow::Describe(TypeBuilder<Shadow>& type)
{
    type.Property("color", &Shadow::GetColor, &Shadow::SetColor);
    type.Property("distance", &Shadow::Distance, &Shadow::SetDistance);
}

void Shadow::SetColor(Color color)
{
    _color = color;
    MarkMeshDirty();
}

void Shadow::SetDistance(Vector2 distance)
{
    _distance = distance;
    MarkMeshDirty();
}

void Shadow::ModifyMesh(VertexBuilder& mesh)
{
    AddCopiesBehind(mesh, ONE_WAY);
}

void Shadow::AddCopiesBehind(VertexBuilder& mesh, std::span<const Vector2> directions) const
{
    // A copy is needed, as the mesh is emptied next and the original is appended once per
    // direction and once more on top.
    const VertexBuilder original = mesh;
    mesh.Clear();
    for (const Vector2& direction : directions) {
        for (Vertex& vertex : mesh.Append(original)) {
            vertex.position += Vector3(_distance * direction, 0);
            // A graphic at alpha 0.5 with a shadow at 0.5 gets a copy at 0.25, so the shadow fades
            // with it.
            vertex.color = _color.WithAlpha(_color.a * vertex.color.a);
        }
    }
    mesh.Append(original);
}

void Outline::ModifyMesh(VertexBuilder& mesh)
{
    AddCopiesBehind(mesh, ALL_ROUND);
}

} // namespace Engine
