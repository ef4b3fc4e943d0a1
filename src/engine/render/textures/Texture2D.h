#pragma once

#include "engine/render/device/GraphicsDevice.h"
#include "engine/render/textures/Texture.h"

namespace Engine {

/// A texture whose pixels are kept in main memory. Changes reach the device when it is next drawn.
class Texture2D final : public Texture
{
    DECLARE_TYPE(Texture2D, Texture);

public:
    /// Throws for an empty picture.
    explicit Texture2D(Bitmap bitmap, Sampling sampling = {});

    /// A shared texture of one white pixel.
    static Texture2D& White();

    Vector2Int Size() const override { return _bitmap.Size(); }
    const Bitmap& Pixels() const { return _bitmap; }
    /// Replaces the whole picture, which may be of another size.
    void SetPixels(Bitmap bitmap);
    /// Replaces a part.
    void Paste(const Bitmap& part, Vector2Int origin);

    GpuTexture& OnDevice(GraphicsDevice& device) override;

private:
    Bitmap _bitmap;
    Sampling _sampling;
    PixelRect _changedArea;
    std::unique_ptr<GpuTexture> _onDevice;
};

} // namespace Engine
