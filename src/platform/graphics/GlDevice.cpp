#include "platform/graphics/GlDevice.h"

#include "base/object/Global.h"
#include "engine/render/Screen.h"
#include "platform/graphics/GlMesh.h"
#include "platform/graphics/GlProgram.h"
#include "platform/graphics/GlTexture.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace Engine {

namespace {

GLenum ToGl(BlendFactor factor)
{
    switch (factor) {
    case BlendFactor::ZERO:
        return GL_ZERO;
    case BlendFactor::ONE:
        return GL_ONE;
    case BlendFactor::DST_COLOR:
        return GL_DST_COLOR;
    case BlendFactor::SRC_COLOR:
        return GL_SRC_COLOR;
    case BlendFactor::ONE_MINUS_DST_COLOR:
        return GL_ONE_MINUS_DST_COLOR;
    case BlendFactor::SRC_ALPHA:
        return GL_SRC_ALPHA;
    case BlendFactor::ONE_MINUS_SRC_COLOR:
        return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DST_ALPHA:
        return GL_DST_ALPHA;
    case BlendFactor::ONE_MINUS_DST_ALPHA:
        return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::ONE_MINUS_SRC_ALPHA:
        return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

GLenum ToGl(Comparison comparison)
{
    switch (comparison) {
    case Comparison::ALWAYS:
        return GL_ALWAYS;
    case Comparison::LESS:
        return GL_LESS;
    case Comparison::LESS_EQUAL:
        return GL_LEQUAL;
    case Comparison::EQUAL:
        return GL_EQUAL;
    case Comparison::GREATER:
        return GL_GREATER;
    case Comparison::NOT_EQUAL:
        return GL_NOTEQUAL;
    }
    return GL_ALWAYS;
}

GLenum ToGl(StencilOperation operation)
{
    switch (operation) {
    case StencilOperation::KEEP:
        return GL_KEEP;
    case StencilOperation::REPLACE:
        return GL_REPLACE;
    case StencilOperation::INCREMENT:
        return GL_INCR;
    case StencilOperation::DECREMENT:
        return GL_DECR;
    }
    return GL_KEEP;
}

void Enable(GLenum feature, bool isEnabled)
{
    if (isEnabled) {
        glEnable(feature);
    } else {
        glDisable(feature);
    }
}

void ApplyBlend(BlendState blend)
{
    Enable(GL_BLEND, blend != BlendState());
    // Alpha always accumulates as coverage, so that a target can be laid over something else afterwards.
    glBlendFuncSeparate(ToGl(blend.source), ToGl(blend.destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ApplyCull(CullMode cull)
{
    Enable(GL_CULL_FACE, cull != CullMode::OFF);
    glCullFace(cull == CullMode::FRONT ? GL_FRONT : GL_BACK);
}

void ApplyDepth(const RenderState& state)
{
    Enable(GL_DEPTH_TEST, state.depthTest != Comparison::ALWAYS || state.writesDepth);
    glDepthFunc(ToGl(state.depthTest));
    glDepthMask(state.writesDepth);
}

void ApplyDepthOffset(float offset)
{
    Enable(GL_POLYGON_OFFSET_FILL, offset != 0.0f);
    glPolygonOffset(offset, offset);
}

void ApplyStencil(StencilState stencil)
{
    Enable(GL_STENCIL_TEST, stencil != StencilState());
    glStencilFunc(ToGl(stencil.comparison), stencil.reference, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, ToGl(stencil.operation));
}

void ApplyScissor(const std::optional<PixelRect>& scissor)
{
    Enable(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor) {
        glScissor(scissor->x, scissor->y, std::max(scissor->width, 0), std::max(scissor->height, 0));
    }
}

void BindAsTarget(GpuTexture& target)
{
    static_cast<GlTexture&>(target).BindAsTarget();
}

} // namespace

GlDevice::GlDevice(SdlWindow::Kind kind, const std::string& title, Vector2Int size) : _window(kind, title, size)
{
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

std::unique_ptr<GlDevice> GlDevice::CreateOffscreen()
{
    return std::make_unique<GlDevice>(SdlWindow::Kind::OFFSCREEN, "", Vector2Int(1, 1));
}

std::string GlDevice::Name() const
{
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

std::string GlDevice::Vendor() const
{
    return reinterpret_cast<const char*>(glGetString(GL_VENDOR));
}

std::unique_ptr<GpuTexture> GlDevice::CreateTexture(Vector2Int size, Sampling sampling)
{
    return std::make_unique<GlTexture>(_context, size, sampling);
}

std::unique_ptr<GpuTexture> GlDevice::CreateTarget(Vector2Int size, TargetFormat format)
{
    return std::make_unique<GlTexture>(_context, size, format);
}

std::unique_ptr<GpuMesh> GlDevice::CreateMesh()
{
    return std::make_unique<GlMesh>(_context);
}

std::unique_ptr<GpuProgram> GlDevice::CreateProgram(const std::string& source)
{
    return std::make_unique<GlProgram>(_context, source);
}

void GlDevice::Clear(GpuTexture& target, std::optional<Color> color)
{
    BindAsTarget(target);
    Apply({});
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GlDevice::Draw(GpuTexture& target, GpuProgram& program, GpuMesh& mesh, Topology topology, IndexRange indices,
                    const RenderState& state)
{
    BindAsTarget(target);
    Apply(state);
    static_cast<GlProgram&>(program).Use();
    static_cast<GlMesh&>(mesh).Draw(topology, indices);
}

Bitmap GlDevice::Read(GpuTexture& target, PixelRect area)
{
    Bitmap bitmap(area.Size());
    BindAsTarget(target);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

void GlDevice::Copy(GpuTexture& source, PixelRect area, GpuTexture& destination, Vector2Int to)
{
    // A scissor would cut the copy short.
    Apply({});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GlTexture&>(source).FrameBuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GlTexture&>(destination).FrameBuffer());
    glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, to.x, to.y, to.x + area.width,
                      to.y + area.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlDevice::Present(GpuTexture& target)
{
    const Vector2Int from = static_cast<GlTexture&>(target).Size();
    const Vector2Int to = _window.PixelSize();
    BindAsTarget(target);
    Apply({});
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, to.x, to.y, GL_COLOR_BUFFER_BIT, from == to ? GL_NEAREST : GL_LINEAR);
    _window.Swap(Global<Screen>().vSyncCount);
}

void GlDevice::Apply(const RenderState& state)
{
    const auto differs = [&](auto member) { return !_state || (*_state).*member != state.*member; };
    if (differs(&RenderState::blend)) {
        ApplyBlend(state.blend);
    }
    if (differs(&RenderState::cull)) {
        ApplyCull(state.cull);
    }
    if (differs(&RenderState::depthTest) || differs(&RenderState::writesDepth)) {
        ApplyDepth(state);
    }
    if (differs(&RenderState::depthOffset)) {
        ApplyDepthOffset(state.depthOffset);
    }
    if (differs(&RenderState::writesColor)) {
        glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);
    }
    if (differs(&RenderState::stencil)) {
        ApplyStencil(state.stencil);
    }
    if (differs(&RenderState::scissor)) {
        ApplyScissor(state.scissor);
    }
    _state = state;
}

} // namespace Engine
