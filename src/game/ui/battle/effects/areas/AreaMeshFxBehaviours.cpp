/*
 * Builds the flat meshes of circle, cone and rectangle areas and places them on the ground. Each
 * shape's reset first copies the launch parameters through setters that mark the mesh dirty, then
 * calls the base reset, which places the object and ends in the virtual `InitializeMesh`. That
 * method rebuilds the vertices only when dirty and refreshes the material each time. Texture
 * coordinates carry the shading: the first grows towards the outer edge, and the second is raised
 * on the border and 0 elsewhere. Circle and cone share one ring builder, while the rectangle uses
 * a fixed grid.
 */
#include "game/ui/battle/effects/areas/AreaMeshFxBehaviours.h"

#include "base/math/Rotation.h"
#include "base/object/FunctionRef.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/textures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/battle/effects/TargetFxComponents.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Halberd {
namespace {

constexpr float PI = 3.1415927f;
constexpr float DEG_TO_RAD = 0.017453292f;
constexpr float HALF_PI = 1.5707964f;

Engine::Vertex AreaVertex(Vector3 position, Vector2 uv)
{
    Engine::Vertex vertex;
    vertex.position = position;
    vertex.uv = uv;
    vertex.normal = {0, 1, 0};
    return vertex;
}

/// The five vertices of one step round a circle or a cone: the inner edge twice, the radius twice, the outer edge.
void AddRingStep(std::vector<Engine::Vertex>& vertices, float theta, float ri, float r, float ro, float alpha)
{
    const float c = std::cos(theta);
    // The second texture coordinate is `alpha` between `ri` and `r` and 0 on both sides. The
    // vertices at those two radii are doubled so that it jumps at the ring's edges instead of
    // fading across the neighbouring bands.
    const float s = std::sin(theta);
    constexpr float Y = AbstractAreaFxBehaviour::Y_OFFSET;
    // The first texture coordinate is the share of the outer radius: with ri = 4, r = 4.5 and ro =
    // 5 it reads 0.8, 0.9 and 1.
    vertices.push_back(AreaVertex({ri * c, Y, ri * s}, {ri / ro, 0}));
    vertices.push_back(AreaVertex({ri * c, Y, ri * s}, {ri / ro, alpha}));
    vertices.push_back(AreaVertex({r * c, Y, r * s}, {r / ro, alpha}));
    vertices.push_back(AreaVertex({r * c, Y, r * s}, {r / ro, 0}));
    vertices.push_back(AreaVertex({ro * c, Y, ro * s}, {1, 0}));
}

/// Fills the mesh with a fan of `steps` ring steps round the centre, the first vertex, at the angles (radians) that
/// `angleOf` gives steps 0 to `steps`.
void BuildRing(Engine::Mesh& mesh, int steps, float ri, float r, float ro, float alpha, FunctionRef<float(int)> angleOf)
{
    std::vector<Engine::Vertex>& vertices = mesh.EditVertices();
    vertices.clear();
    vertices.push_back(AreaVertex({0, 0, 0}, {0, 0}));
    // Goes one past the last segment, so n segments have n + 1 sets of vertices. A full circle
    // thus repeats its first set at the end instead of wrapping the indices.
    for (int step = 0; step <= steps; ++step) {
        AddRingStep(vertices, angleOf(step), ri, r, ro, alpha);
    }
    std::vector<uint32_t>& indices = mesh.EditIndices();
    indices.clear();
    for (int i = 0; i < steps; ++i) {
        // The outer vertex of step i, after the centre and the five of each step: 5 for step 0,
        // whose vertices are 1 to 5. The next step then has a + 1 to a + 5. The five triangles are
        // one from the centre to the inner edge, two for the ring and two for the band outside it.
        const uint32_t a = 5 * i + 5;
        indices.insert(indices.end(), {0, a + 1, a - 4, a - 3, a + 2, a + 3, a + 3, a - 2, a - 3, a + 4, a + 5, a - 1,
                                       a + 5, a, a - 1});
    }
}

} // namespace

void AbstractAreaFxBehaviour::Describe(TypeBuilder<AbstractAreaFxBehaviour>& type)
{
    type.Field("meshFilter", &Self::_meshFilter).Required();
    type.Field("color", &Self::_color);
    type.Field("alpha", &Self::_alpha);
    type.Field("offset", &Self::_offset);
}

// The new offset moves the object only at the next reset.
void AbstractAreaFxBehaviour::SetOffset(Vector3 offset)
{
    _offset = offset;
    _isDirty = true;
}

void AbstractAreaFxBehaviour::Initialize()
{
    // The renderer is looked up on the mesh filter's object, which need not be this effect's own.
    _meshRenderer = _meshFilter ? _meshFilter->Owner().GetComponent<Engine::Renderer>() : nullptr;
    InitializeMesh();
}

void AbstractAreaFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    Engine::Transform& place = Owner().transform;
    // Added to the position that the base reset leaves, so it must come after it. Only x and z
    // count; a height in the offset is ignored.
    place.SetLocalPosition(place.LocalPosition() + Vector3(_offset.x, 0, _offset.z));
    // Keeps the turn about the vertical axis and drops any tilt, so the area stays level.
    place.SetLocalEulerAngles({0, place.LocalEulerAngles().y, 0});
    // Comes last and is virtual: the shape builds its mesh from the values that its own reset has
    // already stored.
    InitializeMesh();
}

// Returns null without a mesh filter. A mesh without vertices is named and marked dirty, so
// callers must test `_isDirty` after this call, not before.
Engine::Mesh* AbstractAreaFxBehaviour::PrepareMesh(const char* meshName)
{
    if (!_meshFilter) {
        return nullptr;
    }
    Engine::Mesh& mesh = _meshFilter->OwnMesh();
    if (mesh.Vertices().empty()) {
        mesh.name = meshName;
        _isDirty = true;
    }
    return &mesh;
}

// Shapes call this even when their mesh is up to date, so a changed colour or texture needs no
// rebuild.
void AbstractAreaFxBehaviour::RefreshMaterial(const Ref<Engine::Texture>& innerIntensity)
{
    if (!_meshRenderer || !_meshRenderer->sharedMaterial) {
        return;
    }
    // Until the area draw order gives the renderer a material of its own, this writes to the shared one.
    _meshRenderer->sharedMaterial->SetColor(ShaderModel::color, _color);
    _meshRenderer->sharedMaterial->SetTexture(ShaderModel::mainTex, innerIntensity);
}

void AbstractCircleAreaFxBehaviour::Describe(TypeBuilder<AbstractCircleAreaFxBehaviour>& type)
{
    type.Field("innerIntensity", &Self::_innerIntensity);
    type.Field("ringWidth", &Self::_ringWidth);
    type.Field("extraWidth", &Self::_extraWidth);
    type.Field("inc", &Self::_inc);
    type.Field("radius", &Self::_radius);
}

void AbstractCircleAreaFxBehaviour::SetInc(int segments)
{
    _inc = segments;
    _isDirty = true;
}

void AbstractCircleAreaFxBehaviour::SetRadius(float radius)
{
    _radius = radius;
    _isDirty = true;
}

// A radius missing from the launch leaves the current one. It is set before the base reset, which
// builds the mesh.
void AbstractCircleAreaFxBehaviour::Reset()
{
    if (const float* radius = FxParameterAt<float>(parameters, 0)) {
        SetRadius(*radius);
    }
    AbstractAreaFxBehaviour::Reset();
}

void AbstractCircleAreaFxBehaviour::InitializeMesh()
{
    Engine::Mesh* mesh = PrepareMesh(GENERATED_CIRCLE_AREA_MESH_NAME);
    if (mesh && _isDirty) {
        // At least one segment, since the angle below is divided by this count.
        const int n = std::max(_inc, 1);
        const float r = _radius;
        const float ri = r - _ringWidth;
        const float ro = r + _extraWidth;
        // Step n lands on 2 pi, the same place as step 0, and closes the circle: 4 segments give
        // 0, 90, 180, 270 and 360 degrees.
        BuildRing(*mesh, n, ri, r, ro, _alpha,
                  [n](int step) { return 2 * static_cast<float>(step) * PI / static_cast<float>(n); });
        _isDirty = false;
    }
    RefreshMaterial(_innerIntensity);
}

void AbstractConeAreaFxBehaviour::Describe(TypeBuilder<AbstractConeAreaFxBehaviour>& type)
{
    type.Field("innerIntensity", &Self::_innerIntensity);
    type.Field("ringWidth", &Self::_ringWidth);
    type.Field("extraWidth", &Self::_extraWidth);
    type.Field("inc", &Self::_inc);
    type.Field("radius", &Self::_radius);
    type.Field("angle", &Self::_angle);
    type.Field("borders", &Self::_borders);
}

void AbstractConeAreaFxBehaviour::SetInc(int segments)
{
    _inc = segments;
    _isDirty = true;
}

void AbstractConeAreaFxBehaviour::SetRadius(float radius)
{
    _radius = radius;
    _isDirty = true;
}

void AbstractConeAreaFxBehaviour::SetAngle(float degrees)
{
    _angle = degrees;
    _isDirty = true;
}

void AbstractConeAreaFxBehaviour::SetTargetPosition(Vector3 target)
{
    _targetPosition = target;
    _isDirty = true;
}

void AbstractConeAreaFxBehaviour::SetSourcePosition(Vector3 source)
{
    _sourcePosition = source;
    _isDirty = true;
}

void AbstractConeAreaFxBehaviour::Initialize()
{
    _initToTargetDirectionFxComponent = Owner().GetComponent<InitToTargetDirectionFxComponent>();
    AbstractAreaFxBehaviour::Initialize();
}

// Each value that the launch leaves out keeps its current setting. All four are stored before the
// base reset builds the mesh.
void AbstractConeAreaFxBehaviour::Reset()
{
    if (const float* radius = FxParameterAt<float>(parameters, 0)) {
        SetRadius(*radius);
    }
    if (const float* angle = FxParameterAt<float>(parameters, 1)) {
        SetAngle(*angle);
    }
    if (const Vector3* target = FxParameterAt<Vector3>(parameters, 2)) {
        SetTargetPosition(*target);
    }
    if (const Vector3* source = FxParameterAt<Vector3>(parameters, 3)) {
        SetSourcePosition(*source);
    }
    AbstractAreaFxBehaviour::Reset();
    // The apex replaces the placement and the offset.
    Owner().transform.SetLocalPosition(_sourcePosition);
    // Comes after the apex is set, because it is given the object's world position.
    if (_initToTargetDirectionFxComponent) {
        _initToTargetDirectionFxComponent->Reset(Owner().transform.Position(), _targetPosition);
    }
}

void AbstractConeAreaFxBehaviour::InitializeMesh()
{
    Engine::Mesh* mesh = PrepareMesh(GENERATED_CONE_AREA_MESH_NAME);
    if (mesh && _isDirty) {
        const int n = std::max(_inc, 1);
        const float r = _radius;
        const float ri = r - _ringWidth;
        const float ro = r + _extraWidth;
        // From 90 - angle / 2 to 90 + angle / 2 degrees: centred on the forward axis.
        const float angle = _angle;
        // An angle of 60 in 2 segments gives steps at 60, 90 and 120 degrees.
        BuildRing(*mesh, n, ri, r, ro, _alpha, [n, angle](int step) {
            return angle * static_cast<float>(step) * DEG_TO_RAD / static_cast<float>(n) + HALF_PI +
                   angle * DEG_TO_RAD * -0.5f;
        });
        if (_borders) {
            std::vector<Engine::Vertex>& vertices = mesh->EditVertices();
            std::vector<uint32_t>& indices = mesh->EditIndices();
            // The ring has 1 + 5(n + 1) vertices, so this is the index of the first border vertex
            // appended below. It must change together with the vertex layout of `BuildRing`.
            const uint32_t b = 5 * n + 6;
            const float w = _ringWidth;
            const float cos45 = std::cos(45 * DEG_TO_RAD);
            // Turns a point by 45 degrees about the apex: (r, 0) lands on the 45-degree line and
            // (0, r) on the 135-degree line, which are the sides of a 90-degree cone.
            const auto turned = [cos45](float x, float z) { return Vector3((x - z) * cos45, 0, (x + z) * cos45); };
            const std::array<Vector3, 8> corners = {turned(0, 0), turned(0, -w), turned(-w, -w), turned(-w, 0),
                                                    turned(r, 0), turned(r, -w), turned(0, r),   turned(-w, r)};
            for (const Vector3& corner : corners) {
                vertices.push_back(AreaVertex(corner, {0, _alpha}));
            }
            // Two triangles each for the small square at the apex, the strip along the 45-degree
            // side and the strip along the 135-degree side.
            indices.insert(indices.end(), {b, b + 1, b + 2, b + 2, b + 3, b, b, b + 4, b + 1, b + 4, b + 5, b + 1, b,
                                           b + 3, b + 6, b + 3, b + 7, b + 6});
        }
        _isDirty = false;
    }
    RefreshMaterial(_innerIntensity);
}

void AbstractRectangularAreaFxBehaviour::Describe(TypeBuilder<AbstractRectangularAreaFxBehaviour>& type)
{
    type.Field("innerIntensity", &Self::_innerIntensity);
    type.Field("borderWidth", &Self::_borderWidth);
    type.Field("extraWidth", &Self::_extraWidth);
    type.Field("width", &Self::_width);
    type.Field("length", &Self::_length);
    type.Field("centered", &Self::_centered);
}

void AbstractRectangularAreaFxBehaviour::SetWidth(float width)
{
    _width = width;
    _isDirty = true;
}

void AbstractRectangularAreaFxBehaviour::SetLength(float length)
{
    _length = length;
    _isDirty = true;
}

void AbstractRectangularAreaFxBehaviour::SetCentered(bool centered)
{
    _centered = centered;
    _isDirty = true;
}

void AbstractRectangularAreaFxBehaviour::Reset()
{
    if (const float* width = FxParameterAt<float>(parameters, 0)) {
        SetWidth(*width);
    }
    if (const float* length = FxParameterAt<float>(parameters, 1)) {
        SetLength(*length);
    }
    // Stored before the base reset, which adds it to the position for this same launch.
    if (const Vector3* offset = FxParameterAt<Vector3>(parameters, 2)) {
        SetOffset(*offset);
    }
    if (const Vector2* direction = FxParameterAt<Vector2>(parameters, 3)) {
        dir = *direction;
        _isDirty = true;
    }
    if (const bool* centered = FxParameterAt<bool>(parameters, 4)) {
        SetCentered(*centered);
    }
    AbstractAreaFxBehaviour::Reset();
    // The launch gives a direction on the ground, so its y becomes the world's z. A zero direction
    // cannot be normalized and leaves the rectangle unturned.
    const Vector3 direction(dir.x, 0, dir.y);
    const bool hasDirection = Math::LengthSquared(direction) > 0;
    Owner().transform.SetLocalRotation(hasDirection ? Math::FromToRotation(Math::FORWARD, Math::Normalize(direction))
                                                    : Math::IDENTITY);
}

void AbstractRectangularAreaFxBehaviour::InitializeMesh()
{
    // Metres: a box that holds every rectangle an order draws, whatever its length, so none is culled.
    const Bounds RECTANGLE_BOUNDS(Vector3(0.0f), Vector3(30.0f));
    constexpr int COLUMNS = 11;
    constexpr int ROWS = 12;
    // The grid fills 11 * 12 = 132 of these; the other 8 stay at the origin and no triangle uses
    // them.
    constexpr size_t VERTEX_COUNT = 140;
    constexpr size_t INDEX_COUNT = 438;

    Engine::Mesh* mesh = PrepareMesh(GENERATED_RECTANGULAR_AREA_MESH_NAME);
    if (mesh && _isDirty) {
        const float h = _width / 2;
        const float e = _extraWidth;
        const float b = _borderWidth;
        // A length of 10 runs from -5 to 5 when centred, and otherwise from 0 to 10, with the
        // object at the near end.
        const float z0 = _centered ? -_length / 2 : 0;
        const float z1 = _centered ? _length / 2 : _length;
        // Half of the full width, extra band included. The two middle rows lie this far in from
        // the outer ends, so shading fades over the same distance from the ends as from the sides.
        const float d = h + e;
        // Columns and rows at the border's edges are doubled, so that the border flag can jump
        // there instead of blending into the next band.
        const std::array<float, COLUMNS> x = {-h - e, -h, -h, b - h, b - h, 0, h - b, h - b, h, h, h + e};
        const std::array<float, ROWS> z = {z0 - e,       z0,     z0,     z0 + b, z0 + b, (z0 - e) + d,
                                           (z1 + e) - d, z1 - b, z1 - b, z1,     z1,     z1 + e};
        // A rectangle without width has no bands to shade.
        const float p = d > 0 ? 1 - e / d : 0;
        const float q = d > 0 ? 1 - std::min(1.0f, (e + b) / d) : 0;
        const std::array<float, COLUMNS> ux = {1, p, p, q, q, 0, q, q, p, p, 1};
        const std::array<float, ROWS> uz = {1, p, p, q, q, 0, 0, q, q, p, p, 1};

        std::vector<Engine::Vertex>& vertices = mesh->EditVertices();
        vertices.assign(VERTEX_COUNT, AreaVertex({0, 0, 0}, {0, 0}));
        for (int col = 0; col < COLUMNS; ++col) {
            for (int row = 0; row < ROWS; ++row) {
                const bool borderRow = row == 2 || row == 3 || row == 8 || row == 9;
                const bool borderSide = row >= 4 && row <= 7 && (col == 2 || col == 3 || col == 7 || col == 8);
                // The end bands run across the full width between the side borders; the side bands
                // fill only the rows between them, so the flagged vertices form a closed frame.
                const bool onBorder = (borderRow && col >= 2 && col <= 8) || borderSide;
                // Vertices are stored column by column, 12 to each. The larger of the two shades
                // wins, so the nearer edge decides and the bands meet in a mitre at the corners.
                vertices[12 * col + row] =
                    AreaVertex({x[col], 0, z[row]}, {std::max(ux[col], uz[row]), onBorder ? 1.0f : 0.0f});
            }
        }

        struct Strip
        {
            int column;
            /// The row of the one quad cut along its other diagonal, or -1.
            int formBRow;
        };
        // Columns 1, 3, 6 and 8 are left out, since the next column lies at the same x and the
        // quads would have no width. The four listed rows are corner quads whose mitre runs from a
        // to a + 13, so they are cut along it.
        constexpr std::array<Strip, 6> STRIPS = {{{0, 0}, {2, -1}, {4, 4}, {5, 6}, {7, -1}, {9, 10}}};
        std::vector<uint32_t>& indices = mesh->EditIndices();
        indices.clear();
        for (const Strip& strip : STRIPS) {
            for (int row = 0; row < ROWS - 1; ++row) {
                const uint32_t a = 12 * strip.column + row;
                if (row == strip.formBRow) {
                    indices.insert(indices.end(), {a, a + 1, a + 13, a + 13, a + 12, a});
                } else {
                    indices.insert(indices.end(), {a, a + 1, a + 12, a + 12, a + 1, a + 13});
                }
            }
        }
        // The strips give 6 * 11 * 6 = 396 indices. The rest are 0, which makes triangles of a
        // single point that draw nothing.
        indices.resize(INDEX_COUNT, 0);
        mesh->SetLocalBounds(RECTANGLE_BOUNDS);
        _isDirty = false;
    }
    RefreshMaterial(_innerIntensity);
}

} // namespace Halberd
