#include "game/presentation/device/SpongeMesh.h"

#include <array>

namespace Halberd::SpongeMesh {
namespace {

constexpr int CORNER_COUNT = 8;
constexpr int SUB_CUBE_COUNT = 27;

/// The corners come three times: for the faces across x, across y and across z.
constexpr std::array<uint32_t, CUBE_INDICE_COUNT> CUBE_INDICES{
    0,  2,  6,  0,  6,  4,  1,  5,  7,  1,  7,  3,  //
    8,  12, 13, 8,  13, 9,  10, 11, 15, 10, 15, 14, //
    16, 17, 19, 16, 19, 18, 21, 20, 22, 21, 22, 23,
};

Vertex CubeVertex(Vector3 center, float edge, int index)
{
    const auto side = [index](int bit) { return (index >> bit & 1) != 0 ? -0.5f : 0.5f; };
    const Vector3 position = center + edge * Vector3(side(0), side(1), side(2));
    const std::array<Vector2, 3> projections{
        {{position.y, position.z}, {position.x, position.z}, {position.x, position.y}}};
    return {.position = position, .uv = projections[index / CORNER_COUNT] + 0.5f};
}

void AddCube(MeshData& mesh, Vector3 center, float edge)
{
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (int index = 0; index < CUBE_VERTICE_COUNT; ++index) {
        mesh.vertices.push_back(CubeVertex(center, edge, index));
    }
    for (const uint32_t index : CUBE_INDICES) {
        mesh.indices.push_back(base + index);
    }
}

void AddSponge(MeshData& mesh, Vector3 center, float edge, int level)
{
    if (level == 0) {
        AddCube(mesh, center, edge);
        return;
    }
    for (int index = 0; index < SUB_CUBE_COUNT; ++index) {
        const int x = index % 3 - 1;
        const int y = index / 3 % 3 - 1;
        const int z = index / 9 - 1;
        const bool isHole = (x == 0) + (y == 0) + (z == 0) >= 2;
        if (!isHole) {
            AddSponge(mesh, center + edge / 3 * Vector3(x, y, z), edge / 3, level - 1);
        }
    }
}

} // namespace

MeshData Build()
{
    MeshData mesh;
    mesh.vertices.reserve(TOTAL_VERTEX_COUNT);
    mesh.indices.reserve(TOTAL_INDEX_COUNT);
    AddSponge(mesh, Math::ZERO, 1, RECURSION_LEVEL);
    return mesh;
}

} // namespace Halberd::SpongeMesh
