#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "base/types/Type.h"

namespace Engine {
class Bitmap;
class Material;
class Sprite;
class Texture2D;
} // namespace Engine

namespace Vantor {

class Routiner;

/// Keeps a small, blurred picture of the screen, for backdrops. There is one picture: a capture replaces it for all.
class ScreenBlurMaker final : public Object
{
    DECLARE_TYPE(ScreenBlurMaker, Object);

public:
    explicit ScreenBlurMaker(Routiner& routiner) : _routiner(routiner) {}

    /// Captures at the end of this frame, and then calls back. Without the blur shader the picture is plain and dark.
    void CaptureAndBlurScreenshot(Action resultCallback = nullptr);

    const Ref<Texture2D>& ScreenshotTexture() const { return _screenshotTexture; }
    void SetScreenshotTexture(Ref<Texture2D> texture);

    /// Covers the whole texture. Each capture makes a new one.
    const Ref<Sprite>& ScreenshotSprite() const { return _screenshotSprite; }

    /// Lets go of the picture.
    void Reset();

    Signal<> screenshotChanged;

private:
    Task<> Capture(Action resultCallback);
    bool EnsureMaterial();
    Bitmap BlurScreen();
    void Publish(Bitmap picture);

    Routiner& _routiner;
    Ref<Material> _blurMaterial;
    Ref<Texture2D> _screenshotTexture;
    Ref<Sprite> _screenshotSprite;
};

} // namespace Vantor
