/*
 * Keeps the picture's size in step with the window's, and raises `resized` when it changes.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {

namespace {

Vector2Int AtLeastOnePixel(Vector2Int size)
{
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

} // namespace

void Screen::SetResolution(Vector2Int size)
{
    // The height alone sets the scale: 360 of 720 gives 0.5, so a window that grows to 1920x1080
    // gets a picture of 960x540.
    _resolutionScale = static_cast<float>(size.y) / static_cast<float>(_nativeSize.y);
    Resize(AtLeastOnePixel(size));
}

void Screen::SetNativeSize(Vector2Int size)
{
    size = AtLeastOnePixel(size);
    if (size != _nativeSize) {
        _nativeSize = size;
        Resize(AtLeastOnePixel(Vector2(size) * _resolutionScale));
    }
}

Rect Screen::SafeArea() const
{
    return Rect::FromMinMax(_safeArea.Min() * Vector2(_size), _safeArea.Max() * Vector2(_size));
}

void Screen::Resize(Vector2Int size)
{
    // An unchanged size returns early, which also keeps an orientation that the device reported.
    if (size != _size) {
        _size = size;
        _orientation = size.x >= size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
        resized.Raise();
    }
}

} // namespace Engine
