/*
 * Builds the meshes of a filled rectangle and of a hollow frame from the transform's local
 * rectangle. Both get their corners from AddBox, and their triangle indices depend on the order in
 * which it adds them.
 */
#include "game/ui/decoration/graphics/SimpleImage.h"

#include "base/types/Type.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Halberd {

void SimpleImage::FillMesh(VertexBuilder& mesh)
{
    const Rect& rect = GetRectTransform().LocalRect();
    AddBox(mesh, rect.Min(), rect.Max());
    // The two triangles share the diagonal from corner 0 to corner 2, and count on the box being
    // the first four vertices.
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
}

/// Adds the corners alone, clockwise from the bottom left.
void SimpleImage::AddBox(VertexBuilder& mesh, Vector2 min, Vector2 max) const
{
    for (const Vector2& corner : {min, Vector2(min.x, max.y), max, Vector2(max.x, min.y)}) {
        mesh.AddVertex({.position = {corner, 0}, .color = GetColor()});
    }
}

void SimpleBorder::Describe(TypeBuilder<SimpleBorder>& type)
{
    type.Property("borderSize", &Self::BorderSize, &Self::SetBorderSize);
}

void SimpleBorder::FillMesh(VertexBuilder& mesh)
{
    constexpr int CORNERS = 4;
    const Rect& rect = GetRectTransform().LocalRect();
    AddBox(mesh, rect.Min(), rect.Max());
    AddBox(mesh, rect.Min() + _borderSize, rect.Max() - _borderSize);
    // Each side is two triangles between the outer corners 0 to 3 and the inner corners 4 to 7. At
    // corner 3, next wraps to 0, which gives (3, 0, 4) and (4, 7, 3).
    for (int corner = 0; corner < CORNERS; ++corner) {
        const int next = (corner + 1) % CORNERS;
        mesh.AddTriangle(corner, next, CORNERS + next);
        mesh.AddTriangle(CORNERS + next, CORNERS + corner, corner);
    }
}

} // namespace Halberd
