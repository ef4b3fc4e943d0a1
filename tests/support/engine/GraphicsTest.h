#pragma once

#include "engine/render/textures/Bitmap.h"
#include "support/engine/EngineTest.h"

namespace Testing {

/// An engine that really draws, off screen. Mount the shaders too, through TestContent.h.
class GraphicsTest : public EngineTest
{
protected:
    GraphicsTest();

    /// Runs a frame and gives its picture.
    Bitmap DrawFrame();
};

/// Compares red, green and blue.
testing::AssertionResult LooksLike(Pixel pixel, Color expected, float tolerance = 0.02f);

} // namespace Testing
