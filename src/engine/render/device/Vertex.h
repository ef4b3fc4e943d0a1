#pragma once

#include "base/math/Color.h"
#include "base/math/Vector.h"

#include <cstdint>

namespace Engine {

/// The one vertex layout of every mesh.
struct Vertex
{
    Vector3 position;
    Color color = Color::WHITE;
    Vector2 uv;
    /// The place in a light map, or whatever else the shader makes of it.
    Vector2 uv2;
    Vector3 normal;
    /// The index of the one bone that carries the vertex.
    float bone = 0.0f;
    /// How far the colour ignores light, 0..1.
    float glow = 0.0f;
    /// How far the colour is multiplied by the material's "_MaskColor", 0..1.
    float mask = 0.0f;
};

/// A run of a mesh's indices.
struct IndexRange
{
    uint32_t first = 0;
    uint32_t count = 0;
};

enum class Topology
{
    TRIANGLES,
    LINES
};

} // namespace Engine
