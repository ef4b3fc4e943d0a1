/*
 * Saves one picture a frame until framesToCapture is reached. OnStart fixes the frame rate, the
 * folder and the picture's size; OnLateUpdate then has Capture render the main camera into a
 * texture of its own, cut out the centre and write it. The capture rate is a global setting, so it
 * is given back both at the end of the run and on destruction.
 */
#include "game/tools/debug/FrameCapture.h"

#include "base/files/Files.h"
#include "base/log/Console.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/textures/RenderTexture.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace Halberd {

void SimpleScreenShotGenerator::Describe(TypeBuilder<SimpleScreenShotGenerator>& type)
{
    type.Field("folder", &SimpleScreenShotGenerator::folder);
    type.Field("frameRate", &SimpleScreenShotGenerator::frameRate);
    type.Field("framesToCapture", &SimpleScreenShotGenerator::framesToCapture);
    type.Field("size", &SimpleScreenShotGenerator::size);
}

void SimpleScreenShotGenerator::OnStart()
{
    Time::SetCaptureFrameRate(frameRate);
    std::filesystem::create_directories(folder);
    // The size is read once, so every picture of a run is cut from the same place.
    const Vector2Int screen = Global<Screen>().Size();
    _width = screen.x;
    _height = screen.y;
    _currentFrameCount = 0;
}

void SimpleScreenShotGenerator::OnLateUpdate()
{
    if (_currentFrameCount >= framesToCapture) {
        // The game's clock follows the real time again.
        Time::SetCaptureFrameRate(0);
        Console::Log("DONE");
        return;
    }
    Capture();
    ++_currentFrameCount;
}

void SimpleScreenShotGenerator::OnDestroy()
{
    // Destruction in the middle of a run must release the clock, but a rate that differs from this
    // component's own is left alone.
    if (Time::CaptureFrameRate() == frameRate) {
        Time::SetCaptureFrameRate(0);
    }
}

void SimpleScreenShotGenerator::Capture()
{
    Camera* camera = Camera::Main();
    if (!camera) {
        throw InvalidOperationError("A capture needs a main camera");
    }
    const Ref<RenderTexture> target = New<RenderTexture>(Vector2Int{_width, _height}, TargetFormat::COLOR_DEPTH);
    // The camera is turned to the texture for this one render and released before the pixels are
    // read, so its later frames do not land there.
    camera->targetTexture = target;
    Global<RenderSystem>().Render(*camera);
    camera->targetTexture = nullptr;
    // On a screen of 1920 by 1080 a size of 128 starts at 960 - 64 = 896 and 540 - 64 = 476. The
    // size must not exceed the screen's shorter side, or the square starts outside the picture.
    const PixelRect square{_width / 2 - size / 2, _height / 2 - size / 2, size, size};
    Bitmap picture = target->ReadPixels(square);
    MakeBlackTransparent(picture);
    // The count starts at 0, so 30 frames become 00.png to 29.png; from the hundredth on the
    // number simply grows to three digits.
    Files::Write(fmt::format("{0}/{1:02}.png", folder, _currentFrameCount), picture.ToPng());
}

void SimpleScreenShotGenerator::MakeBlackTransparent(Bitmap& picture)
{
    for (Pixel& pixel : picture.Pixels()) {
        // The sum is an int, so it cannot wrap before the limit applies: (10, 20, 30) gives 60,
        // and (200, 100, 0) gives 300, cut to 255.
        pixel.a = static_cast<std::uint8_t>(std::min(255, pixel.r + pixel.g + pixel.b));
    }
}

} // namespace Halberd
