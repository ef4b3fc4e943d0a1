#pragma once

#include "engine/render/materials/Material.h"

namespace Engine {

/// The materials that the renderer itself draws with, as Global<EngineMaterials>(). A missing shader is reported once,
/// and what needs it is then not drawn.
struct EngineMaterials
{
    EngineMaterials();

    Ref<Material> copy;
    Ref<Material> shadowCaster;
    Ref<Material> bloom;
    Ref<Material> finish;
};

} // namespace Engine
