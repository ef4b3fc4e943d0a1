#pragma once

#include "engine/render/device/RenderState.h"
#include "engine/render/materials/PropertyBlock.h"
#include "engine/render/materials/RenderQueue.h"

namespace Engine {

/// One run of a shader's program.
struct ShaderPass
{
    /// The code sees it as the macro PASS_<name>. Empty for the only pass of a shader that names none.
    std::string name;
    RenderState state;
    /// Where these are given, a material's numbers choose the state.
    std::optional<PropertyId> sourceBlendProperty;
    std::optional<PropertyId> destinationBlendProperty;
    std::optional<PropertyId> cullProperty;
};

/// A shader's text, taken apart into plain GLSL and what its pragmas and its uniforms' initial values say.
/// docs/rendering.md describes the language.
struct ShaderSource
{
    static constexpr size_t MAX_KEYWORDS = 32;

    /// Throws a FormatError that quotes the faulty line.
    static ShaderSource Parse(std::string_view text);

    /// The GLSL with the macros of one pass, and of the keywords whose bits are set.
    std::string VariantText(int pass, uint32_t keywordBits) const;

    /// Has as many lines as the text had.
    std::string glsl;
    std::vector<ShaderPass> passes;
    std::vector<std::string> keywords;
    /// Every uniform that is declared, with its initial value or zero.
    PropertyBlock defaults;
    int renderQueue = RenderQueue::GEOMETRY;
};

} // namespace Engine
