#include "game/kit/decoration/graphics/SimpleImage.h"

#include "base/types/Type.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Halberd {

/// The corners clockwise from the bottom left.
void SimpleImage::FillMesh(VertexBuilder& mesh)
{
    const Rect& rect = GetRectTransform().LocalRect();
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    for (const Vector2& corner : {min, Vector2(min.x, max.y), max, Vector2(max.x, min.y)}) {
        mesh.AddVertex({.position = {corner, 0}, .color = GetColor()});
    }
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
}

void SimpleBorder::Describe(TypeBuilder<SimpleBorder>& type)
{
    type.Property("borderSize", &Self::BorderSize, &Self::SetBorderSize);
}

/// Four corner squares and four edges, each a quad of its own, around an empty middle.
void SimpleBorder::FillMesh(VertexBuilder& mesh)
{
    const Rect& rect = GetRectTransform().LocalRect();
    const float left = rect.x;
    const float right = rect.XMax();
    const float top = rect.YMax();
    const float bottom = rect.y;
    const float border = _borderSize;
    const std::array<Vector2, 16> corners = {{
        {left, top},
        {left, top - border},
        {left + border, top - border},
        {left + border, top},
        {left, bottom + border},
        {left, bottom},
        {left + border, bottom},
        {left + border, bottom + border},
        {right - border, bottom + border},
        {right - border, bottom},
        {right, bottom},
        {right, bottom + border},
        {right - border, top},
        {right - border, top - border},
        {right, top - border},
        {right, top},
    }};
    for (const Vector2& corner : corners) {
        mesh.AddVertex({.position = {corner, 0}, .color = GetColor()});
    }
    // Each quad a, b, c, d is drawn as a b c and a c d.
    constexpr std::array<std::array<int, 4>, 8> QUADS = {{
        {0, 1, 2, 3},     // top left
        {1, 4, 7, 2},     // left
        {4, 5, 6, 7},     // bottom left
        {7, 6, 9, 8},     // bottom
        {8, 9, 10, 11},   // bottom right
        {13, 8, 11, 14},  // right
        {12, 13, 14, 15}, // top right
        {3, 2, 13, 12},   // top
    }};
    for (const std::array<int, 4>& quad : QUADS) {
        mesh.AddTriangle(quad[0], quad[1], quad[2]);
        mesh.AddTriangle(quad[0], quad[2], quad[3]);
    }
}

} // namespace Halberd
