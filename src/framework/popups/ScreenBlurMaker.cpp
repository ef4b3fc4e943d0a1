/*
 * Makes a blurred miniature of the screen and publishes it as one shared texture and sprite. A
 * capture is a coroutine: it waits for the end of the frame, shrinks and blurs the screen on the
 * GPU, reads the pixels back, and then raises screenshotChanged before it calls the requester
 * back. The blur material is created on first use and kept.
 */
#include "framework/popups/ScreenBlurMaker.h"

#include "base/log/Console.h"
#include "base/tasks/Waits.h"
#include "engine/render/Blit.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/render/textures/Sprite.h"
#include "engine/render/textures/Texture2D.h"
#include "framework/core/Routiner.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

constexpr char BLUR_SHADER_PATH[] = "Brindle/FX/Blur";
constexpr char TEXTURE_NAME[] = "BlurScreenshot";
constexpr char BLUR_SIZE_NAME[] = "_BlurSize";
constexpr float BLUR_SIZE = 1;

/// The picture is this many times smaller than the screen, each way.
constexpr int DIVIDER = 25;

// Pass indices within the blur shader, so they have to follow the order of its passes.
constexpr int SHRINK_PASS = 1;
constexpr int VERTICAL_PASS = 2;
constexpr int HORIZONTAL_PASS = 3;
constexpr int BLUR_ROUNDS = 2;

constexpr Color FALLBACK_COLOR = {0.05f, 0.06f, 0.08f, 1};

} // namespace

void ScreenBlurMaker::CaptureAndBlurScreenshot(Action resultCallback)
{
    _routiner.Start(Capture(std::move(resultCallback)));
}

void ScreenBlurMaker::SetScreenshotTexture(Ref<Texture2D> texture)
{
    // The sprite is made first, because the move on the next line leaves `texture` empty. A null
    // texture clears both, and listeners are told in either case.
    _screenshotSprite = texture ? New<Sprite>(texture) : nullptr;
    _screenshotTexture = std::move(texture);
    screenshotChanged.Execute();
}

void ScreenBlurMaker::Reset()
{
    // Does not raise screenshotChanged. The material stays for the next capture.
    _screenshotSprite.Reset();
    _screenshotTexture.Reset();
}

// The callback is taken by value because the coroutine outlives its caller's arguments: a
// reference would dangle after the first wait.
Task<> ScreenBlurMaker::Capture(Action resultCallback)
{
    co_await EndOfFrame();

    // Whatever fails, the callback must come: a popup waits for it, and holds up every popup behind it.
    Bitmap picture({1, 1}, FALLBACK_COLOR);
    Console::Guard("the screen blur", [&] {
        if (EnsureMaterial()) {
            // Assigned only once BlurScreen has returned, so a failure halfway leaves the plain 1
            // by 1 picture in place.
            picture = BlurScreen();
        }
    });
    Publish(std::move(picture));
    resultCallback();
}

bool ScreenBlurMaker::EnsureMaterial()
{
    if (_blurMaterial) {
        return true;
    }
    // A failed search is not remembered: the next capture looks for the shader again.
    const Ref<Shader> shader = Shader::Find(BLUR_SHADER_PATH);
    if (!shader) {
        Console::Error(fmt::format("Shader is missing ({0})", BLUR_SHADER_PATH));
        return false;
    }
    _blurMaterial = New<Material>(shader);
    return true;
}

Bitmap ScreenBlurMaker::BlurScreen()
{
    _blurMaterial->SetFloat(BLUR_SIZE_NAME, BLUR_SIZE);

    RenderTexture& screen = Global<RenderSystem>().CaptureScreen();
    // A screen of 1920 by 1080 gives 76 by 43. The lower bound matters for a side under 25 pixels,
    // which would divide to 0.
    const Vector2Int size = glm::max(screen.Size() / DIVIDER, 1);
    const Ref<RenderTexture> scratch = RenderTexture::Temporary(size);
    const Ref<RenderTexture> result = RenderTexture::Temporary(size);

    Blit(screen, *result, *_blurMaterial, SHRINK_PASS);
    // Each round goes from result to scratch and back, so no pass reads the texture that it
    // writes, and the final picture is in `result` whatever the number of rounds.
    for (int round = 0; round < BLUR_ROUNDS; ++round) {
        Blit(*result, *scratch, *_blurMaterial, VERTICAL_PASS);
        Blit(*scratch, *result, *_blurMaterial, HORIZONTAL_PASS);
    }

    Bitmap picture = result->ReadPixels();
    picture.MakeOpaque();
    return picture;
}

void ScreenBlurMaker::Publish(Bitmap picture)
{
    if (_screenshotTexture) {
        // Later captures write into the same texture, also when it was handed in through
        // SetScreenshotTexture. The call below still gives it a new sprite and tells the
        // listeners.
        _screenshotTexture->SetPixels(std::move(picture));
    } else {
        _screenshotTexture = New<Texture2D>(std::move(picture));
        _screenshotTexture->name = TEXTURE_NAME;
    }
    SetScreenshotTexture(_screenshotTexture);
}

} // namespace Vantor
