#include "game/ui/weapons/WeaponCameraView.h"

#include "engine/render/textures/RenderTexture.h"
#include "framework/core/GameAccessor.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/flow/states/SoldierStates.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/presentation/rendering/RenderTextureService.h"

namespace Halberd {

void WeaponCameraView::OnCustomTesselReady()
{
    BaseCameraView::OnCustomTesselReady();
    _renderTextureService = GetTesselService<RenderTextureService>();
    if (const Ref<RenderTexture> texture = _renderTextureService->GetRenderTexture(WEAPON_RENDER_TEXTURE)) {
        ApplyTexture(texture);
    }
    // Listened to even when the texture is already there: the screen makes a new one whenever its place changes size,
    // and a camera left drawing into the old one would draw into a texture that nothing shows.
    if (!_renderTextureService->renderTextureAvailable.HasCallback({this, &Self::OnRenderTextureAvailable})) {
        _renderTextureService->renderTextureAvailable.Bind({this, &Self::OnRenderTextureAvailable});
    }
    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
    CheckState(StateMachine().CurrentState().Get());
}

void WeaponCameraView::OnCustomDestroy()
{
    BaseCameraView::OnCustomDestroy();
    if (_renderTextureService) {
        _renderTextureService->renderTextureAvailable.UnbindAll(this);
    }
    StateMachine().onStateChanged.RemoveAll(this);
}

void WeaponCameraView::OnRenderTextureAvailable(const std::string& name, RenderTexture& texture)
{
    if (name == WEAPON_RENDER_TEXTURE) {
        ApplyTexture(&texture);
    }
}

void WeaponCameraView::ApplyTexture(const Ref<RenderTexture>& texture)
{
    if (Camera* camera = GetCamera()) {
        camera->targetTexture = texture;
    }
}

void WeaponCameraView::CheckState(StateController* state)
{
    if (state && state->Is<WeaponChangeState>()) {
        GameAccessor::Dispatch(ActivateCameraCommand{.cameraKind = Kind()});
    }
}

} // namespace Halberd
