#pragma once

#include "base/math/Rect.h"
#include "engine/render/device/Vertex.h"

#include <span>
#include <vector>

namespace Engine {

/// The triangles of one graphic, in its local space. Later triangles cover earlier ones.
class VertexBuilder
{
public:
    std::span<Vertex> Vertices() { return _vertices; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    bool IsEmpty() const { return _indices.empty(); }
    /// The rectangle around all vertices.
    Rect Bounds() const;

    void Clear();
    /// Returns the vertex's index.
    int AddVertex(const Vertex& vertex);
    /// Throws when an index names no vertex.
    void AddTriangle(int a, int b, int c);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// A quad whose corners are top left, top right, bottom right and bottom left.
    void AddRect(const Rect& rect, const Rect& uv, Color color);
    /// Adds the triangles of another builder, and returns the copies of its vertices.
    std::span<Vertex> Append(const VertexBuilder& other);

    /// Cuts along the line through `point`, and keeps the side that `normal` points to. The vertices that were cut
    /// away stay in the list, unused.
    void Cut(Vector2 point, Vector2 normal);
    void ClipTo(const Rect& rect);

private:
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};

} // namespace Engine
