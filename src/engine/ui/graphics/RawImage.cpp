/*
 * Fills the object's rectangle with the chosen part of a texture in the graphic's colour, and
 * falls back to the base class's texture when none is set.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/render/textures/Texture.h"

namespace Engine {

void RawImage::Describe(TypeBuilder<RawImage>& type)
{
    type.Field("texture", &RawImage::texture);
    type.Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

Texture& RawImage::MainTexture()
{
    return texture ? *texture : Graphic::MainTexture();
}

void RawImage::FillMesh(VertexBuilder& mesh)
{
    mesh.AddRect(GetRectTransform().LocalRect(), _uvRect, GetColor());
}

} // namespace Engine
