#include "engine/render/pipeline/RenderSystem.h"

#include "base/files/Files.h"
#include "base/log/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Blit.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/CameraPass.h"
#include "engine/render/pipeline/Painter.h"
#include "engine/render/pipeline/Scratch.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Renderer.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/web/WebView.h"

#include <algorithm>

namespace Engine {

namespace {

/// Pixels to clip space. Depth is flattened, so that a turned canvas is not cut off.
Matrix4 OverlayProjection(Vector2 size)
{
    return Math::Compose({-1.0f, -1.0f, 0.0f}, Math::IDENTITY, {2.0f / size, 0.0f});
}

} // namespace

RenderSystem::RenderSystem() : _screenTarget(New<RenderTexture>())
{
    Global<FrameLoop>().Add(FramePhase::DRAW, {this, &RenderSystem::OnDrawPhase});
    Global<FrameLoop>().Add(FramePhase::PRESENT, {this, &RenderSystem::OnPresentPhase});
}

RenderTexture& RenderSystem::CaptureScreen()
{
    if (!_isPictureFresh) {
        DrawFrame();
    }
    return *_screenTarget;
}

Bitmap RenderSystem::ReadScreen()
{
    Bitmap picture = CaptureScreen().ReadPixels();
    picture.MakeOpaque();
    return picture;
}

void RenderSystem::SaveScreenshot(const std::filesystem::path& file)
{
    if (!FindDrawingDevice()) {
        throw InvalidOperationError("A screenshot needs a graphics device");
    }
    Bitmap picture = ReadScreen();
    // What the desktop lays over the game's window is seen too.
    if (const WebViews* views = FindGlobal<WebViews>()) {
        views->DrawOver(picture);
    }
    Files::Write(file, picture.ToPng());
}

void RenderSystem::Render(Camera& camera)
{
    GraphicsDevice* device = FindDrawingDevice();
    if (!device) {
        return;
    }
    RenderTexture& target = camera.targetTexture ? *camera.targetTexture : ScreenTarget();
    const PixelRect viewport = camera.ViewportPixels();
    if (viewport.IsEmpty()) {
        return;
    }
    if (viewport == PixelRect::FromSize(target.Size())) {
        Collect(&camera, target.Size());
        DrawCameraPass(*device, _list, target);
        return;
    }

    // A camera that draws into part of its target draws a picture of that part's size, which then takes its place, so
    // that clearing, image effects and whatever reads the target's size keep to the part.
    const Ref<RenderTexture> part = RenderTexture::Temporary(viewport.Size(), TargetFormat::COLOR_DEPTH);
    if (camera.KeepsEarlierPicture()) {
        Painter(*device, *part).Clear();
        CopyArea(target, viewport, *part, {0, 0});
    }
    Collect(&camera, viewport.Size());
    DrawCameraPass(*device, _list, *part);
    CopyArea(*part, PixelRect::FromSize(viewport.Size()), target, viewport.Origin());
}

void RenderSystem::OnDrawPhase()
{
    if (presentsEveryFrame) {
        DrawFrame();
        _isPictureFresh = true;
    }
    if (cameraRendered.ListenerCount() > 0) {
        // A listener may destroy cameras, but their memory stays until the frame ends.
        const Scratch<std::vector<Camera*>> cameras;
        Camera::CollectAll(*cameras);
        for (Camera* camera : *cameras) {
            cameraRendered.Raise(*camera);
        }
    }
}

void RenderSystem::OnPresentPhase()
{
    GraphicsDevice* device = FindDrawingDevice();
    if (std::exchange(_isPictureFresh, false) && device) {
        device->Present(_screenTarget->OnDevice(*device));
    }
}

void RenderSystem::DrawFrame()
{
    statistics = {};
    RenderTexture& screen = ScreenTarget();
    GraphicsDevice* device = FindDrawingDevice();
    if (!device) {
        return;
    }

    device->Clear(screen.OnDevice(*device), Color::BLACK);
    const Scratch<std::vector<Camera*>> cameras;
    Camera::CollectAll(*cameras);
    for (Camera* camera : *cameras) {
        Console::Guard("Drawing", [&] { Render(*camera); });
    }
    DrawOverlay();
}

void RenderSystem::DrawOverlay()
{
    Collect(nullptr, _screenTarget->Size());
    if (_list.calls.empty()) {
        return;
    }

    // By sorting order, and in the order of the list where that ties; a unique key sorts without a buffer.
    const Scratch<std::vector<std::pair<int, size_t>>> order;
    for (size_t index = 0; index < _list.calls.size(); ++index) {
        order->emplace_back(_list.calls[index].sortingOrder, index);
    }
    std::ranges::sort(*order);

    Painter painter(Global<GraphicsDevice>(), *_screenTarget, OverlayProjection(_list.targetSize));
    painter.Clear();
    for (const auto& [sortingOrder, index] : *order) {
        DrawCall& call = _list.calls[index];
        call.ignoresDepth = true;
        painter.Draw(call);
    }
}

void RenderSystem::Collect(const Camera* camera, Vector2Int targetSize)
{
    _list.camera = camera;
    _list.targetSize = targetSize;
    _list.calls.clear();
    if (camera) {
        for (Renderer* renderer : renderers) {
            if (camera->cullingMask.Contains(renderer->Owner().layer)) {
                renderer->AddDrawCalls(_list);
            }
        }
    }
    collectingDrawCalls.Raise(_list);
}

RenderTexture& RenderSystem::ScreenTarget()
{
    _screenTarget->SetSize(Global<Screen>().Size());
    return *_screenTarget;
}

} // namespace Engine
