#include "platform/window/OffscreenDevice.h"

#include "base/Error.h"
#include "base/log/Console.h"

namespace Engine {

OffscreenDevice::OffscreenDevice(std::future<SdlWindow> window) : _window(std::move(window)) {}

GlDevice* OffscreenDevice::TryDevice() const
{
    if (_window.valid()) {
        try {
            _device = std::make_unique<GlDevice>(_window.get());
        } catch (const InvalidOperationError& error) {
            _failure = error.what();
            Console::Warning(_failure);
        }
    }
    return _device.get();
}

GlDevice& OffscreenDevice::Device()
{
    if (GlDevice* device = TryDevice()) {
        return *device;
    }
    throw InvalidOperationError(_failure);
}

std::string OffscreenDevice::Name() const
{
    const GlDevice* device = TryDevice();
    return device ? device->Name() : NO_NAME;
}

std::string OffscreenDevice::Vendor() const
{
    const GlDevice* device = TryDevice();
    return device ? device->Vendor() : NO_NAME;
}

void OffscreenDevice::PrepareToDraw()
{
    if (GlDevice* device = TryDevice()) {
        device->PrepareToDraw();
    }
}

std::unique_ptr<GpuTexture> OffscreenDevice::CreateTexture(Vector2Int size, Sampling sampling)
{
    return Device().CreateTexture(size, sampling);
}

std::unique_ptr<GpuTexture> OffscreenDevice::CreateBlankTexture(Vector2Int size, Sampling sampling)
{
    return Device().CreateBlankTexture(size, sampling);
}

std::unique_ptr<GpuTexture> OffscreenDevice::CreateTarget(Vector2Int size, TargetFormat format)
{
    return Device().CreateTarget(size, format);
}

std::unique_ptr<GpuMesh> OffscreenDevice::CreateMesh()
{
    return Device().CreateMesh();
}

std::unique_ptr<GpuProgram> OffscreenDevice::CreateProgram(const std::string& source)
{
    return Device().CreateProgram(source);
}

void OffscreenDevice::Clear(GpuTexture& target, std::optional<Color> color)
{
    Device().Clear(target, color);
}

void OffscreenDevice::Draw(GpuTexture& target, GpuProgram& program, GpuMesh& mesh, Topology topology,
                           IndexRange indices, const RenderState& state)
{
    Device().Draw(target, program, mesh, topology, indices, state);
}

Bitmap OffscreenDevice::Read(GpuTexture& target, PixelRect area)
{
    return Device().Read(target, area);
}

void OffscreenDevice::Copy(GpuTexture& source, PixelRect area, GpuTexture& destination, Vector2Int to)
{
    Device().Copy(source, area, destination, to);
}

void OffscreenDevice::Present(GpuTexture& target)
{
    Device().Present(target);
}

} // namespace Engine
