#pragma once

#include "engine/render/materials/Material.h"

namespace Engine {

/// The materials of the graphics that have none of their own, as Global<CanvasMaterials>().
struct CanvasMaterials
{
    CanvasMaterials();

    Ref<Material> plain;
    /// Leaves out the texture's transparent pixels, so that they do not reach the stencil buffer.
    Ref<Material> maskShape;
};

} // namespace Engine
