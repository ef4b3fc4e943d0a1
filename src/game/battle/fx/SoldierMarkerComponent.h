#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
} // namespace Engine

namespace Halberd {

/// The ring drawn on the ground under a soldier while it is selected for an order: a flat band of `_inc` segments round
/// the soldier's feet, built the first time it is shown. With the four segments of the default it is a square.
class SoldierMarkerComponent final : public Component
{
    DECLARE_TYPE(SoldierMarkerComponent, Component);

public:
    /// Not quite 2π, so that the band closes with a hair of overlap.
    static constexpr float TWO_PI = 6.28f;

    /// Metres above the ground, so that the band does not flicker into it.
    static constexpr float OFFSET_Y = 0.01f;

    static void Describe(TypeBuilder<SoldierMarkerComponent>& type);

    void Show();
    void Hide();
    bool IsShown() const;

    /// The band, named "Marker", handed to the mesh filter.
    void GenerateMesh();

protected:
    void OnCreate() override;

private:
    int _inc = 4;
    /// Metres, of the band and from the soldier's feet to its outer edge.
    float _width = 0.15f;
    float _radius = 1.0f;
    Color _color = Color::WHITE;

    Handle<Engine::MeshFilter> _meshFilter;
    Handle<Engine::MeshRenderer> _meshRenderer;
    Ref<Engine::Mesh> _mesh;
};

} // namespace Halberd
