#pragma once

#include "engine/render/device/GraphicsDevice.h"
#include "engine/render/textures/Texture.h"

#include <functional>

namespace Engine {

/// A texture whose pixels are kept in main memory. Changes reach the device when it is next drawn.
class Texture2D final : public Texture
{
    DECLARE_TYPE(Texture2D, Texture);

public:
    /// The bytes of a PNG file.
    struct PngFile
    {
        std::string bytes;
    };
    /// A picture of this size, every pixel transparent black.
    struct Blank
    {
        Vector2Int size;
    };

    /// Throws for an empty picture.
    explicit Texture2D(Bitmap bitmap, Sampling sampling = {});
    /// The picture is decoded when its pixels are first needed: a screen loads many pictures that it shows only later,
    /// and a run that draws nothing needs none. Throws a FormatError at once for a file that Bitmap::CheckPng refuses,
    /// and an ArgumentError for an empty picture.
    explicit Texture2D(PngFile png, Sampling sampling = {});
    /// The device makes it blank without being sent its pixels, and is sent only the parts pasted in: an atlas page
    /// starts so, and is mostly blank when it is first drawn. Throws an ArgumentError for an empty picture.
    explicit Texture2D(Blank blank, Sampling sampling = {});

    /// A shared texture of one white pixel.
    static Texture2D& White();

    Vector2Int Size() const override { return _size; }
    const Bitmap& Pixels() const;
    /// Replaces the whole picture, which may be of another size.
    void SetPixels(Bitmap bitmap);
    /// The same, with a picture of this size that `picture` makes when its pixels are first needed, if ever: a video
    /// shows a new picture every few frames, which a run without a screen draws only for a screenshot.
    void SetPixelsWhenNeeded(Vector2Int size, std::function<Bitmap()> picture);
    /// Replaces a part.
    void Paste(const Bitmap& part, Vector2Int origin);

    GpuTexture& OnDevice(GraphicsDevice& device) override;

private:
    /// Makes the picture that is still to be made.
    void Decode() const;

    mutable Bitmap _bitmap;
    /// Makes the picture, until it is made.
    mutable std::function<Bitmap()> _pending;
    Vector2Int _size{0, 0};
    Sampling _sampling;
    PixelRect _changedArea;
    /// Whether every pixel outside the changed area is still blank, as the device can make them.
    bool _isBlankOutsideChanges = false;
    std::unique_ptr<GpuTexture> _onDevice;
};

} // namespace Engine
