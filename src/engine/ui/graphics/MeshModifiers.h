#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Engine {

/// Reworks the mesh of the graphic beside it, each time that is filled. Several run in the order of the components.
class MeshModifier : public UIComponent
{
    DECLARE_TYPE(MeshModifier, UIComponent);

public:
    virtual void ModifyMesh(VertexBuilder& mesh) = 0;

protected:
    void OnEnable() override { MarkMeshDirty(); }
    void OnDisable() override { MarkMeshDirty(); }

    void MarkMeshDirty() const;
};

/// Puts a copy of the graphic, in one colour, behind it.
class Shadow : public MeshModifier
{
    DECLARE_TYPE(Shadow, MeshModifier);

public:
    static void Describe(TypeBuilder<Shadow>& type);

    /// Its alpha is multiplied by the graphic's.
    Color GetColor() const { return _color; }
    void SetColor(Color color);

    Vector2 Distance() const { return _distance; }
    void SetDistance(Vector2 distance);

    void ModifyMesh(VertexBuilder& mesh) override;

protected:
    /// One copy for each factor on the distance.
    void AddCopiesBehind(VertexBuilder& mesh, std::span<const Vector2> directions) const;

private:
    Color _color{0, 0, 0, 0.5f};
    Vector2 _distance{1, -1};
};

/// A shadow on every side.
class Outline final : public Shadow
{
    DECLARE_TYPE(Outline, Shadow);

public:
    void ModifyMesh(VertexBuilder& mesh) override;
};

} // namespace Engine
