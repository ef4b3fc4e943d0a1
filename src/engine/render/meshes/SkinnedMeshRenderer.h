#pragma once

#include "engine/render/scene/Renderer.h"

namespace Engine {

/// Draws a jointed figure in one call. Each vertex belongs to one bone, and is given in that bone's own space.
class SkinnedMeshRenderer final : public Renderer
{
    DECLARE_TYPE(SkinnedMeshRenderer, Renderer);

public:
    /// As many as Shaders/Include/Engine.glsl has room for.
    static constexpr int MAX_BONES = 48;

    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    /// Follows the pose, whether or not the figure is in view.
    Bounds WorldBounds() const override;
    void AddDrawCalls(DrawList& list) override;

    Ref<Mesh> sharedMesh;
    /// The parts on a bone that is inactive or gone are not drawn.
    std::vector<Handle<SceneObject>> bones;

private:
    /// The box round each bone's vertices, in its own space.
    const std::vector<Bounds>& BoneBounds() const;

    std::vector<Vector4> _boneRows;
    mutable std::vector<Bounds> _boneBounds;
    mutable Handle<Mesh> _measuredMesh;
};

} // namespace Engine
