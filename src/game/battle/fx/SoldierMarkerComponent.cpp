/*
 * Builds a flat ring mesh on the owner object and shows or hides it by switching the mesh
 * renderer. OnCreate finds the filter and the renderer, or adds whichever the owner lacks, and
 * must run before Show for the ring to appear. Show builds the mesh when there is none yet; after
 * that, Show and Hide touch the renderer alone, so a later change to the width, radius or colour
 * needs another GenerateMesh to be seen.
 */
#include "game/battle/fx/SoldierMarkerComponent.h"

#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Halberd {

void SoldierMarkerComponent::Describe(TypeBuilder<SoldierMarkerComponent>& type)
{
    type.Field("inc", &SoldierMarkerComponent::_inc);
    type.Field("width", &SoldierMarkerComponent::_width);
    type.Field("radius", &SoldierMarkerComponent::_radius);
    type.Field("color", &SoldierMarkerComponent::_color);
}

void SoldierMarkerComponent::OnCreate()
{
    Engine::SceneObject& owner = Owner();
    _meshFilter = owner.GetComponent<Engine::MeshFilter>();
    if (!_meshFilter) {
        _meshFilter = &owner.AddComponent<Engine::MeshFilter>();
    }
    _meshRenderer = owner.GetComponent<Engine::MeshRenderer>();
    if (!_meshRenderer) {
        _meshRenderer = &owner.AddComponent<Engine::MeshRenderer>();
    }
}

void SoldierMarkerComponent::Show()
{
    if (!_mesh) {
        GenerateMesh();
    }
    if (_meshRenderer) {
        _meshRenderer->SetEnabled(true);
    }
}

void SoldierMarkerComponent::Hide()
{
    if (_meshRenderer) {
        _meshRenderer->SetEnabled(false);
    }
}

bool SoldierMarkerComponent::IsShown() const
{
    return _mesh && _meshRenderer && _meshRenderer->IsEnabled();
}

void SoldierMarkerComponent::GenerateMesh()
{
    _mesh = New<Engine::Mesh>();
    if (!_meshFilter) {
        return;
    }
    _mesh->name = "Marker";
    std::vector<Engine::Vertex>& vertices = _mesh->EditVertices();
    const float inner = _radius - _width;
    for (int i = 0; i < _inc; ++i) {
        // Each step adds an outer and then an inner vertex, so step i owns indices 2i and 2i + 1.
        // With four segments the angles are 0, 1.57, 3.14 and 4.71, and the default sizes give
        // radii 1 and 0.85.
        const float angle = TWO_PI * static_cast<float>(i) / static_cast<float>(_inc);
        const float cos = std::cos(angle);
        const float sin = std::sin(angle);
        // Unlit, so that the ring keeps its colour in the arena's shade.
        vertices.push_back({.position = {cos * _radius, OFFSET_Y, sin * _radius}, .color = _color, .glow = 1});
        vertices.push_back({.position = {cos * inner, OFFSET_Y, sin * inner}, .color = _color, .glow = 1});
    }
    // Without segments there are no pairs to join, and count - 2 below would wrap round as
    // unsigned, so the mesh is handed over empty.
    if (_inc <= 0) {
        _meshFilter->sharedMesh = _mesh;
        return;
    }
    std::vector<uint32_t>& triangles = _mesh->EditIndices();
    const auto count = static_cast<uint32_t>(2 * _inc);
    // Four segments give a count of 8, so j runs over 0, 2 and 4: three quads, the first from
    // triangles 0, 1, 2 and 1, 3, 2.
    for (uint32_t j = 0; j + 2 < count; j += 2) {
        triangles.insert(triangles.end(), {j, j + 1, j + 2, j + 1, j + 3, j + 2});
    }
    // The band closes from the last pair back to the first.
    triangles.insert(triangles.end(), {count - 2, count - 1, 0, count - 1, 1, 0});
    _meshFilter->sharedMesh = _mesh;
}

} // namespace Halberd
