#pragma once

#include "engine/render/device/RenderState.h"
#include "engine/render/device/Vertex.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class FilterMode
{
    POINT,
    BILINEAR
};
ENUM_NAMES(FilterMode, POINT, BILINEAR)

enum class WrapMode
{
    CLAMP,
    REPEAT
};
ENUM_NAMES(WrapMode, CLAMP, REPEAT)

struct Sampling
{
    FilterMode filter = FilterMode::BILINEAR;
    WrapMode wrap = WrapMode::CLAMP;
    /// How many halved copies are kept, for drawing the texture small.
    int mipmapCount = 0;
};

enum class TargetFormat
{
    COLOR,
    /// Colour, depth and stencil.
    COLOR_DEPTH,
    /// Depth alone, which shaders read through a sampler2DShadow.
    SHADOW_MAP,
};

class GpuTexture
{
public:
    virtual ~GpuTexture() = default;

    /// Sends `area` of a picture as large as the texture.
    virtual void Upload(const Bitmap& bitmap, PixelRect area) = 0;
};

class GpuMesh
{
public:
    virtual ~GpuMesh() = default;

    virtual void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices) = 0;
};

/// An input of a program.
struct Uniform
{
    std::string name;
    bool isTexture = false;
};

class GpuProgram
{
public:
    virtual ~GpuProgram() = default;

    /// The inputs that the program really reads. The setters take indices into this list.
    virtual const std::vector<Uniform>& Uniforms() const = 0;
    /// A float or a vector takes one of `values`, a matrix four, and an array as many as there are.
    virtual void SetValues(size_t uniform, std::span<const Vector4> values) = 0;
    /// Holds until the next draw.
    virtual void SetTexture(size_t uniform, GpuTexture& texture) = 0;
};

/// What the renderer asks of a graphics interface. A process without one that can draw (FindDrawingDevice() is null)
/// runs just the same and draws nothing.
class GraphicsDevice
{
public:
    /// The name and the vendor of a device that could not be opened, and of none.
    static constexpr const char* NO_NAME = "None";

    virtual ~GraphicsDevice() = default;

    virtual std::string Name() const = 0;
    virtual std::string Vendor() const = 0;

    /// False for a device that has found out that it cannot draw, such as one whose window could not be opened. A
    /// device that is still being opened is waited for.
    virtual bool CanDraw() const { return true; }

    /// Does before the first draws what they would otherwise do on their way, such as looking up the driver's
    /// functions, and leaves what is drawn after it as it would have been. A device that is still being opened does it
    /// beside the frames that come before its first use, which waits for it. Once is enough: a later call only waits
    /// for what the first began.
    virtual void PrepareToDraw() {}

    virtual std::unique_ptr<GpuTexture> CreateTexture(Vector2Int size, Sampling sampling) = 0;
    /// The same, with every pixel of every level transparent black, made without being sent a picture.
    virtual std::unique_ptr<GpuTexture> CreateBlankTexture(Vector2Int size, Sampling sampling) = 0;
    /// A texture that can be drawn into.
    virtual std::unique_ptr<GpuTexture> CreateTarget(Vector2Int size, TargetFormat format) = 0;
    virtual std::unique_ptr<GpuMesh> CreateMesh() = 0;
    /// Compiles GLSL ES 3.00 twice, with VERTEX and with FRAGMENT defined. Throws a FormatError with the compiler's
    /// log.
    virtual std::unique_ptr<GpuProgram> CreateProgram(const std::string& source) = 0;

    /// Resets depth and stencil, and the colour too when one is given.
    virtual void Clear(GpuTexture& target, std::optional<Color> color) = 0;
    virtual void Draw(GpuTexture& target, GpuProgram& program, GpuMesh& mesh, Topology topology, IndexRange indices,
                      const RenderState& state) = 0;
    virtual Bitmap Read(GpuTexture& target, PixelRect area) = 0;
    /// Copies the colour of `area` of one target into another, with the area's bottom left corner at `to`.
    virtual void Copy(GpuTexture& source, PixelRect area, GpuTexture& destination, Vector2Int to) = 0;
    /// Stretches a target over the window.
    virtual void Present(GpuTexture& target) = 0;
};

/// The process's graphics device where it can draw, and null otherwise. Whatever draws, or reads or makes what is
/// drawn, asks this rather than for the global, which a run without a window sets before it knows whether its window
/// opens; the first call waits for that window.
GraphicsDevice* FindDrawingDevice();

} // namespace Engine
