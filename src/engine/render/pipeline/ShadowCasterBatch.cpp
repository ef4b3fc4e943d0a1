#include "engine/render/pipeline/ShadowCasterBatch.h"

#include "engine/render/meshes/Mesh.h"

namespace Engine {

namespace {

constexpr size_t ROWS_PER_BONE = 3;

/// Where the vertex lies in the world, as the shaders place it; nothing when it names a bone the call lacks.
std::optional<Vector3> WorldPosition(const DrawCall& call, const Vertex& vertex)
{
    if (call.boneRows.empty()) {
        return Math::TransformPoint(call.objectToWorld, vertex.position);
    }
    const auto bone = static_cast<size_t>(vertex.bone);
    if (vertex.bone < 0.0f || (bone + 1) * ROWS_PER_BONE > call.boneRows.size()) {
        return std::nullopt;
    }
    const std::span<const Vector4> rows = call.boneRows.subspan(bone * ROWS_PER_BONE, ROWS_PER_BONE);
    const auto along = [&](const Vector4& row) { return Math::Dot(Vector3(row), vertex.position) + row.w; };
    return Vector3(along(rows[0]), along(rows[1]), along(rows[2]));
}

} // namespace

ShadowCasterBatch::ShadowCasterBatch() : _mesh(New<Mesh>())
{
    _mesh->name = "ShadowCasters";
}

void ShadowCasterBatch::Clear()
{
    _mesh->Clear();
}

bool ShadowCasterBatch::Add(const DrawCall& call)
{
    if (call.mesh->topology != Topology::TRIANGLES) {
        return false;
    }
    const std::vector<Vertex>& vertices = call.mesh->Vertices();
    const std::vector<uint32_t>& indices = call.mesh->Indices();
    const IndexRange range = call.indices.value_or(IndexRange{0, static_cast<uint32_t>(indices.size())});
    if (range.first > indices.size() || range.count > indices.size() - range.first) {
        return false;
    }

    std::vector<Vertex>& placed = _mesh->EditVertices();
    std::vector<uint32_t>& joined = _mesh->EditIndices();
    const size_t firstVertex = placed.size();
    const size_t firstIndex = joined.size();
    for (const Vertex& vertex : vertices) {
        const std::optional<Vector3> position = WorldPosition(call, vertex);
        if (!position) {
            placed.resize(firstVertex);
            return false;
        }
        placed.push_back({.position = *position});
    }

    const auto base = static_cast<uint32_t>(firstVertex);
    for (uint32_t index = range.first; index < range.first + range.count; ++index) {
        if (indices[index] >= vertices.size()) {
            placed.resize(firstVertex);
            joined.resize(firstIndex);
            return false;
        }
        joined.push_back(base + indices[index]);
    }
    // The batch is drawn unmirrored, so a mirrored caster's faces are turned round here instead.
    if (call.IsMirrored()) {
        for (size_t corner = firstIndex; corner + 2 < joined.size(); corner += 3) {
            std::swap(joined[corner + 1], joined[corner + 2]);
        }
    }
    return true;
}

std::optional<DrawCall> ShadowCasterBatch::Call(Material& material)
{
    if (_mesh->Indices().empty()) {
        return std::nullopt;
    }
    return DrawCall{.mesh = _mesh.Get(), .material = &material, .objectToWorld = Matrix4(1.0f)};
}

} // namespace Engine
