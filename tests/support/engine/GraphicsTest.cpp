#include "support/engine/GraphicsTest.h"

#include "engine/render/pipeline/RenderSystem.h"
#include "platform/graphics/GlDevice.h"

namespace Testing {

GraphicsTest::GraphicsTest()
{
    SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
}

Bitmap GraphicsTest::DrawFrame()
{
    RunFrames();
    return Global<RenderSystem>().ReadScreen();
}

testing::AssertionResult LooksLike(Pixel pixel, Color expected, float tolerance)
{
    const Color error = pixel.ToColor() - expected;
    if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "#" << pixel.ToColor().ToHtmlRgb() << " is not #" << expected.ToHtmlRgb();
}

} // namespace Testing
