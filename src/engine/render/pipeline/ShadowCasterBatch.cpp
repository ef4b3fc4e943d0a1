#include "engine/render/pipeline/ShadowCasterBatch.h"

#include "engine/render/meshes/Mesh.h"

#include <cstring>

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

IndexRange RangeOf(const DrawCall& call)
{
    return call.indices.value_or(IndexRange{0, static_cast<uint32_t>(call.mesh->Indices().size())});
}

} // namespace

bool ShadowCasterBatch::Place::operator==(const Place& other) const
{
    // By the bits, as a place that compares equal but differs in the sign of a zero could place a vertex elsewhere.
    return mesh == other.mesh && revision == other.revision && range.first == other.range.first &&
           range.count == other.range.count && std::memcmp(&objectToWorld, &other.objectToWorld, sizeof(Matrix4)) == 0;
}

ShadowCasterBatch::ShadowCasterBatch() : _still(New<Mesh>()), _moving(New<Mesh>())
{
    _still->name = "StillShadowCasters";
    _moving->name = "ShadowCasters";
}

void ShadowCasterBatch::Clear()
{
    _moving->Clear();
    std::swap(_seen, _seenNow);
    _seenNow.clear();
    _isMatched.assign(_seen.size(), false);
    _nextSeen = 0;
    _stillNow.clear();
}

bool ShadowCasterBatch::Add(const DrawCall& call)
{
    if (call.mesh->topology != Topology::TRIANGLES) {
        return false;
    }
    if (!call.boneRows.empty()) {
        return Append(call, *_moving);
    }

    const Place place{call.mesh, call.mesh->Revision(), RangeOf(call), call.objectToWorld};
    if (WasSeen(place)) {
        // It was appended whole the frame before, from the same mesh, so it would be again.
        _stillNow.push_back(place);
    } else if (!Append(call, *_moving)) {
        return false;
    }
    _seenNow.push_back(place);
    return true;
}

std::array<std::optional<DrawCall>, 2> ShadowCasterBatch::Calls(Material& material)
{
    if (_stillNow != _stillPlaces) {
        _still->Clear();
        for (const Place& place : _stillNow) {
            Append({.mesh = place.mesh.Get(), .indices = place.range, .objectToWorld = place.objectToWorld}, *_still);
        }
        _stillPlaces = _stillNow;
    }
    return {CallOf(*_still, material), CallOf(*_moving, material)};
}

bool ShadowCasterBatch::Append(const DrawCall& call, Mesh& into)
{
    const std::vector<Vertex>& vertices = call.mesh->Vertices();
    const std::vector<uint32_t>& indices = call.mesh->Indices();
    const IndexRange range = RangeOf(call);
    if (range.first > indices.size() || range.count > indices.size() - range.first) {
        return false;
    }

    std::vector<Vertex>& placed = into.EditVertices();
    std::vector<uint32_t>& joined = into.EditIndices();
    const size_t firstVertex = placed.size();
    const size_t firstIndex = joined.size();
    // Made whole at once and then placed, rather than vertex by vertex: a soldier has thousands.
    placed.resize(firstVertex + vertices.size());
    for (size_t index = 0; index < vertices.size(); ++index) {
        const std::optional<Vector3> position = WorldPosition(call, vertices[index]);
        if (!position) {
            placed.resize(firstVertex);
            return false;
        }
        placed[firstVertex + index].position = *position;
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

bool ShadowCasterBatch::WasSeen(const Place& place)
{
    // Casters mostly come in the same order each frame, so the next one is tried first.
    if (_nextSeen < _seen.size() && !_isMatched[_nextSeen] && _seen[_nextSeen] == place) {
        _isMatched[_nextSeen++] = true;
        return true;
    }
    for (size_t index = 0; index < _seen.size(); ++index) {
        if (!_isMatched[index] && _seen[index] == place) {
            _isMatched[index] = true;
            _nextSeen = index + 1;
            return true;
        }
    }
    return false;
}

std::optional<DrawCall> ShadowCasterBatch::CallOf(Mesh& mesh, Material& material)
{
    if (mesh.Indices().empty()) {
        return std::nullopt;
    }
    return DrawCall{.mesh = &mesh, .material = &material, .objectToWorld = Matrix4(1.0f)};
}

} // namespace Engine
