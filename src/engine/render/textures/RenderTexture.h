#pragma once

#include "engine/render/device/GraphicsDevice.h"
#include "engine/render/textures/Texture.h"

namespace Engine {

/// A texture that cameras and blits draw into. It starts out transparent.
class RenderTexture final : public Texture
{
    DECLARE_TYPE(RenderTexture, Texture);

public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    /// A side of less than one pixel counts as one.
    explicit RenderTexture(Vector2Int size = {1, 1}, TargetFormat format = TargetFormat::COLOR_DEPTH);

    /// A target from the pool, holding whatever was last drawn into it. It goes back when its last Ref is dropped.
    static Ref<RenderTexture> Temporary(Vector2Int size, TargetFormat format = TargetFormat::COLOR);

    Vector2Int Size() const override { return _size; }
    /// Another size loses the picture.
    void SetSize(Vector2Int size);
    TargetFormat Format() const { return _format; }

    /// Waits for the device to finish drawing. With no device the pixels are black.
    Bitmap ReadPixels() { return ReadPixels(PixelRect::FromSize(_size)); }
    Bitmap ReadPixels(PixelRect area);

    GpuTexture& OnDevice(GraphicsDevice& device) override;

private:
    Vector2Int _size;
    TargetFormat _format;
    std::unique_ptr<GpuTexture> _onDevice;
};

} // namespace Engine
