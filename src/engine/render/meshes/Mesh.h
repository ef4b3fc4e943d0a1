#pragma once

#include "base/math/Bounds.h"
#include "engine/assets/Asset.h"
#include "engine/render/device/GraphicsDevice.h"

namespace Engine {

/// Triangles, or lines, kept in main memory. Changes reach the device when the mesh is next drawn. The corners of a
/// front face run clockwise.
class Mesh final : public Asset
{
    DECLARE_TYPE(Mesh, Asset);

public:
    /// The reader of ".mesh" files.
    static AssetList Read(AssetFile file);
    std::string Write() const;

    Ref<Mesh> Copy() const;

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }

    // Each of these marks the mesh as changed, so call it again for every edit and do not keep the list.
    std::vector<Vertex>& EditVertices();
    std::vector<uint32_t>& EditIndices();
    void Clear();

    /// Rises with every edit, so that what was made from the mesh can tell whether it still holds.
    uint64_t Revision() const { return _revision; }

    /// Adds two triangles over the four corners, given clockwise.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Gives each vertex the mean direction of its triangles.
    void RecalculateNormals();

    /// The box round every vertex, unless one was set since the vertices last changed.
    const Bounds& LocalBounds() const;
    /// For a mesh whose shader moves its vertices, so that culling sees where it is drawn. Editing the vertices
    /// forgets it.
    void SetLocalBounds(const Bounds& bounds) { _bounds = bounds; }

    /// The device's copy, made or brought up to date. Throws when an index names no vertex.
    GpuMesh& OnDevice(GraphicsDevice& device);

    Topology topology = Topology::TRIANGLES;

private:
    void RequireSoundIndices() const;

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    mutable std::optional<Bounds> _bounds;
    std::unique_ptr<GpuMesh> _onDevice;
    bool _hasChanged = true;
    uint64_t _revision = 0;
};

} // namespace Engine
