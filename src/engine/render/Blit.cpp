#include "engine/render/Blit.h"

#include "base/object/Global.h"
#include "engine/render/pipeline/EngineMaterials.h"
#include "engine/render/pipeline/Painter.h"

namespace Engine {

void Blit(Texture& source, RenderTexture& destination, Material& material, int pass)
{
    GraphicsDevice* device = FindGlobal<GraphicsDevice>();
    if (device && material.shader) {
        const DrawCall call{
            .mesh = &Painter::FullScreenQuad(), .material = &material, .mainTexture = &source, .ignoresDepth = true};
        Painter(*device, destination).DrawPass(call, pass);
    }
}

void Blit(Texture& source, RenderTexture& destination)
{
    if (FindGlobal<GraphicsDevice>()) {
        Blit(source, destination, *Global<EngineMaterials>().copy);
    }
}

} // namespace Engine
