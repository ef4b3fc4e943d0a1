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

/// The camera that draws the weapon change screen's canvas, under the camera that circles the weapon over its stage.
/// It is of the weapon kind, so that it is switched on with the weapon camera; listed after that camera, it is the
/// one the kind's activation leaves active, which the screen's canvas follows.
class WeaponScreenCameraView final : public BaseCameraView
{
    DECLARE_TYPE(WeaponScreenCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<WeaponScreenCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::WEAPON_UI; }
};

} // namespace Halberd
