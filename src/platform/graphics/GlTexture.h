#pragma once

#include "engine/render/device/GraphicsDevice.h"
#include "platform/graphics/GlContext.h"

namespace Engine {

/// A texture, with a frame buffer when it is a target.
class GlTexture final : public GpuTexture
{
public:
    GlTexture(GlContext& context, Vector2Int size, Sampling sampling);
    GlTexture(GlContext& context, Vector2Int size, TargetFormat format);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override;

    void Upload(const Bitmap& bitmap, PixelRect area) override;
    /// Makes every pixel of every level transparent black, through a frame buffer of its own. A clear keeps to the
    /// scissor and to the colour mask, so neither may be set.
    void ClearEachLevel();

    void BindToUnit(int unit) const;
    void BindAsTarget() const;
    Vector2Int Size() const { return _size; }
    unsigned FrameBuffer() const { return _frameBuffer; }

private:
    void Allocate(unsigned storageFormat, Sampling sampling);
    void UploadMipmaps(const Bitmap& bitmap, PixelRect area);

    Handle<GlContext> _context;
    Vector2Int _size;
    /// The picture and its smaller copies.
    int _levelCount = 1;
    unsigned _texture = 0;
    unsigned _frameBuffer = 0;
    unsigned _depthBuffer = 0;
};

} // namespace Engine
