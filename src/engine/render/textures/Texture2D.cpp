/*
 * Keeps a picture in main memory, possibly as a function still to be run, and brings the device's
 * copy up to date on demand. Setters and Paste only record which area has changed; OnDevice then
 * decodes, creates the device texture if there is none, and uploads that area.
 */
#include "engine/render/textures/Texture2D.h"

#include "base/object/Global.h"

namespace Engine {

namespace {

struct WhiteTexture
{
    Ref<Texture2D> texture = New<Texture2D>(Bitmap({1, 1}, Color::WHITE));
};

} // namespace

Texture2D::Texture2D(Bitmap bitmap, Sampling sampling) : _sampling(sampling)
{
    SetPixels(std::move(bitmap));
}

// The size is read before the body moves the bytes away, and the picture stays undecoded.
Texture2D::Texture2D(PngFile png, Sampling sampling) : _size(Bitmap::CheckPng(png.bytes)), _sampling(sampling)
{
    if (PixelRect::FromSize(_size).IsEmpty()) {
        throw ArgumentError("A texture needs at least one pixel");
    }
    _pending = [bytes = std::move(png.bytes)] { return Bitmap::FromPng(bytes); };
    _changedArea = PixelRect::FromSize(_size);
}

Texture2D::Texture2D(Blank blank, Sampling sampling)
    : _bitmap(blank.size), _size(blank.size), _sampling(sampling), _isBlankOutsideChanges(true)
{
    if (_bitmap.Area().IsEmpty()) {
        throw ArgumentError("A texture needs at least one pixel");
    }
}

Texture2D& Texture2D::White()
{
    return *Global<WhiteTexture>().texture;
}

void Texture2D::SetPixels(Bitmap bitmap)
{
    if (bitmap.Area().IsEmpty()) {
        throw ArgumentError("A texture needs at least one pixel");
    }
    // The device's copy was created for the old size and cannot be reused for another.
    if (bitmap.Size() != _size) {
        _onDevice.reset();
    }
    // Drops a picture still waiting to be made, which would otherwise replace this one at the next
    // Decode.
    _pending = nullptr;
    _bitmap = std::move(bitmap);
    _size = _bitmap.Size();
    _changedArea = _bitmap.Area();
    _isBlankOutsideChanges = false;
}

void Texture2D::SetPixelsWhenNeeded(Vector2Int size, std::function<Bitmap()> picture)
{
    if (PixelRect::FromSize(size).IsEmpty()) {
        throw ArgumentError("A texture needs at least one pixel");
    }
    if (size != _size) {
        _onDevice.reset();
    }
    _pending = std::move(picture);
    _size = size;
    _changedArea = PixelRect::FromSize(size);
    _isBlankOutsideChanges = false;
}

const Bitmap& Texture2D::Pixels() const
{
    Decode();
    return _bitmap;
}

void Texture2D::Paste(const Bitmap& part, Vector2Int origin)
{
    // A pending picture must be made first, or it would later overwrite the pasted part.
    Decode();
    _bitmap.Paste(part, origin);
    // One rectangle covers all changes: 4x4 parts at (0, 0) and (8, 8) give an area of 12x12.
    _changedArea = _changedArea.Union({origin.x, origin.y, part.Width(), part.Height()});
}

GpuTexture& Texture2D::OnDevice(GraphicsDevice& device)
{
    Decode();
    if (!_onDevice) {
        _onDevice = _isBlankOutsideChanges ? device.CreateBlankTexture(_size, _sampling)
                                           : device.CreateTexture(_size, _sampling);
    }
    if (!_changedArea.IsEmpty()) {
        // Clears the area as it is handed over, so the next call uploads only newer changes.
        _onDevice->Upload(_bitmap, std::exchange(_changedArea, {}));
    }
    return *_onDevice;
}

void Texture2D::Decode() const
{
    if (!_pending) {
        return;
    }
    Bitmap picture = _pending();
    if (picture.Size() != _size) {
        throw InvalidOperationError("A texture's picture was made in another size than it was promised in");
    }
    _bitmap = std::move(picture);
    // Cleared only on success: if making the picture throws, the next use tries again.
    _pending = nullptr;
}

} // namespace Engine
