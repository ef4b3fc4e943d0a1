#pragma once

#include "base/math/Rect.h"
#include "base/object/Event.h"

namespace Engine {

/// How the device is held, as its platform counts it.
enum class ScreenOrientation
{
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3, ///< Turned a quarter to the left from portrait: its top edge is at the left.
    LandscapeRight = 4,
};

/// The picture that the game draws, in pixels from the bottom left. It is stretched over the window, so it may have
/// fewer pixels than the window has. Reach it with Global<Screen>().
class Screen
{
public:
    static constexpr Vector2Int DEFAULT_SIZE{1280, 720};
    /// The smallest window, that of the smallest phone held in landscape: the layouts hold down to it.
    static constexpr Vector2Int MINIMUM_WINDOW_SIZE{568, 320};

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vector2Int Size() const { return _size; }
    float Aspect() const { return static_cast<float>(_size.x) / static_cast<float>(_size.y); }
    /// Draws at another size than the window's.
    void SetResolution(Vector2Int size);

    /// The pixels of the window. They change as the player resizes it.
    Vector2Int NativeSize() const { return _nativeSize; }
    /// The picture keeps its share of the native size.
    void SetNativeSize(Vector2Int size);

    /// The part of the picture that no notch or rounded corner hides.
    Rect SafeArea() const;
    /// `area` is in fractions of the screen.
    void SetSafeArea(Rect area) { _safeArea = area; }

    /// A window wider than it is tall counts as a device held in landscape, its top edge at the left.
    ScreenOrientation Orientation() const { return _orientation; }
    /// As a device reports it when it is turned; the next resize of a window sets it from its shape again.
    void SetOrientation(ScreenOrientation orientation) { _orientation = orientation; }

    float dotsPerInch = 96.0f;
    /// Frames a second; 0 or less for no cap.
    int targetFrameRate = 60;
    /// A frame is shown at every nth refresh of the display; 0 does not wait for it.
    int vSyncCount = 1;
    /// Raised after Size() has changed.
    Event<> resized;

private:
    void Resize(Vector2Int size);

    Vector2Int _size = DEFAULT_SIZE;
    Vector2Int _nativeSize = DEFAULT_SIZE;
    float _resolutionScale = 1.0f;
    Rect _safeArea{0.0f, 0.0f, 1.0f, 1.0f};
    ScreenOrientation _orientation = ScreenOrientation::LandscapeLeft;
};

} // namespace Engine
