#include "platform/graphics/GlTexture.h"

#include <algorithm>
#include <bit>
#include <epoxy/gl.h>

namespace Engine {

namespace {

/// Textures are made and filled on a unit of their own, so that this can happen while a draw is being set up.
constexpr int SPARE_UNIT = 15;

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
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.Width());
    const Pixel* first = &bitmap.Pixels()[static_cast<size_t>(area.y) * bitmap.Width() + area.x];
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (_hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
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
    const int levels = std::clamp(sampling.mipmapCount + 1, 1, possibleLevels);
    _hasMipmaps = levels > 1;

    glGenTextures(1, &_texture);
    BindToUnit(SPARE_UNIT);
    glTexStorage2D(GL_TEXTURE_2D, levels, storageFormat, _size.x, _size.y);

    const GLint filter = sampling.filter == FilterMode::POINT ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = sampling.wrap == WrapMode::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace Engine
