#pragma once

#include "base/containers/OrderedMap.h"
#include "base/signals/Signal.h"
#include "engine/render/textures/RenderTexture.h"
#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

/// Lets the view that draws into a texture and the view that shows it meet by name, whichever comes first.
class RenderTextureService final : public VantorComplientService
{
    DECLARE_TYPE(RenderTextureService, VantorComplientService);

public:
    /// Replaces a texture of the same name.
    void RegisterRenderTexture(const std::string& name, const Ref<RenderTexture>& renderTexture);
    void UnregisterRenderTexture(const std::string& name) { _renderTextureByName.Remove(name); }

    /// Null until it has been registered.
    Ref<RenderTexture> GetRenderTexture(const std::string& name) const;

    Signal<const std::string&, RenderTexture&> renderTextureAvailable;

private:
    void Start() override;

    OrderedMap<std::string, Ref<RenderTexture>> _renderTextureByName;
};

} // namespace Halberd
