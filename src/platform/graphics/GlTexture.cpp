#include "platform/graphics/GlTexture.h"

#include <algorithm>
#include <bit>
#include <epoxy/gl.h>

namespace Engine {

namespace {

/// Textures are made and filled on a unit of their own, so that this can happen while a draw is being set up.
constexpr int SPARE_UNIT = 15;

/// Pixels of one level of a texture, those of `area` alone, rows from the bottom up.
struct LevelPart
{
    const Pixel* first = nullptr;
    /// Pixels from one row to the next.
    int stride = 0;
    /// In the level's own pixels.
    PixelRect area;

    /// The row of `y`, or of the nearest inside the area, from the area's left edge.
    const Pixel* Row(int y) const
    {
        y = std::clamp(y, area.y, area.y + area.height - 1);
        return first + static_cast<size_t>(y - area.y) * stride;
    }
};

/// Each channel of the result is the mean of the four pixels' channels, rounded. Every other channel is summed in one
/// word, each in a 16-bit half, and the others in a second word: four channels and the rounding come to at most 1,022,
/// which keeps each sum in its half. So a pixel takes a few operations on words, and several can be made at once.
Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d)
{
    constexpr uint32_t EVEN_CHANNELS = 0x00FF00FF;
    constexpr uint32_t ROUNDING = 0x00020002;
    const auto even = [](Pixel pixel) { return std::bit_cast<uint32_t>(pixel) & EVEN_CHANNELS; };
    const auto odd = [](Pixel pixel) { return (std::bit_cast<uint32_t>(pixel) >> 8) & EVEN_CHANNELS; };
    const uint32_t evenSums = even(a) + even(b) + even(c) + even(d) + ROUNDING;
    const uint32_t oddSums = odd(a) + odd(b) + odd(c) + odd(d) + ROUNDING;
    return std::bit_cast<Pixel>(((evenSums >> 2) & EVEN_CHANNELS) | (((oddSums >> 2) & EVEN_CHANNELS) << 8));
}

/// One row of the next level down from the two rows above it, of `largerWidth` pixels. Where a level of odd size has
/// no pixel to the right, the last one stands in. Not inlined: on its own the compiler can see where the rows end, and
/// shrinks four pixels at a time.
[[gnu::noinline]] void ShrinkRow(const Pixel* lower, const Pixel* upper, int largerWidth, int width, Pixel* row)
{
    const int pairs = std::min(width, largerWidth / 2);
    for (int x = 0; x < pairs; ++x) {
        row[x] = Mean(lower[2 * x], lower[2 * x + 1], upper[2 * x], upper[2 * x + 1]);
    }
    for (int x = pairs; x < width; ++x) {
        const int last = std::min(2 * x, largerWidth - 1);
        row[x] = Mean(lower[last], lower[last], upper[last], upper[last]);
    }
}

/// The part of the next level down that `larger` covers, each pixel the mean of the two by two above it. The area's
/// left edge is half the larger one's, so its pixel x lies above pixels 2x and 2x + 1 from there; where a level of odd
/// size has no row above, the last one stands in.
std::vector<Pixel> Shrink(const LevelPart& larger, PixelRect area)
{
    std::vector<Pixel> pixels(static_cast<size_t>(area.width) * area.height);
    for (int y = area.y; y < area.y + area.height; ++y) {
        Pixel* row = &pixels[static_cast<size_t>(y - area.y) * area.width];
        ShrinkRow(larger.Row(2 * y), larger.Row(2 * y + 1), larger.area.width, area.width, row);
    }
    return pixels;
}

/// Grows the area outwards to multiples of `step`, within the texture, so that each smaller level's pixels come from
/// the area alone.
PixelRect AlignOutwards(PixelRect area, int step, Vector2Int size)
{
    const int left = area.x / step * step;
    const int bottom = area.y / step * step;
    const int right = std::min((area.x + area.width + step - 1) / step * step, size.x);
    const int top = std::min((area.y + area.height + step - 1) / step * step, size.y);
    return {left, bottom, right - left, top - bottom};
}

/// The pixels of `area` at one level, whose own size is `levelSize`, from those of the same area of level 0.
PixelRect AreaAtLevel(PixelRect area, int level, Vector2Int levelSize)
{
    const int scale = 1 << level;
    const int left = area.x / scale;
    const int bottom = area.y / scale;
    const int right = std::min((area.x + area.width + scale - 1) / scale, levelSize.x);
    const int top = std::min((area.y + area.height + scale - 1) / scale, levelSize.y);
    return {left, bottom, std::max(right - left, 1), std::max(top - bottom, 1)};
}

void UploadLevel(int level, const LevelPart& part)
{
    glPixelStorei(GL_UNPACK_ROW_LENGTH, part.stride);
    glTexSubImage2D(GL_TEXTURE_2D, level, part.area.x, part.area.y, part.area.width, part.area.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, part.first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

} // namespace

GlTexture::GlTexture(GlContext& context, Vector2Int size, Sampling sampling) : _context(&context), _size(size)
{
    Allocate(GL_RGBA8, sampling);
}

GlTexture::GlTexture(GlContext& context, Vector2Int size, TargetFormat format) : _context(&context), _size(size)
{
    glGenFramebuffers(1, &_frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    if (format == TargetFormat::SHADOW_MAP) {
        Allocate(GL_DEPTH_COMPONENT16, {});
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
        return;
    }

    Allocate(GL_RGBA8, {});
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (format == TargetFormat::COLOR_DEPTH) {
        glGenRenderbuffers(1, &_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    }
}

GlTexture::~GlTexture()
{
    if (_context) {
        glDeleteFramebuffers(1, &_frameBuffer);
        glDeleteRenderbuffers(1, &_depthBuffer);
        glDeleteTextures(1, &_texture);
    }
}

void GlTexture::Upload(const Bitmap& bitmap, PixelRect area)
{
    BindToUnit(SPARE_UNIT);
    if (_levelCount > 1) {
        UploadMipmaps(bitmap, area);
        return;
    }
    const Pixel* first = &bitmap.Pixels()[static_cast<size_t>(area.y) * bitmap.Width() + area.x];
    UploadLevel(0, {first, bitmap.Width(), area});
}

/// Made here rather than by the driver, which would make every level of the whole texture again, and which on a
/// software renderer first compiles a shader for it: a sprite pasted into an atlas page changes only its own part.
void GlTexture::UploadMipmaps(const Bitmap& bitmap, PixelRect area)
{
    area = AlignOutwards(area, 1 << (_levelCount - 1), _size);
    const Pixel* first = &bitmap.Pixels()[static_cast<size_t>(area.y) * bitmap.Width() + area.x];
    LevelPart larger{first, bitmap.Width(), area};
    UploadLevel(0, larger);

    std::vector<Pixel> pixels;
    for (int level = 1; level < _levelCount; ++level) {
        const Vector2Int levelSize(std::max(_size.x >> level, 1), std::max(_size.y >> level, 1));
        const PixelRect levelArea = AreaAtLevel(area, level, levelSize);
        pixels = Shrink(larger, levelArea);
        larger = {pixels.data(), levelArea.width, levelArea};
        UploadLevel(level, larger);
    }
}

void GlTexture::ClearEachLevel()
{
    GLuint frameBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glClearColor(0, 0, 0, 0);
    for (int level = 0; level < _levelCount; ++level) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, level);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDeleteFramebuffers(1, &frameBuffer);
}

void GlTexture::BindToUnit(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture);
}

void GlTexture::BindAsTarget() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void GlTexture::Allocate(unsigned storageFormat, Sampling sampling)
{
    const int possibleLevels = std::bit_width(static_cast<unsigned>(std::max(_size.x, _size.y)));
    _levelCount = std::clamp(sampling.mipmapCount + 1, 1, possibleLevels);

    glGenTextures(1, &_texture);
    BindToUnit(SPARE_UNIT);
    glTexStorage2D(GL_TEXTURE_2D, _levelCount, storageFormat, _size.x, _size.y);

    const GLint filter = sampling.filter == FilterMode::POINT ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = sampling.wrap == WrapMode::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _levelCount > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace Engine
