#pragma once

#include "platform/graphics/GlDevice.h"

#include <future>

namespace Engine {

/// The graphics device of a run without a window, which draws in a window opened on another thread
/// (OpenOffscreenWindowInBackground). It waits for that window the first time that it is asked for anything, not as it
/// is made: such a run draws nothing before its first screenshot, and its start-up goes on meanwhile. When the window
/// could not be opened it warns then, as a run without a device would at its start, is named GraphicsDevice::NO_NAME
/// and throws at whatever needs the driver.
class OffscreenDevice final : public GraphicsDevice
{
public:
    explicit OffscreenDevice(std::future<SdlWindow> window);

    std::string Name() const override;
    std::string Vendor() const override;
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
    /// Waits for the window the first time. Null when it could not be opened.
    GlDevice* TryDevice() const;
    /// Throws an InvalidOperationError when the window could not be opened.
    GlDevice& Device();

    // Waiting for the window changes nothing that the device shows, so a const call may do it.
    mutable std::future<SdlWindow> _window;
    mutable std::unique_ptr<GlDevice> _device;
    mutable std::string _failure;
};

} // namespace Engine
