#pragma once

#include "engine/render/materials/PropertyBlock.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/Scratch.h"

namespace Engine {

class RenderTexture;

/// Carries out draw calls into one target, as seen from one place.
class Painter
{
    // Borrowed before the fields that refer to them are bound.
    Scratch<PropertyBlock> _values;
    Scratch<KeywordSet> _keywords;

public:
    Painter(GraphicsDevice& device, RenderTexture& target, const Matrix4& worldToClip = Matrix4());

    /// The square from (-1, -1) to (1, 1), with texture coordinates.
    static Mesh& FullScreenQuad();

    /// Resets depth and stencil, and the colour too when one is given.
    void Clear(std::optional<Color> color = std::nullopt);
    /// Runs every pass of the call's shader. A call that cannot be drawn is logged and skipped.
    void Draw(const DrawCall& call);
    void DrawPass(const DrawCall& call, int pass);

    /// What the engine tells shaders of the view. It may change between calls.
    PropertyBlock& values = *_values;
    KeywordSet& keywords = *_keywords;

private:
    void SetUniforms(const DrawCall& call, const Shader::Variant& variant);
    void SetCallValues(const DrawCall& call);
    std::span<const Vector4> FindValues(const DrawCall& call, PropertyId id) const;
    Texture& FindTexture(const DrawCall& call, PropertyId id) const;
    RenderState StateOf(const DrawCall& call, const ShaderPass& pass) const;

    GraphicsDevice& _device;
    RenderTexture& _target;
};

} // namespace Engine
