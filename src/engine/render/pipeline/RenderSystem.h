#pragma once

#include "base/object/Event.h"
#include "base/object/Global.h"
#include "engine/render/pipeline/DrawList.h"

#include <filesystem>

namespace Engine {

class Light;
class Renderer;
class RenderTexture;

struct RenderStatistics
{
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the frame, as Global<RenderSystem>(): the cameras and then the overlay, into a picture as large as the Screen.
///
/// With a window every frame is drawn and shown. Without one, a frame is drawn only when somebody asks for its picture.
class RenderSystem final : public Object
{
public:
    RenderSystem();

    /// The picture of the screen as it is now. It is drawn over by the next frame.
    RenderTexture& CaptureScreen();
    /// The same in main memory, and opaque.
    Bitmap ReadScreen();
    /// Writes a PNG file. Throws when there is no graphics device.
    void SaveScreenshot(const std::filesystem::path& file);

    void Render(Camera& camera);

    /// Set by the window.
    bool presentsEveryFrame = false;
    /// Of the last frame that was drawn, shadows and image effects included.
    RenderStatistics statistics;

    /// For whatever draws without being a Renderer, such as a canvas. It is raised for each camera and for the overlay,
    /// in frames that are drawn.
    Event<DrawList&> collectingDrawCalls;
    /// Raised for each enabled camera in every frame, drawn or not.
    Event<Camera&> cameraRendered;

    // The components list themselves while they are enabled.
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Renderer*> renderers;

private:
    void OnDrawPhase();
    void OnPresentPhase();

    void DrawFrame();
    void DrawOverlay();
    void Collect(const Camera* camera, Vector2Int targetSize);
    RenderTexture& ScreenTarget();

    Ref<RenderTexture> _screenTarget;
    /// Kept between frames for its memory.
    DrawList _list;
    /// True from the drawing of a frame until it is shown.
    bool _isPictureFresh = false;
};

} // namespace Engine
