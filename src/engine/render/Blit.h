#pragma once

#include "base/Namespaces.h"
#include "engine/render/textures/Bitmap.h"

namespace Engine {

class Material;
class RenderTexture;
class Texture;

// With no graphics device these do nothing.

/// Covers `destination` with one pass of `material`, which sees `source` as "_MainTex".
void Blit(Texture& source, RenderTexture& destination, Material& material, int pass = 0);

/// Stretches a plain copy of `source` over `destination`.
void Blit(Texture& source, RenderTexture& destination);

/// Copies `area` of `source`, pixel for pixel, into `destination` with the area's bottom left corner at `to`. The
/// rest of `destination` keeps its picture.
void CopyArea(RenderTexture& source, PixelRect area, RenderTexture& destination, Vector2Int to);

} // namespace Engine
