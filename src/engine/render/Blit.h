#pragma once

#include "base/Namespaces.h"

namespace Engine {

class Material;
class RenderTexture;
class Texture;

// With no graphics device these do nothing.

/// Covers `destination` with one pass of `material`, which sees `source` as "_MainTex".
void Blit(Texture& source, RenderTexture& destination, Material& material, int pass = 0);

/// Stretches a plain copy of `source` over `destination`.
void Blit(Texture& source, RenderTexture& destination);

} // namespace Engine
