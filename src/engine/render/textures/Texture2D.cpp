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

Texture2D& Texture2D::White()
{
    return *Global<WhiteTexture>().texture;
}

void Texture2D::SetPixels(Bitmap bitmap)
{
    if (bitmap.Area().IsEmpty()) {
        throw ArgumentError("A texture needs at least one pixel");
    }
    if (bitmap.Size() != _bitmap.Size()) {
        _onDevice.reset();
    }
    _bitmap = std::move(bitmap);
    _changedArea = _bitmap.Area();
}

void Texture2D::Paste(const Bitmap& part, Vector2Int origin)
{
    _bitmap.Paste(part, origin);
    _changedArea = _changedArea.Union({origin.x, origin.y, part.Width(), part.Height()});
}

GpuTexture& Texture2D::OnDevice(GraphicsDevice& device)
{
    if (!_onDevice) {
        _onDevice = device.CreateTexture(_bitmap.Size(), _sampling);
    }
    if (!_changedArea.IsEmpty()) {
        _onDevice->Upload(_bitmap, std::exchange(_changedArea, {}));
    }
    return *_onDevice;
}

} // namespace Engine
