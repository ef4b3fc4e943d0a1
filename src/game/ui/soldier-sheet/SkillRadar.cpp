/*
 * Builds a radar chart as a fan of quads around the centre of a UI element. The DrawPolygon
 * overloads and RefreshRadarSkills only change the stored shape, and FillMesh turns it into
 * vertices. The same pass moves the squares that OnStart created and rewrites the points of the
 * line renderer, so fill, markers and outline share one set of positions.
 */
#include "game/ui/soldier-sheet/SkillRadar.h"

#include "base/containers/Lists.h"
#include "engine/effects/LineRenderers.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/VertexBuilder.h"

#include <cmath>

namespace Halberd {
namespace {

constexpr float DEGREES_TO_RADIANS = 0.017453292f;

// Gives one entry per side plus a closing one, so 3 sides give {1, 1, 1, 0}. The closing 0 is a
// placeholder that FillMesh overwrites with the first value. A negative count is treated as 0.
std::vector<float> FullValues(int sideCount)
{
    std::vector<float> values(std::max(sideCount, 0) + 1, 1.0f);
    values.back() = 0;
    return values;
}

} // namespace

void SkillRadar::Describe(TypeBuilder<SkillRadar>& type)
{
    type.Field("surfaceTexture", &Self::surfaceTexture);
    type.Field("rotation", &Self::rotation);
    type.Field("vertexCount", &Self::vertexCount);
    type.Field("VertexValue", &Self::VertexValue);
    type.Field("lineRenderer", &Self::lineRenderer);
    type.Field("lineWidth", &Self::lineWidth);
    type.Field("squareTemplate", &Self::squareTemplate);
    type.Field("squareSize", &Self::squareSize);
}

void SkillRadar::DrawPolygon(int sideCount)
{
    vertexCount = sideCount;
    VertexValue = FullValues(sideCount);
    rotation = 0;
}

void SkillRadar::DrawPolygon(int sideCount, std::vector<float> verticesDistances)
{
    rotation = 0;
    vertexCount = sideCount;
    VertexValue = std::move(verticesDistances);
}

void SkillRadar::DrawPolygon(int sideCount, std::vector<float> verticesDistances, float newRotation)
{
    DrawPolygon(sideCount, std::move(verticesDistances));
    // Set after the call above, which resets the rotation to 0.
    rotation = newRotation;
}

void SkillRadar::RefreshRadarSkills(int vertexIndex, float fillValue)
{
    // Changing vertex 0 also moves the closing point, since FillMesh copies the first value to the
    // end.
    At(VertexValue, vertexIndex) = fillValue;
    MarkMeshDirty();
}

void SkillRadar::SetTexture(Ref<Texture> value)
{
    if (surfaceTexture == value) {
        return;
    }
    surfaceTexture = std::move(value);
    MarkMeshDirty();
}

Texture& SkillRadar::MainTexture()
{
    return surfaceTexture ? *surfaceTexture : Texture2D::White();
}

void SkillRadar::OnStart()
{
    Graphic::OnStart();
    // One square per position including the closing one, less those already in the list: 6 sides
    // and an empty list give 7. Without a template none are created.
    numberToSpawn = static_cast<float>(vertexCount + 1 - Count(SquareList));
    for (int index = 0; index < numberToSpawn && squareTemplate; ++index) {
        SceneObject& square = Instantiate(*squareTemplate, &Owner());
        square.transform.SetLocalPosition(Math::ZERO);
        square.transform.SetLocalRotation(Math::IDENTITY);
        SquareList.emplace_back(&square);
    }
}

std::array<Vertex, 4> SkillRadar::SetVertexBufferObject(std::span<const Vector2> vertices,
                                                        std::span<const Vector2> uvs) const
{
    std::array<Vertex, 4> quad{};
    // Corners without a point stay at the origin and fully transparent. FillMesh passes two
    // points, so the other two corners lie at the centre and the colour fades out towards it.
    for (Vertex& vertex : quad) {
        vertex.color = Color(0, 0, 0, 0);
    }
    for (size_t point = 0; point < vertices.size() && point < quad.size(); ++point) {
        quad[point].position = {vertices[point].x, vertices[point].y, 0};
        quad[point].color = GetColor();
        quad[point].uv = uvs[point];
    }
    return quad;
}

void SkillRadar::FillMesh(VertexBuilder& mesh)
{
    mesh.Clear();
    const RectTransform& rect = GetRectTransform();
    const Vector2 area{rect.LocalRect().width, rect.LocalRect().height};
    size = area.x > area.y ? area.y : area.x;

    const int sides = vertexCount;
    // Distances of the wrong length are replaced by a regular polygon. Six sides need 7 entries,
    // so a list of 6 without the closing one is dropped.
    if (Count(VertexValue) != sides + 1) {
        VertexValue = FullValues(sides);
        VertexValue.back() = 1;
    }
    // Closes the ring: the last point falls on the first.
    VertexValue[sides] = VertexValue[0];
    if (lineRenderer) {
        // Sized before the loop, which writes the points by index.
        lineRenderer->points.assign(sides + 1, Math::ZERO);
        lineRenderer->usesWorldSpace = false;
        lineRenderer->startWidth = lineWidth;
    }

    _positions.clear();
    Vector2 previous{0, 0};
    const Vector2 uvs[] = {{0, 1}, {1, 0}};
    for (int index = 0; index <= sides; ++index) {
        const float angle =
            (360.0f / static_cast<float>(sides) * static_cast<float>(index) + rotation) * DEGREES_TO_RADIANS;
        // The negative sign puts vertex 0 left of the centre. With a pivot of 0.5, a size of 200
        // and a value of 0.5 the radius is -50, so at angle 0 the point is (-50, 0).
        const float radius = -(rect.Pivot().x * size * VertexValue[index]);
        const Vector2 point{std::cos(angle) * radius, std::sin(angle) * radius};
        _positions.push_back(point);
        if (index < Count(SquareList) && SquareList[index]) {
            SquareList[index]->transform.SetLocalPosition({point.x, point.y, -1});
            SquareList[index]->transform.SetLocalScale({squareSize, squareSize, squareSize});
        }
        if (lineRenderer) {
            lineRenderer->points[index] = {point.x, point.y, 0};
        }
        // Each quad spans the previous point, this one and the centre. On the first pass the
        // previous point is the centre itself, so that quad has no area.
        const Vector2 corners[] = {previous, point};
        const std::array<Vertex, 4> quad = SetVertexBufferObject(corners, uvs);
        mesh.AddQuad(quad[0], quad[1], quad[2], quad[3]);
        previous = point;
    }
}

} // namespace Halberd
