/*
 * Draws or copies one texture into another on the graphics device. Both `Blit` overloads end in a
 * full-screen quad drawn through `Painter`, while `CopyArea` has the device copy pixels without a
 * material.
 */
#include "engine/render/Blit.h"

#include "base/object/Global.h"
#include "engine/render/pipeline/EngineMaterials.h"
#include "engine/render/pipeline/Painter.h"
#include "engine/render/textures/RenderTexture.h"

namespace Engine {

void Blit(Texture& source, RenderTexture& destination, Material& material, int pass)
{
    GraphicsDevice* device = FindDrawingDevice();
    if (device && material.shader) {
        // The quad ignores depth, so whatever depth the destination holds cannot hide it.
        const DrawCall call{
            .mesh = &Painter::FullScreenQuad(), .material = &material, .mainTexture = &source, .ignoresDepth = true};
        Painter(*device, destination).DrawPass(call, pass);
    }
}

void Blit(Texture& source, RenderTexture& destination)
{
    // The device is checked first, so that without one the copy material is not even asked for.
    if (FindDrawingDevice()) {
        Blit(source, destination, *Global<EngineMaterials>().copy);
    }
}

void CopyArea(RenderTexture& source, PixelRect area, RenderTexture& destination, Vector2Int to)
{
    if (GraphicsDevice* device = FindDrawingDevice()) {
        device->Copy(source.OnDevice(*device), area, destination.OnDevice(*device), to);
    }
}

} // namespace Engine
