#pragma once

#include "engine/ui/graphics/Graphic.h"

#include <array>
#include <vector>

namespace Engine {
class LineRenderer;
class Template;
class Texture;
} // namespace Engine

namespace Halberd {

/// A soldier's overview drawn as a filled polygon: one axis per value, each vertex at its value's share of the radius,
/// a small square on every vertex and an outline through them. Vertex 0 lies left of the centre and the others follow
/// counter-clockwise.
class SkillRadar final : public Graphic
{
    DECLARE_TYPE(SkillRadar, Graphic);

public:
    static void Describe(TypeBuilder<SkillRadar>& type);

    /// A regular polygon of `sideCount` sides, every vertex at the rim.
    void DrawPolygon(int sideCount);
    void DrawPolygon(int sideCount, std::vector<float> verticesDistances);
    void DrawPolygon(int sideCount, std::vector<float> verticesDistances, float rotation);

    /// One vertex, 0 to `vertexCount` - 1, as a fraction of the radius; the mesh is rebuilt.
    void RefreshRadarSkills(int vertexIndex, float fillValue);

    const Ref<Texture>& texture() const { return surfaceTexture; }
    void SetTexture(Ref<Texture> value);
    Texture& MainTexture() override;

    /// Four vertices of which the first, one per point, take the positions, texture coordinates and the colour.
    std::array<Vertex, 4> SetVertexBufferObject(std::span<const Vector2> vertices, std::span<const Vector2> uvs) const;

    /// The vertex positions of the last mesh, the repeated first one last.
    const std::vector<Vector2>& VertexPositions() const { return _positions; }

    /// Distances as fractions of the radius: one per side and the first again.
    std::vector<float> VertexValue = {1, 1, 1};
    std::vector<Handle<SceneObject>> SquareList;

private:
    void OnStart() override;
    void FillMesh(VertexBuilder& mesh) override;

    float size = 0;
    Ref<Texture> surfaceTexture;
    /// Degrees.
    float rotation = 0;
    int vertexCount = 6;
    Handle<LineRenderer> lineRenderer;
    float lineWidth = 0.5f;
    float numberToSpawn = 0;
    Ref<Template> squareTemplate;
    float squareSize = 0.05f;

    std::vector<Vector2> _positions;
};

} // namespace Halberd
