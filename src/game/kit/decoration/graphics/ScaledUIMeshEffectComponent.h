#pragma once

#include "engine/ui/graphics/MeshModifiers.h"

namespace Halberd {

/// Enlarges a graphic about its pivot and leaves its texture where it was, so that a shader can draw beyond it.
class ScaledUIMeshEffectComponent final : public MeshModifier
{
    DECLARE_TYPE(ScaledUIMeshEffectComponent, MeshModifier);

public:
    static void Describe(TypeBuilder<ScaledUIMeshEffectComponent>& type);

    void ModifyMesh(VertexBuilder& mesh) override;

private:
    float _scaleX = 1;
    float _scaleY = 1;
};

} // namespace Halberd
