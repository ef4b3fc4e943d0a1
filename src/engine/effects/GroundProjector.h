#pragma once

#include "engine/effects/EffectRenderer.h"

namespace Engine {

/// Casts its material's picture straight down on level ground, turned with the object's heading. Whatever stands on
/// the ground hides it.
class GroundProjector final : public EffectRenderer
{
    DECLARE_TYPE(GroundProjector, EffectRenderer);

public:
    static void Describe(TypeBuilder<GroundProjector>& type);

    GroundProjector() : EffectRenderer("Materials/Effects/Ring") {}

    /// Half the side of the picture, in metres.
    float orthographicSize = 1;
    Color color = Color::WHITE;
    float groundHeight = 0;

private:
    void FillMesh(Mesh& mesh, const EffectView& view) const override;
};

} // namespace Engine
