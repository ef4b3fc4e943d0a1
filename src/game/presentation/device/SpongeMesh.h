#pragma once

#include "engine/render/device/Vertex.h"

#include <vector>

namespace Halberd::SpongeMesh {

// The mesh of the performance test: a Menger sponge of edge 1 around the origin, as separate cubes without normals.

inline constexpr int RECURSION_LEVEL = 2;
inline constexpr int CUBE_VERTICE_COUNT = 24;
inline constexpr int CUBE_TRIANGLES_COUNT = 12;
inline constexpr int CUBE_INDICE_COUNT = 3 * CUBE_TRIANGLES_COUNT;
inline constexpr int TOTAL_VERTEX_COUNT = 9600;
inline constexpr int TOTAL_INDEX_COUNT = 14400;

struct MeshData
{
    std::vector<Engine::Vertex> vertices;
    std::vector<uint32_t> indices;
};

/// Safe on any thread.
MeshData Build();

} // namespace Halberd::SpongeMesh
