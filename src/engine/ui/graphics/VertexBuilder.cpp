/*
 * Collects vertices and the index triples that join them into triangles, and can trim the result
 * along straight lines. Whatever adds vertices in bulk first notes how many there are, since its
 * new indices start from that number. Cutting rewrites the index list and only ever adds vertices,
 * so indices handed out earlier stay valid until the builder is cleared.
 */
#include "engine/ui/graphics/VertexBuilder.h"

#include "base/containers/Lists.h"

namespace Engine {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t)
{
    return {
        .position = Math::Lerp(from.position, to.position, t),
        .color = Math::Lerp(from.color, to.color, t),
        .uv = Math::Lerp(from.uv, to.uv, t),
        .uv2 = Math::Lerp(from.uv2, to.uv2, t),
    };
}

} // namespace

Rect VertexBuilder::Bounds() const
{
    // Starting from the first vertex keeps the origin out of the bounds of a mesh that lies away
    // from it. An empty mesh gives an empty rectangle at the origin. Vertices that a cut left
    // unused still count.
    Vector2 min = _vertices.empty() ? Vector3() : _vertices.front().position;
    Vector2 max = min;
    for (const Vertex& vertex : _vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect::FromMinMax(min, max);
}

void VertexBuilder::Clear()
{
    _vertices.clear();
    _indices.clear();
}

int VertexBuilder::AddVertex(const Vertex& vertex)
{
    _vertices.push_back(vertex);
    return VertexCount() - 1;
}

void VertexBuilder::AddTriangle(int a, int b, int c)
{
    for (const int index : {a, b, c}) {
        // All three are checked before any is stored, so a throw leaves the index list as it was.
        if (!HasIndex(_vertices, index)) {
            ThrowBadIndex(index, _vertices.size());
        }
    }
    _indices.insert(_indices.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
}

void VertexBuilder::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    const uint32_t first = _vertices.size();
    _vertices.insert(_vertices.end(), {a, b, c, d});
    // Two triangles that share the edge from a to c, both running in the order of the corners.
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void VertexBuilder::AddRect(const Rect& rect, const Rect& uv, Color color)
{
    const auto corner = [&](Vector2 share) {
        // A share of (0, 1) takes the smallest x and the largest y, the top left corner, in the
        // rectangle and the texture alike.
        return Vertex{Vector3(rect.Min() + rect.Size() * share, 0), color, uv.Min() + uv.Size() * share};
    };
    AddQuad(corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0}));
}

std::span<Vertex> VertexBuilder::Append(const VertexBuilder& other)
{
    const uint32_t first = _vertices.size();
    AddRange(_vertices, other._vertices);
    for (const uint32_t index : other._indices) {
        // The other builder counts from 0: with 4 vertices already here, its index 2 becomes 6.
        _indices.push_back(first + index);
    }
    // The span points into the vertex list, so use it before adding more vertices, which may move
    // them.
    return Vertices().subspan(first);
}

void VertexBuilder::Cut(Vector2 point, Vector2 normal)
{
    // Positive on the side that is kept. A corner exactly on the line has depth 0 and counts as
    // outside.
    const auto depthOf = [&](uint32_t index) { return Math::Dot(Vector2(_vertices[index].position) - point, normal); };

    // What is left of each triangle goes behind the old ones, which are dropped at the end.
    const size_t oldCount = _indices.size();
    for (size_t triangle = 0; triangle < oldCount; triangle += 3) {
        // One line leaves at most four corners of a triangle: two that are kept and two where
        // edges cross it.
        uint32_t kept[4];
        int keptCount = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            const uint32_t from = _indices[triangle + corner];
            const uint32_t to = _indices[triangle + (corner + 1) % 3];
            const float fromDepth = depthOf(from);
            const float toDepth = depthOf(to);
            if (fromDepth > 0) {
                kept[keptCount++] = from;
            }
            if ((fromDepth > 0) != (toDepth > 0)) {
                // Depths of 3 and -1 put the new corner at 3 / 4 of the edge. The two lie on
                // different sides, so the divisor is never 0.
                kept[keptCount++] =
                    AddVertex(Between(_vertices[from], _vertices[to], fromDepth / (fromDepth - toDepth)));
            }
        }
        // A fan around the first corner: four corners give two triangles, three give one, and none
        // leaves nothing. The winding stays as it was.
        for (int corner = 2; corner < keptCount; ++corner) {
            _indices.insert(_indices.end(), {kept[0], kept[corner - 1], kept[corner]});
        }
    }
    _indices.erase(_indices.begin(), _indices.begin() + oldCount);
}

void VertexBuilder::ClipTo(const Rect& rect)
{
    // Each cut works on what the one before left, with the normals pointing into the rectangle.
    Cut(rect.Min(), {1, 0});
    Cut(rect.Min(), {0, 1});
    Cut(rect.Max(), {-1, 0});
    Cut(rect.Max(), {0, -1});
}

} // namespace Engine
