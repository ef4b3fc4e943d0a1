#pragma once

#include "engine/render/device/GraphicsDevice.h"
#include "platform/graphics/GlContext.h"
#include "platform/graphics/SdlWindow.h"

#include <future>
#include <optional>

namespace Engine {

/// Draws with OpenGL ES 3.0 in the context of the window that it owns.
class GlDevice final : public GraphicsDevice
{
public:
    GlDevice(SdlWindow::Kind kind, const std::string& title, Vector2Int size);
    /// Draws in a window opened on another thread, whose context it takes on this one.
    explicit GlDevice(SdlWindow window);
    /// Draws in a window being opened on another thread (OpenOffscreenWindowInBackground), which it waits for the first
    /// time that it is asked for anything, not as it is made: a run without a window draws nothing before its first
    /// screenshot, and its start-up goes on meanwhile. When the window could not be opened it warns then, is named
    /// NO_NAME, cannot draw (CanDraw) and throws at whatever needs the driver.
    explicit GlDevice(std::future<SdlWindow> window);

    /// A device that needs no display.
    static std::unique_ptr<GlDevice> CreateOffscreen();
    /// The window of a device that needs no display, its context current on the calling thread.
    static SdlWindow OpenOffscreenWindow();

    SdlWindow& Window() { return *_window; }

    std::string Name() const override;
    std::string Vendor() const override;
    bool CanDraw() const override;
    void PrepareToDraw() override;

    std::unique_ptr<GpuTexture> CreateTexture(Vector2Int size, Sampling sampling) override;
    std::unique_ptr<GpuTexture> CreateBlankTexture(Vector2Int size, Sampling sampling) override;
    std::unique_ptr<GpuTexture> CreateTarget(Vector2Int size, TargetFormat format) override;
    std::unique_ptr<GpuMesh> CreateMesh() override;
    std::unique_ptr<GpuProgram> CreateProgram(const std::string& source) override;

    void Clear(GpuTexture& target, std::optional<Color> color) override;
    void Draw(GpuTexture& target, GpuProgram& program, GpuMesh& mesh, Topology topology, IndexRange indices,
              const RenderState& state) override;
    Bitmap Read(GpuTexture& target, PixelRect area) override;
    void Copy(GpuTexture& source, PixelRect area, GpuTexture& destination, Vector2Int to) override;
    void Present(GpuTexture& target) override;

private:
    /// Takes the window's context on this thread.
    void Begin(SdlWindow window) const;
    /// Waits for the window the first time. False when it could not be opened.
    bool TryOpen() const;
    /// Throws an InvalidOperationError when the window could not be opened.
    void Open() const;
    void Apply(const RenderState& state);

    // Waiting for the window changes nothing that the device shows, so a const call may do it.
    mutable std::future<SdlWindow> _pendingWindow;
    mutable std::optional<SdlWindow> _window;
    mutable std::string _failure;
    GlContext _context;
    /// What OpenGL was last told; nothing before the first time.
    std::optional<RenderState> _state;
    bool _isPreparedToDraw = false;
};

} // namespace Engine
