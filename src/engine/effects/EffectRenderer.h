#pragma once

#include "base/math/Rect.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/scene/Renderer.h"

namespace Engine {

/// From where an effect is seen. Left alone it is the view of the overlay.
struct EffectView
{
    /// The unit direction from a point to the eye.
    Vector3 ToEye(Vector3 point) const { return eye ? Math::Normalize(*eye - point) : rotation * Math::BACK; }

    Quaternion rotation = Math::IDENTITY;
    /// Empty when the view is orthographic.
    std::optional<Vector3> eye;
};

/// The base of the renderers that make a see-through mesh for each view. Beneath a canvas, even an overlay, one is
/// drawn over that canvas and hidden with it, and its sorting order counts from the canvas's.
class EffectRenderer : public Renderer
{
    DECLARE_TYPE(EffectRenderer, Renderer);

public:
    Bounds WorldBounds() const final;
    void AddDrawCalls(DrawList& list) final;

protected:
    /// `defaultMaterial` is the path of the one that it has until it is given another.
    explicit EffectRenderer(std::string_view defaultMaterial);

    /// In the world. `mesh` is empty.
    virtual void FillMesh(Mesh& mesh, const EffectView& view) const = 0;
    /// Null for the material's own.
    virtual Texture* MainTexture() const { return nullptr; }

    /// Adds a quad that reaches `right` and `up` to either side of its centre, and shows `uv` of the texture.
    static void AddQuad(Mesh& mesh, Vector3 center, Vector3 right, Vector3 up, Color color, Rect uv = {0, 0, 1, 1});

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCollectingDrawCalls(DrawList& list);

    Ref<Mesh> _mesh = New<Mesh>();
};

} // namespace Engine
