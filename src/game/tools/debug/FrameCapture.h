#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Bitmap;
}

namespace Halberd {

/// Captures a run of frames for sprites and effects: the game runs at a fixed frame rate while it captures, and the
/// square at the centre of each frame is saved as FOLDER/NN.png, black made transparent. The name stays the one the
/// effect artists know: SimpleScreenShotGenerator.
class SimpleScreenShotGenerator final : public Engine::Component
{
    DECLARE_TYPE(SimpleScreenShotGenerator, Engine::Component);

public:
    static void Describe(TypeBuilder<SimpleScreenShotGenerator>& type);

    /// Every pixel's alpha becomes the sum of its colours, so black is fully transparent.
    static void MakeBlackTransparent(Engine::Bitmap& picture);

    std::string folder;
    int frameRate = 30;
    int framesToCapture = 30;

    /// Of the saved square, in pixels.
    int size = 128;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void Capture();

    int _width = -1;
    int _height = -1;
    int _currentFrameCount = 0;
};

} // namespace Halberd
