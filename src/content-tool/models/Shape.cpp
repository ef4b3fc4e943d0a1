/*
 * Turns a shape written in YAML into triangles of a mesh. Its fields are read, its solid is built
 * once, and a copy of that is moved to each placement and added to the mesh. Normals and the blend
 * of colours are worked out from the corners of the moved copy, so a copy must be transformed
 * before its faces are added. Corners that lie together on one flat face are stored once.
 */
#include "content-tool/models/Shape.h"

#include "base/types/MathCodecs.h"
#include "content-tool/models/Solids.h"
#include "content-tool/pipeline/SourceFile.h"

#include <glm/matrix.hpp>

namespace ContentTool {

namespace {

using Solids::Solid;
using Solids::Triangle;

/// Twice the area of a triangle that is left out, such as one at the tip of a cone.
constexpr float NEGLIGIBLE_AREA = 1e-9f;

// A new kind also needs its name in ENUM_NAMES, by which KindOf finds it, and a case in
// BuildSolid.
enum class ShapeKind
{
    Box,
    Cylinder,
    Sphere,
    Extrusion,
    Lathe
};
ENUM_NAMES(ShapeKind, Box, Cylinder, Sphere, Extrusion, Lathe)

/// docs/rendering.md says what each of these means.
struct ShapeFields
{
    static void Describe(TypeBuilder<ShapeFields>& type)
    {
        type.Field("size", &ShapeFields::size);
        type.Field("points", &ShapeFields::points);
        type.Field("width", &ShapeFields::width);
        type.Field("sides", &ShapeFields::sides);
        type.Field("bevel", &ShapeFields::bevel);
        type.Field("taper", &ShapeFields::taper);
        type.Field("lean", &ShapeFields::lean);
        type.Field("at", &ShapeFields::at);
        type.Field("turn", &ShapeFields::turn);
        type.Field("mirror", &ShapeFields::mirror);
        type.Field("count", &ShapeFields::count);
        type.Field("step", &ShapeFields::step);
        type.Field("spin", &ShapeFields::spin);
        type.Field("color", &ShapeFields::color);
        type.Field("bottomColor", &ShapeFields::bottomColor);
        type.Field("glow", &ShapeFields::glow);
        type.Field("mask", &ShapeFields::mask);
    }

    // The fields down to `lean` form the solid, and the kind decides which of them count: `points`
    // serves only extrusions and lathes, and `width` only extrusions.
    Vector3 size = Math::ONE;
    std::vector<Vector2> points;
    float width = 1.0f;
    int sides = 8;
    float bevel = 0.0f;
    Vector2 taper{1.0f, 1.0f};
    Vector2 lean;

    // From here to `spin` the fields place the copies and leave the solid itself alone.
    Vector3 at;
    Quaternion turn;
    bool mirror = false;
    int count = 1;
    Vector3 step;
    Vector3 spin;

    Color color = Color::WHITE;
    // Without it, the shape has `color` from bottom to top.
    std::optional<Color> bottomColor;
    float glow = 0.0f;
    float mask = 0.0f;
};

// Whatever follows a "#" is ignored, so that one object can have both "Box#1" and "Box#2". Without
// a "#", find gives npos and the whole key is the kind.
std::optional<ShapeKind> KindOf(const YamlNode& component)
{
    return TryParseEnum<ShapeKind>(component.key.substr(0, component.key.find('#')));
}

Solid Transformed(Solid solid, const Matrix4& matrix)
{
    // A mirroring matrix reverses the order in which corners run around a triangle. Swapping two
    // of them restores it; otherwise the normals that AddFaces takes from that order would point
    // inwards.
    const bool isMirrored = glm::determinant(matrix) < 0.0f;
    for (Triangle& triangle : solid) {
        for (Vector3& corner : triangle) {
            corner = Math::TransformPoint(matrix, corner);
        }
        if (isMirrored) {
            std::swap(triangle[1], triangle[2]);
        }
    }
    return solid;
}

Matrix4 Scaling(Vector3 scale)
{
    return Math::Compose(Math::ZERO, Math::IDENTITY, scale);
}

// Runs from (0, -0.5) at the bottom through (0.5, 0) to (0, 0.5) at the top. The diameter is 1, so
// scaling by the size gives just that size. `steps` must not be zero; 8 sides give 5 steps and so
// 6 points.
std::vector<Vector2> HalfCircle(int steps)
{
    std::vector<Vector2> profile;
    for (int step = 0; step <= steps; ++step) {
        const float angle = Math::PI * static_cast<float>(step) / static_cast<float>(steps);
        profile.push_back(Vector2(std::sin(angle), -std::cos(angle)) * 0.5f);
    }
    return profile;
}

Solid BuildSolid(ShapeKind kind, const ShapeFields& shape)
{
    const Vector2 footprint(shape.size.x, shape.size.z);
    const float height = kind == ShapeKind::Extrusion ? shape.width : shape.size.y;
    // Also refuses a size of zero or less when there is no bevel, since 0 >= 0. A cube of size 1
    // may have a bevel of 0.4 but not of 0.5.
    if (2.0f * shape.bevel >= std::min({footprint.x, footprint.y, height})) {
        throw FormatError("every size must be more than twice the bevel, and more than nothing");
    }

    const Solids::PrismForm form{height, shape.bevel, shape.taper, shape.lean};
    switch (kind) {
    case ShapeKind::Box:
        return Solids::Prism(Solids::Rectangle(footprint, shape.bevel), form);
    case ShapeKind::Cylinder:
        return Solids::Prism(Solids::Ellipse(footprint, shape.sides), form);
    case ShapeKind::Sphere:
        return Transformed(Solids::Lathe(HalfCircle(shape.sides / 2 + 1), shape.sides), Scaling(shape.size));
    case ShapeKind::Lathe:
        return Transformed(Solids::Lathe(shape.points, shape.sides), Scaling(shape.size));
    case ShapeKind::Extrusion:
        // The outline is a side view: its x and z become z and y.
        const Matrix4 ontoSide({0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1});
        // The matrix only cycles the axes, which mirrors nothing. The prism's height ends up along
        // x, where `size.x` scales it too: a width of 2 with a `size.x` of 3 gives 6.
        return Transformed(Solids::Prism(shape.points, form), Scaling(shape.size) * ontoSide);
    }
    return {};
}

/// Where each copy of the shape goes in its object.
std::vector<Matrix4> Placements(const ShapeFields& shape)
{
    std::vector<Matrix4> placements;
    for (int index = 0; index < shape.count; ++index) {
        const auto steps = static_cast<float>(index);
        // Applied after the shape's own placement, so `spin` turns a copy about the origin of the
        // object. Four copies at (2, 0, 0), each a quarter turn about y further, form a ring of
        // radius 2. The first copy has neither step nor spin.
        const Matrix4 repetition = Math::Compose(shape.step * steps, Math::FromEuler(shape.spin * steps), Math::ONE);
        placements.push_back(repetition * Math::Compose(shape.at, shape.turn, Math::ONE));
        if (shape.mirror) {
            // Mirrors each copy across the object's plane x = 0, so a count of 3 gives six
            // placements.
            placements.push_back(Scaling({-1.0f, 1.0f, 1.0f}) * placements.back());
        }
    }
    return placements;
}

/// Two triangles of one flat face share their corners, which spares the vertex shader a third of its work.
void AddCorner(Mesh& mesh, const Vertex& vertex, size_t firstOfSolid)
{
    constexpr size_t LOOK_BACK = 8;

    std::vector<Vertex>& vertices = mesh.EditVertices();
    // Starts no earlier than the current solid, because only position and normal are compared
    // below, and another solid may differ in colour, glow or bone. The inner min keeps the
    // unsigned subtraction from wrapping in a mesh of fewer than eight vertices.
    size_t index = std::max(firstOfSolid, vertices.size() - std::min(vertices.size(), LOOK_BACK));
    // The normal has to match as well, so faces that meet at an edge keep their own corners and
    // the edge stays sharp. A flat rectangle needs four vertices instead of six.
    while (index < vertices.size() && (vertices[index].position != vertex.position ||
                                       !Math::Approximately(vertices[index].normal, vertex.normal))) {
        ++index;
    }
    if (index == vertices.size()) {
        vertices.push_back(vertex);
    }
    mesh.EditIndices().push_back(static_cast<uint32_t>(index));
}

void AddFaces(Mesh& mesh, const Solid& solid, const ShapeFields& shape, int bone)
{
    // The solid must have at least one triangle, as the box grows from its first corner.
    Bounds box(solid.front().front(), Math::ZERO);
    for (const Triangle& triangle : solid) {
        for (const Vector3& corner : triangle) {
            box.Encapsulate(corner);
        }
    }

    const size_t firstOfSolid = mesh.Vertices().size();
    for (const Triangle& triangle : solid) {
        // The length of the cross product is twice the area, and its direction is the normal that
        // all three corners get.
        const Vector3 across = Math::Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
        // Dropping these also keeps the division by the length below away from zero.
        if (Math::Length(across) < NEGLIGIBLE_AREA) {
            continue;
        }
        for (const Vector3& corner : triangle) {
            // 0 at the lowest corner of this copy and 1 at the highest. As the copy is already in
            // place, a shape turned upside down still has `bottomColor` at its lower end.
            const float height = Math::InverseLerp(box.Min().y, box.Max().y, corner.y);
            const Vertex vertex{.position = corner,
                                .color = Math::Lerp(shape.bottomColor.value_or(shape.color), shape.color, height),
                                .uv = {corner.x, corner.z},
                                .normal = across / Math::Length(across),
                                .bone = static_cast<float>(bone),
                                .glow = shape.glow,
                                .mask = shape.mask};
            AddCorner(mesh, vertex, firstOfSolid);
        }
    }
}

} // namespace

bool IsShape(const YamlNode& component)
{
    return KindOf(component).has_value();
}

// Call this only for a component that IsShape accepts, since value() throws for any other. The
// placement is applied within the object first, and `objectToMesh` then takes the result to the
// mesh.
void AddShape(Mesh& mesh, const YamlNode& shape, const Matrix4& objectToMesh, int bone)
{
    SourceFile::ReadWith(shape, [&](const Json& json) {
        const auto fields = ContentReader().Read<ShapeFields>(json);
        const Solid solid = BuildSolid(KindOf(shape).value(), fields);
        for (const Matrix4& placement : Placements(fields)) {
            AddFaces(mesh, Transformed(solid, objectToMesh * placement), fields, bone);
        }
    });
}

} // namespace ContentTool
