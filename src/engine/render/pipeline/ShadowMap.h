#pragma once

#include "base/object/Ref.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {

class GraphicsDevice;
class Light;
class RenderTexture;

/// The depth of a camera's shadow casters, as the sun sees them.
class ShadowMap
{
public:
    /// Nothing when shadows are off, or none can fall into view.
    static std::optional<ShadowMap> Draw(GraphicsDevice& device, const DrawList& list, const Light& sun);

    /// Gives shaders what they need to read the map.
    void SetValues(PropertyBlock& values) const;

private:
    Ref<RenderTexture> _depth;
    Matrix4 _worldToClip;
    /// In the world.
    float _texelSize = 0.0f;
    Color _lightLeft;
};

} // namespace Engine
