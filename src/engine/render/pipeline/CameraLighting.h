#pragma once

#include "engine/render/pipeline/Scratch.h"
#include "engine/render/pipeline/ShadowMap.h"

namespace Engine {

class Painter;

/// The lights, shadows and fog of one camera's picture.
class CameraLighting
{
public:
    /// Chooses the lights, and draws the shadow map.
    CameraLighting(GraphicsDevice& device, const DrawList& list);

    /// What holds for the whole picture.
    void SetViewValues(Painter& painter) const;
    /// What depends on where a thing is.
    void SetCallValues(Painter& painter, const DrawCall& call) const;

private:
    /// The brightest first.
    Scratch<std::vector<const Light*>> _directionalLights;
    Scratch<std::vector<const Light*>> _pointLights;
    std::optional<ShadowMap> _shadows;
};

} // namespace Engine
