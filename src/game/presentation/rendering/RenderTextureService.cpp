/*
 * Stores render textures by name and announces each registration, so a view can either ask for a
 * texture or wait for the signal.
 */
#include "game/presentation/rendering/RenderTextureService.h"

namespace Halberd {

void RenderTextureService::Start()
{
    VantorComplientService::Start();
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
}

void RenderTextureService::RegisterRenderTexture(const std::string& name, const Ref<RenderTexture>& renderTexture)
{
    _renderTextureByName.Set(name, renderTexture);
    // Raised after the map is set, so that a listener that calls GetRenderTexture already finds
    // the texture.
    renderTextureAvailable.Execute(name, *renderTexture);
}

Ref<RenderTexture> RenderTextureService::GetRenderTexture(const std::string& name) const
{
    return _renderTextureByName.GetOr(name, nullptr);
}

} // namespace Halberd
