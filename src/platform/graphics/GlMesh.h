#pragma once

#include "engine/render/device/GraphicsDevice.h"
#include "platform/graphics/GlContext.h"

namespace Engine {

/// A vertex array with its two buffers.
class GlMesh final : public GpuMesh
{
public:
    explicit GlMesh(GlContext& context);
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;
    ~GlMesh() override;

    /// Tells a program that is yet to be linked where meshes put each attribute.
    static void NameAttributes(unsigned program);

    void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices) override;
    void Draw(Topology topology, IndexRange indices) const;

private:
    Handle<GlContext> _context;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    bool _wasUploaded = false;
};

} // namespace Engine
