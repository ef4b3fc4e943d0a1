#pragma once

#include "engine/render/pipeline/DrawList.h"

namespace Engine {

class GraphicsDevice;
class RenderTexture;

/// Draws the list of a camera into `destination`: shadows, opaque things, the sky, transparent things, and then the
/// camera's image effects.
void DrawCameraPass(GraphicsDevice& device, DrawList& list, RenderTexture& destination);

} // namespace Engine
