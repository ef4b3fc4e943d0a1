#pragma once

#include "engine/render/scene/Renderer.h"

namespace Engine {

/// Holds the mesh of its object.
class MeshFilter final : public Component
{
    DECLARE_TYPE(MeshFilter, Component);

public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    /// A mesh that nobody else uses: on the first call `sharedMesh` is replaced by a copy, or by an empty one.
    Mesh& OwnMesh();

    Ref<Mesh> sharedMesh;

private:
    Handle<Mesh> _ownMesh;
};

/// Draws the mesh of the MeshFilter beside it.
class MeshRenderer final : public Renderer
{
    DECLARE_TYPE(MeshRenderer, Renderer);

public:
    Bounds WorldBounds() const override;
    void AddDrawCalls(DrawList& list) override;

private:
    Mesh* FindMesh() const;

    mutable Handle<MeshFilter> _filter;
};

} // namespace Engine
