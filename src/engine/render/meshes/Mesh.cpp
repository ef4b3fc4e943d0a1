/*
 * Stores vertices and indices, reads and writes them as raw memory and brings them to the device
 * when asked. Edits go through EditVertices and EditIndices, which mark the mesh as changed and
 * raise its revision. OnDevice then checks the indices and uploads both lists once, however many
 * edits came before. Bounds are worked out on demand and kept until the vertices are next edited.
 */
#include "engine/render/meshes/Mesh.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fmt/format.h>

namespace Engine {

namespace {

// A file is this header, the vertices and the indices, each as it lies in memory.
static_assert(std::endian::native == std::endian::little);

struct FileHeader
{
    // Lets Read refuse a file whose vertices have another size than the program's.
    uint32_t vertexSize = sizeof(Vertex);
    uint32_t vertexCount = 0;
    uint32_t indexCount = 0;
};

template <class T>
std::vector<T> Take(std::string_view& bytes, size_t count)
{
    // Dividing avoids the overflow that multiplying a huge count could bring, and the check comes
    // before any memory is claimed. With 100 bytes left, 25 indices of 4 bytes pass and 26 throw.
    if (bytes.size() / sizeof(T) < count) {
        throw FormatError("The mesh is cut short");
    }
    std::vector<T> items(count);
    // The view moves past what was copied, so calls must follow the order of the file.
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(items.data()), count * sizeof(T)));
    return items;
}

template <class T>
void Append(std::string& bytes, const std::vector<T>& items)
{
    bytes.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
}

} // namespace

AssetList Mesh::Read(AssetFile file)
{
    std::string_view bytes = file.bytes;
    const FileHeader header = Take<FileHeader>(bytes, 1).front();
    if (header.vertexSize != sizeof(Vertex)) {
        throw FormatError("The mesh has another vertex layout");
    }

    const Ref<Mesh> mesh = New<Mesh>();
    mesh->_vertices = Take<Vertex>(bytes, header.vertexCount);
    mesh->_indices = Take<uint32_t>(bytes, header.indexCount);
    mesh->RequireSoundIndices();
    return {mesh};
}

// The name, the topology and any bounds that were set are not written.
std::string Mesh::Write() const
{
    const FileHeader header{.vertexCount = static_cast<uint32_t>(_vertices.size()),
                            .indexCount = static_cast<uint32_t>(_indices.size())};
    std::string bytes;
    Append(bytes, std::vector{header});
    Append(bytes, _vertices);
    Append(bytes, _indices);
    return bytes;
}

Ref<Mesh> Mesh::Copy() const
{
    // The copy starts without a device mesh and marked as changed, so it is uploaded when first
    // asked for.
    const Ref<Mesh> copy = New<Mesh>();
    copy->name = name;
    copy->topology = topology;
    copy->_vertices = _vertices;
    copy->_indices = _indices;
    copy->_bounds = _bounds;
    return copy;
}

std::vector<Vertex>& Mesh::EditVertices()
{
    _hasChanged = true;
    ++_revision;
    _bounds.reset();
    return _vertices;
}

std::vector<uint32_t>& Mesh::EditIndices()
{
    _hasChanged = true;
    ++_revision;
    // The bounds stay, since they depend on the vertices alone.
    return _indices;
}

void Mesh::Clear()
{
    EditVertices().clear();
    EditIndices().clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    // Must be read before the corners are added. With 4 vertices present, first is 4 and the new
    // indices are 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<uint32_t>(_vertices.size());
    EditVertices().insert(_vertices.end(), {a, b, c, d});
    EditIndices().insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::RecalculateNormals()
{
    // The loop below looks up vertices by index without a check of its own.
    RequireSoundIndices();
    for (Vertex& vertex : EditVertices()) {
        vertex.normal = Math::ZERO;
    }
    for (size_t first = 0; first + 2 < _indices.size(); first += 3) {
        Vertex& a = _vertices[_indices[first]];
        Vertex& b = _vertices[_indices[first + 1]];
        Vertex& c = _vertices[_indices[first + 2]];
        // Normalizing here gives each triangle the same weight, whatever its size.
        const Vector3 normal = Math::Normalize(Math::Cross(b.position - a.position, c.position - a.position));
        a.normal += normal;
        b.normal += normal;
        c.normal += normal;
    }
    for (Vertex& vertex : _vertices) {
        vertex.normal = Math::Normalize(vertex.normal);
    }
}

const Bounds& Mesh::LocalBounds() const
{
    if (!_bounds) {
        // Starting from a vertex and not from zero keeps the origin out of the box, unless the
        // mesh is empty.
        Vector3 min = _vertices.empty() ? Math::ZERO : _vertices.front().position;
        Vector3 max = min;
        for (const Vertex& vertex : _vertices) {
            min = Math::Min(min, vertex.position);
            max = Math::Max(max, vertex.position);
        }
        _bounds = Bounds::FromMinMax(min, max);
    }
    return *_bounds;
}

GpuMesh& Mesh::OnDevice(GraphicsDevice& device)
{
    if (!_onDevice) {
        _onDevice = device.CreateMesh();
    }
    if (_hasChanged) {
        // When this throws, the mesh stays marked as changed, so the next call checks it again.
        RequireSoundIndices();
        _onDevice->Upload(_vertices, _indices);
        _hasChanged = false;
    }
    return *_onDevice;
}

void Mesh::RequireSoundIndices() const
{
    // The empty case comes first because an empty range has no maximum. With 4 vertices the
    // highest index allowed is 3.
    if (!_indices.empty() && std::ranges::max(_indices) >= _vertices.size()) {
        throw IndexError(fmt::format("The mesh '{}' has an index beyond its {} vertices", name, _vertices.size()));
    }
}

} // namespace Engine
