/*
 * Loads the renderer's own materials by shader name; a load that fails is logged and leaves a
 * blank material, which the painter skips for want of a shader.
 */
#include "engine/render/pipeline/EngineMaterials.h"

#include "base/log/Console.h"

namespace Engine {

namespace {

Ref<Material> MaterialOrBlank(std::string_view shaderName)
{
    Ref<Material> material = New<Material>();
    Console::Guard("Drawing", [&] { material = Material::WithShader(shaderName); });
    return material;
}

} // namespace

EngineMaterials::EngineMaterials()
    : copy(MaterialOrBlank("Engine/Copy")),
      shadowCaster(MaterialOrBlank("Engine/ShadowCaster")),
      bloom(MaterialOrBlank("Engine/Bloom")),
      finish(MaterialOrBlank("Engine/Finish"))
{
}

} // namespace Engine
