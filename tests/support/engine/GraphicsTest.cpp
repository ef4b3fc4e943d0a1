#include "support/engine/GraphicsTest.h"

#include "engine/render/pipeline/RenderSystem.h"
#include "platform/graphics/GlDevice.h"

#if __has_feature(address_sanitizer)
// Keeps the graphics driver loaded. Once it is unloaded, what its globals still point to counts as leaked.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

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
