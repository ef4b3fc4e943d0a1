#pragma once

#include "engine/render/materials/Material.h"

namespace Engine {

/// The materials of the graphics that have none of their own, as Global<CanvasMaterials>().
struct CanvasMaterials
{
    CanvasMaterials();

    Ref<Material> plain;
    /// The plain material for the glyph atlas's texts, which samples each glyph from its own picture's pixels.
    Ref<Material> glyphs;
    /// Leaves out the texture's transparent pixels, so that they do not reach the stencil buffer.
    Ref<Material> maskShape;
};

} // namespace Engine
