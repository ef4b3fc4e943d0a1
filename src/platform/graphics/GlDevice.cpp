/*
 * Carries out the renderer's drawing calls with OpenGL. Each call that needs the driver first goes
 * through TryOpen or Open, which wait for a window that may still be opening on another thread and
 * take its context on the calling one. The calls then bind their target and bring the driver's
 * state up to date through Apply, which compares the wanted state with the one last sent and
 * passes on only what differs. Anything that changes that state without Apply must therefore
 * forget the remembered one, as PrepareToDraw does. Textures, meshes and programs share the
 * device's context record and are cast back to their OpenGL types here.
 */
#include "platform/graphics/GlDevice.h"

#include "base/Error.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "engine/render/Screen.h"
#include "platform/graphics/GlMesh.h"
#include "platform/graphics/GlProgram.h"
#include "platform/graphics/GlTexture.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <utility>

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
    // Reached only by a value that no case lists.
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

// A default BlendState stands for no blending, so only a state that differs from it turns the
// feature on.
void ApplyBlend(BlendState blend)
{
    Enable(GL_BLEND, blend != BlendState());
    // Alpha always accumulates as coverage, so that a target can be laid over something else afterwards.
    glBlendFuncSeparate(ToGl(blend.source), ToGl(blend.destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The face passed for OFF has no effect, since culling is disabled then. Which side counts as the
// front is settled by the winding set in Begin.
void ApplyCull(CullMode cull)
{
    Enable(GL_CULL_FACE, cull != CullMode::OFF);
    glCullFace(cull == CullMode::FRONT ? GL_FRONT : GL_BACK);
}

void ApplyDepth(const RenderState& state)
{
    // OpenGL writes no depth while the test is disabled, so a state that writes depth needs the
    // test even when it passes everything: ALWAYS with writesDepth enables it with GL_ALWAYS, and
    // ALWAYS without it disables it.
    Enable(GL_DEPTH_TEST, state.depthTest != Comparison::ALWAYS || state.writesDepth);
    glDepthFunc(ToGl(state.depthTest));
    glDepthMask(state.writesDepth);
}

void ApplyDepthOffset(float offset)
{
    Enable(GL_POLYGON_OFFSET_FILL, offset != 0.0f);
    // The one number serves both as the factor for the polygon's slope and as the count of
    // constant depth units.
    glPolygonOffset(offset, offset);
}

void ApplyStencil(StencilState stencil)
{
    Enable(GL_STENCIL_TEST, stencil != StencilState());
    // The mask lets all eight bits of the stencil take part in the comparison.
    glStencilFunc(ToGl(stencil.comparison), stencil.reference, 0xFF);
    // The first two arguments keep the stored value where the stencil or the depth test fails, so
    // the operation happens only where a pixel passes both.
    glStencilOp(GL_KEEP, GL_KEEP, ToGl(stencil.operation));
}

void ApplyScissor(const std::optional<PixelRect>& scissor)
{
    Enable(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor) {
        // OpenGL refuses a negative size and would keep the previous rectangle. Clamped, a width
        // of -5 becomes 0, and nothing is drawn.
        glScissor(scissor->x, scissor->y, std::max(scissor->width, 0), std::max(scissor->height, 0));
    }
}

// The cast is unchecked: the target must be a GlTexture, as those that this device creates are.
void BindAsTarget(GpuTexture& target)
{
    static_cast<GlTexture&>(target).BindAsTarget();
}

/// Calls each function that the device uses once, with values that OpenGL refuses without doing anything wherever it
/// has such, and clears the errors that they raise.
void CallEachFunction()
{
    constexpr GLenum NO_ENUM = 0xFFFF;
    constexpr GLuint NO_INDEX = 0xFFFFFFFF;
    GLint value = 0;

    glActiveTexture(NO_ENUM);
    glAttachShader(0, 0);
    glBindAttribLocation(0, 0, "");
    glBindBuffer(NO_ENUM, 0);
    glBindFramebuffer(NO_ENUM, 0);
    glBindRenderbuffer(NO_ENUM, 0);
    glBindTexture(NO_ENUM, 0);
    // A name that was never generated is refused, so the bound vertex array stays as it was. The
    // same goes for glUseProgram below, which keeps the current program in step with the context's
    // record of it.
    glBindVertexArray(NO_INDEX);
    glBlendFuncSeparate(NO_ENUM, NO_ENUM, NO_ENUM, NO_ENUM);
    glBlitFramebuffer(0, 0, 0, 0, 0, 0, 0, 0, NO_INDEX, NO_ENUM);
    glBufferData(NO_ENUM, 0, nullptr, NO_ENUM);
    glClear(NO_INDEX);
    glCompileShader(0);
    glCullFace(NO_ENUM);
    glDeleteBuffers(0, nullptr);
    glDeleteFramebuffers(0, nullptr);
    glDeleteProgram(0);
    glDeleteRenderbuffers(0, nullptr);
    glDeleteShader(0);
    glDeleteTextures(0, nullptr);
    glDeleteVertexArrays(0, nullptr);
    glDepthFunc(NO_ENUM);
    glDisable(NO_ENUM);
    glDrawElements(NO_ENUM, 0, NO_ENUM, nullptr);
    glEnable(NO_ENUM);
    glEnableVertexAttribArray(NO_INDEX);
    glFramebufferRenderbuffer(NO_ENUM, NO_ENUM, NO_ENUM, 0);
    glFramebufferTexture2D(NO_ENUM, NO_ENUM, NO_ENUM, 0, 0);
    glGenBuffers(0, nullptr);
    glGenFramebuffers(0, nullptr);
    glGenRenderbuffers(0, nullptr);
    glGenTextures(0, nullptr);
    glGenVertexArrays(0, nullptr);
    glGetActiveUniform(0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    glGetProgramInfoLog(0, 0, nullptr, nullptr);
    glGetProgramiv(0, NO_ENUM, &value);
    glGetShaderInfoLog(0, 0, nullptr, nullptr);
    glGetShaderiv(0, NO_ENUM, &value);
    glGetString(NO_ENUM);
    glGetUniformLocation(0, "");
    glLinkProgram(0);
    glPixelStorei(NO_ENUM, 0);
    glReadPixels(0, 0, -1, -1, NO_ENUM, NO_ENUM, nullptr);
    glRenderbufferStorage(NO_ENUM, NO_ENUM, 0, 0);
    glScissor(0, 0, -1, -1);
    glShaderSource(0, 0, nullptr, nullptr);
    glStencilFunc(NO_ENUM, 0, 0);
    glStencilOp(NO_ENUM, NO_ENUM, NO_ENUM);
    glTexParameteri(NO_ENUM, NO_ENUM, 0);
    glTexStorage2D(NO_ENUM, 0, NO_ENUM, 0, 0);
    glTexSubImage2D(NO_ENUM, 0, 0, 0, 0, 0, NO_ENUM, NO_ENUM, nullptr);
    glUniform1fv(-1, 0, nullptr);
    glUniform1i(-1, 0);
    glUniform2fv(-1, 0, nullptr);
    glUniform3fv(-1, 0, nullptr);
    glUniform4fv(-1, 0, nullptr);
    glUniformMatrix4fv(-1, 0, GL_FALSE, nullptr);
    glUseProgram(NO_INDEX);
    glVertexAttribPointer(NO_INDEX, 0, NO_ENUM, GL_FALSE, 0, nullptr);
    glViewport(0, 0, -1, -1);
    // An unknown stage yields shader 0, and deleting 0 does nothing.
    glDeleteShader(glCreateShader(NO_ENUM));
    // Creating a program takes no argument that could be refused, so a real one is made and
    // deleted at once.
    glDeleteProgram(glCreateProgram());

    // These have no values to refuse. The clear colour is set before each clear that uses it; the masks and the offset
    // are the render state's, which the next draw sets again.
    GLfloat clearColor[4] = {};
    // Reading the colour and setting it again leaves it unchanged.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glPolygonOffset(0, 0);

    // The driver may hold several error flags, and each call returns and clears one, so a single
    // call could leave some behind for a later check to find.
    while (glGetError() != GL_NO_ERROR) {
    }
}

/// Takes the window's context on a thread of its own, which SDL did not make, looks the functions up there, and gives
/// the window back with its context released.
SdlWindow CallEachFunctionOnThisThread(std::future<SdlWindow> pendingWindow)
{
    // Declared first and so destroyed last, after the context has been released.
    const SdlThread thread;
    // Blocks until the window is open. If opening it failed, the exception is thrown again here
    // and passes through this task's own future to TryOpen.
    SdlWindow window = pendingWindow.get();
    window.TakeContext();
    CallEachFunction();
    // A context can be current on only one thread at a time, so it must be let go before Begin
    // takes it on the device's thread.
    window.ReleaseContext();
    return window;
}

} // namespace

GlDevice::GlDevice(SdlWindow::Kind kind, const std::string& title, Vector2Int size)
    : GlDevice(SdlWindow(kind, title, size))
{
}

GlDevice::GlDevice(SdlWindow window)
{
    Begin(std::move(window));
}

GlDevice::GlDevice(std::future<SdlWindow> window) : _pendingWindow(std::move(window)) {}

void GlDevice::Begin(SdlWindow window) const
{
    _window.emplace(std::move(window));
    _window->TakeContext();
    // OpenGL takes counter-clockwise triangles as front-facing unless told otherwise. Neither this
    // nor dithering is part of RenderState, so Apply never touches them and setting them once is
    // enough.
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

// Taking the result leaves the future invalid, whether it gives a window or throws. So the wait,
// and the warning, happen once at most, and later calls answer from _window alone.
bool GlDevice::TryOpen() const
{
    if (_pendingWindow.valid()) {
        try {
            Begin(_pendingWindow.get());
        } catch (const InvalidOperationError& error) {
            // Kept so that each later Open can throw with the same reason.
            _failure = error.what();
            Console::Warning(_failure);
        }
    }
    return _window.has_value();
}

void GlDevice::Open() const
{
    if (!TryOpen()) {
        throw InvalidOperationError(_failure);
    }
}

std::unique_ptr<GlDevice> GlDevice::CreateOffscreen()
{
    return std::make_unique<GlDevice>(OpenOffscreenWindow());
}

SdlWindow GlDevice::OpenOffscreenWindow()
{
    // Drawing goes to targets with frame buffers and sizes of their own, so the window's size does
    // not limit it.
    return SdlWindow(SdlWindow::Kind::OFFSCREEN, "", Vector2Int(1, 1));
}

std::string GlDevice::Name() const
{
    if (!TryOpen()) {
        return NO_NAME;
    }
    // The driver can answer only with a context current, hence TryOpen above. The text belongs to
    // the driver and is copied into the result.
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

std::string GlDevice::Vendor() const
{
    if (!TryOpen()) {
        return NO_NAME;
    }
    return reinterpret_cast<const char*>(glGetString(GL_VENDOR));
}

bool GlDevice::CanDraw() const
{
    return TryOpen();
}

/// The dispatch library looks each function up as it is first called, and every look-up takes the program loader's
/// lock, which a library that another thread opens holds for as long as it opens.
void GlDevice::PrepareToDraw()
{
    // The exchange returns the old value, so this is true for the first call alone.
    const bool isFirstCall = !std::exchange(_isPreparedToDraw, true);
    // Nothing else calls the window's context before the device's first use: the look-ups are made on a thread of
    // their own while the frames before the first drawing go on, and that use waits for them as for the window.
    if (isFirstCall && _pendingWindow.valid()) {
        // The old future is moved into the task before the new one takes its place, so TryOpen
        // waits for the look-ups without knowing of them. A future from std::async also waits when
        // it is destroyed, so a device that is never used still lets the task finish.
        _pendingWindow = std::async(std::launch::async, &CallEachFunctionOnThisThread, std::move(_pendingWindow));
        return;
    }
    // TryOpen comes first, so a second call opens a window that is still pending although it looks
    // nothing up again.
    if (!TryOpen() || !isFirstCall) {
        return;
    }
    CallEachFunction();
    // The calls above changed the masks and the offset without Apply, which would otherwise skip
    // them as already sent. The other thread's route needs no reset, since nothing has been
    // applied before the window is opened.
    _state.reset();
}

std::unique_ptr<GpuTexture> GlDevice::CreateTexture(Vector2Int size, Sampling sampling)
{
    Open();
    return std::make_unique<GlTexture>(_context, size, sampling);
}

std::unique_ptr<GpuTexture> GlDevice::CreateBlankTexture(Vector2Int size, Sampling sampling)
{
    Open();
    auto texture = std::make_unique<GlTexture>(_context, size, sampling);
    // A clear keeps to the scissor and to the colour mask.
    Apply({});
    // This leaves the frame buffer that it used deleted and unbound; each operation that draws,
    // reads or copies binds its own.
    texture->ClearEachLevel();
    return texture;
}

std::unique_ptr<GpuTexture> GlDevice::CreateTarget(Vector2Int size, TargetFormat format)
{
    Open();
    return std::make_unique<GlTexture>(_context, size, format);
}

std::unique_ptr<GpuMesh> GlDevice::CreateMesh()
{
    Open();
    return std::make_unique<GlMesh>(_context);
}

std::unique_ptr<GpuProgram> GlDevice::CreateProgram(const std::string& source)
{
    Open();
    return std::make_unique<GlProgram>(_context, source);
}

void GlDevice::Clear(GpuTexture& target, std::optional<Color> color)
{
    Open();
    BindAsTarget(target);
    // The depth mask limits a clear as well, so the state of the last draw must not linger here.
    Apply({});
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    // Without a colour only depth and stencil are cleared. Bits for buffers that the target lacks
    // have no effect.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

// The program and the mesh must come from this backend, as the casts are unchecked. Uniform values
// and textures are to be set beforehand; this only makes the program current.
void GlDevice::Draw(GpuTexture& target, GpuProgram& program, GpuMesh& mesh, Topology topology, IndexRange indices,
                    const RenderState& state)
{
    Open();
    BindAsTarget(target);
    Apply(state);
    static_cast<GlProgram&>(program).Use();
    static_cast<GlMesh&>(mesh).Draw(topology, indices);
}

Bitmap GlDevice::Read(GpuTexture& target, PixelRect area)
{
    Open();
    Bitmap bitmap(area.Size());
    BindAsTarget(target);
    // Rows arrive from the bottom up. At four bytes a pixel each row is a multiple of OpenGL's
    // default alignment of four, so no padding comes between them. Reading ignores the scissor and
    // the masks, so no state is applied.
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

void GlDevice::Copy(GpuTexture& source, PixelRect area, GpuTexture& destination, Vector2Int to)
{
    Open();
    // A scissor would cut the copy short.
    Apply({});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GlTexture&>(source).FrameBuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GlTexture&>(destination).FrameBuffer());
    // Corners are given rather than sizes: an area of 32 by 16 at (10, 20) copied to (5, 6) goes
    // from (10, 20)-(42, 36) to (5, 6)-(37, 22). Both sides have the same size, so pixels are
    // copied unscaled.
    glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, to.x, to.y, to.x + area.width,
                      to.y + area.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlDevice::Present(GpuTexture& target)
{
    Open();
    const Vector2Int from = static_cast<GlTexture&>(target).Size();
    const Vector2Int to = _window->PixelSize();
    BindAsTarget(target);
    Apply({});
    // BindAsTarget bound the target for both reading and drawing. Only the drawing side is now
    // turned to the window, frame buffer 0, so this must come after it.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The image is stretched to the window's present size, and smoothed only when the sizes
    // differ.
    glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, to.x, to.y, GL_COLOR_BUFFER_BIT, from == to ? GL_NEAREST : GL_LINEAR);
    _window->Swap(Global<Screen>().vSyncCount);
}

void GlDevice::Apply(const RenderState& state)
{
    // Takes a pointer to a member and compares that member in both states. With nothing remembered
    // every member differs, so the whole state is sent.
    const auto differs = [&](auto member) { return !_state || (*_state).*member != state.*member; };
    if (differs(&RenderState::blend)) {
        ApplyBlend(state.blend);
    }
    if (differs(&RenderState::cull)) {
        ApplyCull(state.cull);
    }
    // Checked together because whether the test is enabled depends on both.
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
