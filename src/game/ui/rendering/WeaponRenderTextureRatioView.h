#pragma once

#include "base/Namespaces.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/tessel/AbstractView.h"

namespace Halberd {

class RenderTextureService;

/// Makes the texture into which the weapon preview is drawn, as large as its place on the screen, and shows it.
class WeaponRenderTextureRatioView final : public Tessel::AbstractView
{
    DECLARE_TYPE(WeaponRenderTextureRatioView, AbstractView);

public:
    static constexpr char WEAPON_RENDER_TEXTURE[] = "WEAPON_RENDER_TEXTURE";

    static void Describe(TypeBuilder<WeaponRenderTextureRatioView>& type);

    /// Makes a new texture, which replaces the registered one.
    void InitializationComplete();

private:
    void Initialize() override;
    void OnDestroy() override;
    void CreateTexture();

    Handle<RenderTextureService> _renderTextureService;
    Ref<RenderTexture> _renderTexture;
};

} // namespace Halberd
