#include "engine/render/pipeline/RenderSystem.h"

#include "base/containers/Lists.h"
#include "base/files/Files.h"
#include "base/log/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/CameraPass.h"
#include "engine/render/pipeline/Painter.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Renderer.h"
#include "engine/render/textures/RenderTexture.h"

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
    if (!FindGlobal<GraphicsDevice>()) {
        throw InvalidOperationError("A screenshot needs a graphics device");
    }
    Files::Write(file, ReadScreen().ToPng());
}

void RenderSystem::Render(Camera& camera)
{
    if (GraphicsDevice* device = FindGlobal<GraphicsDevice>()) {
        RenderTexture& target = camera.targetTexture ? *camera.targetTexture : ScreenTarget();
        Collect(&camera, target.Size());
        DrawCameraPass(*device, _list, target);
    }
}

void RenderSystem::OnDrawPhase()
{
    if (presentsEveryFrame) {
        DrawFrame();
        _isPictureFresh = true;
    }
    if (cameraRendered.ListenerCount() > 0) {
        // A listener may destroy cameras, but their memory stays until the frame ends.
        for (Camera* camera : Camera::All()) {
            cameraRendered.Raise(*camera);
        }
    }
}

void RenderSystem::OnPresentPhase()
{
    GraphicsDevice* device = FindGlobal<GraphicsDevice>();
    if (std::exchange(_isPictureFresh, false) && device) {
        device->Present(_screenTarget->OnDevice(*device));
    }
}

void RenderSystem::DrawFrame()
{
    statistics = {};
    RenderTexture& screen = ScreenTarget();
    GraphicsDevice* device = FindGlobal<GraphicsDevice>();
    if (!device) {
        return;
    }

    device->Clear(screen.OnDevice(*device), Color::BLACK);
    for (Camera* camera : Camera::All()) {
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

    StableSortBy(_list.calls, &DrawCall::sortingOrder);
    Painter painter(Global<GraphicsDevice>(), *_screenTarget, OverlayProjection(_list.targetSize));
    painter.Clear();
    for (DrawCall& call : _list.calls) {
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
