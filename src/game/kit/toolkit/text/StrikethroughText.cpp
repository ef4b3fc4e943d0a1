/*
 * Adds a strikethrough to a finished text mesh by stretching the font's dash across the mesh's
 * bounds. The dash is built in a mesh of its own, cut at its middle and added to the text's mesh
 * as three quads.
 */
#include "game/kit/toolkit/text/StrikethroughText.h"

#include "engine/render/device/Vertex.h"
#include "engine/ui/graphics/VertexBuilder.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {
namespace {

constexpr int QUAD_VERTICES = 4;

/// The column of the dash's picture at `share` of its width, placed at `x`.
struct Column
{
    float x = 0;
    float share = 0;
};

// The height comes from `start` alone, so a column keeps the level of the dash's edge it is taken
// from.
Vertex VertexAt(Column column, const Vertex& start, const Vertex& end, Color color)
{
    return {
        .position = {column.x, start.position.y, 0},
        .color = color,
        .uv = Math::Lerp(start.uv, end.uv, column.share),
        // The place in the dash's own picture, from which a text's material samples it.
        .uv2 = Math::Lerp(start.uv2, end.uv2, column.share),
    };
}

} // namespace

void StrikethroughText::OnAfterMeshPopulated(VertexBuilder& mesh)
{
    // Effects are called while disabled too, so the check has to be made here.
    if (!IsActiveAndEnabled() || mesh.VertexCount() == 0) {
        return;
    }
    VertexBuilder dashMesh;
    _customText->AddQuadsOf("-", dashMesh);
    // Without a full quad the corners read below would not exist.
    if (dashMesh.VertexCount() < QUAD_VERTICES) {
        return;
    }

    const std::span<const Vertex> dash = dashMesh.Vertices();
    const Rect bounds = mesh.Bounds();
    float left = bounds.x;
    float right = bounds.XMax();
    if (GetTransform().LocalScale().x < 0) {
        std::swap(left, right);
    }

    const float half = (dash[1].position.x - dash[0].position.x) * 0.5f;
    // For bounds from 0 to 100 and a dash 10 wide, the columns stand at 0, 5, 95 and 100. The
    // middle two share 0.5, so the long quad repeats one column of the picture and the ends keep
    // their width.
    const std::array<Column, 4> columns = {{{left, 0}, {left + half, 0.5f}, {right - half, 0.5f}, {right, 1}}};
    const Color color = _customText->GetColor();
    const auto top = [&](Column column) { return VertexAt(column, dash[0], dash[1], color); };
    const auto bottom = [&](Column column) { return VertexAt(column, dash[3], dash[2], color); };
    for (size_t index = 1; index < columns.size(); ++index) {
        const Column from = columns[index - 1];
        const Column to = columns[index];
        mesh.AddQuad(top(from), top(to), bottom(to), bottom(from));
    }
}

} // namespace Halberd
