/*
 * Adds the renderer's types to a type registry and its asset readers to the table of formats. Both
 * functions just fill what they are given; nothing is loaded or drawn.
 */
#include "engine/render/RenderTypes.h"

#include "base/types/TypeRegistry.h"
#include "engine/assets/AssetFormats.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/render/post/PostProcessLayer.h"
#include "engine/render/post/PostProcessVolume.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/RenderSettings.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/render/textures/SpriteSheet.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& types)
{
    types.Add<Camera, Light, SceneLighting, Material, RenderTexture>();
    types.Add<MeshFilter, MeshRenderer, SkinnedMeshRenderer>();
    types.Add<PostProcessLayer, PostProcessVolume, PostProcessProfile>();
    types.Add<Bloom, ChromaticAberration, ColorGrading, Vignette>();
}

void RegisterRenderFormats(AssetFormats& formats)
{
    // Each name is paired with the function that reads that format. The readers are handed over
    // here, not called.
    formats.Add("mesh", &Mesh::Read);
    formats.Add("shader", &Shader::Read);
    formats.Add("sprite", &SpriteSheet::Read);
}

} // namespace Engine
