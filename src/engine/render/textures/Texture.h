#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/textures/Bitmap.h"

namespace Engine {

class GpuTexture;
class GraphicsDevice;

/// A picture that shaders can read. (0, 0) is its bottom left corner and (1, 1) its top right.
class Texture : public Asset
{
    DECLARE_TYPE(Texture, Asset);

public:
    virtual Vector2Int Size() const = 0;
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }

    /// The device's copy, made or brought up to date.
    virtual GpuTexture& OnDevice(GraphicsDevice& device) = 0;
};

} // namespace Engine
