/*
 * Lets a renderer set a shader program's uniforms by their index in Uniforms(), which also finds
 * the slot that holds each one's driver details.
 */
#pragma once

#include "engine/render/device/GraphicsDevice.h"
#include "platform/graphics/GlContext.h"

namespace Engine {

/// A linked program that remembers its uniforms' values, and sends only those that change.
class GlProgram final : public GpuProgram
{
public:
    GlProgram(GlContext& context, const std::string& source);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() override;

    const std::vector<Uniform>& Uniforms() const override { return _uniforms; }
    void SetValues(size_t uniform, std::span<const Vector4> values) override;
    void SetTexture(size_t uniform, GpuTexture& texture) override;

    // SetValues does this itself, so a caller needs it only before drawing.
    void Use();

private:
    struct Slot
    {
        int location = 0;
        unsigned type = 0;
        // Meaningful for samplers alone.
        int textureUnit = 0;
        // What was last sent.
        std::vector<Vector4> values;
    };

    void ListUniforms();

    Handle<GlContext> _context;
    unsigned _program = 0;
    std::vector<Uniform> _uniforms;
    std::vector<Slot> _slots;
};

} // namespace Engine
