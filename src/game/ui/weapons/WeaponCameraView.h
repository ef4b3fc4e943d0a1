#pragma once

#include "game/ui/cameras/BaseCameraView.h"

namespace Engine {
class RenderTexture;
}

namespace Halberd {

class RenderTextureService;

/// The camera of the weapon change screen's 3D weapon. It draws into the shared weapon texture, which the 2D screen
/// shows, and is made the active camera when the screen is entered.
class WeaponCameraView final : public BaseCameraView
{
    DECLARE_TYPE(WeaponCameraView, BaseCameraView);

public:
    static constexpr char WEAPON_RENDER_TEXTURE[] = "WEAPON_RENDER_TEXTURE";

    static void Describe(TypeBuilder<WeaponCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::WEAPON_UI; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnRenderTextureAvailable(const std::string& name, RenderTexture& texture);
    void ApplyTexture(const Ref<RenderTexture>& texture);
    void CheckState(StateController* state);
    void OnApplicationStateChanged(StateController*, StateController& to) { CheckState(&to); }

    Handle<RenderTextureService> _renderTextureService;
};

} // namespace Halberd
