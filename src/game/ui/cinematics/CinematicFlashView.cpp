#include "game/ui/cinematics/CinematicFlashView.h"

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/cinematics/BattleCinematicModel.h"

namespace Halberd {

using State = CinematicFlashStateEnum;

namespace {

constexpr Color FLASH_OFF{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace

void CinematicFlashView::Describe(TypeBuilder<CinematicFlashView>& type)
{
    type.Field("_root", &Self::_root);
    type.Field("_flashImage", &Self::_flashImage);
    type.Field("_flashColor", &Self::_flashColor);
}

CinematicFlashView::CinematicFlashView()
{
    orderCutsceneFlashConfig = {
        .flashDelayDuration = 0,
        .flashStayDuration = 0.1f,
        .flashOutDuration = 0.3f,
        .flashOutCurve = Curve::EaseInOut(0, 0, 0.3f, 1),
    };
}

void CinematicFlashView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _battleCinematicModel = GetTesselModel<BattleCinematicModel>(this);
    _battleCinematicService = GetService<BattleCinematicService>();
    if (_battleCinematicModel) {
        _battleCinematicModel->cinematicFlashConfigAdded.SetBound({this, &Self::OnCinematicFlashConfigAdded}, true);
    }
    if (_battleCinematicService) {
        _battleCinematicService->orderCinematicCameraStopped.SetBound({this, &Self::OnOrderCinematicCameraStopped},
                                                                      true);
        _battleCinematicService->cinematicSkipped.SetBound({this, &Self::OnCinematicSkipped}, true);
    }
}

void CinematicFlashView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_battleCinematicModel) {
        _battleCinematicModel->cinematicFlashConfigAdded.Unbind({this, &Self::OnCinematicFlashConfigAdded});
    }
    if (_battleCinematicService) {
        _battleCinematicService->orderCinematicCameraStopped.Unbind({this, &Self::OnOrderCinematicCameraStopped});
        _battleCinematicService->cinematicSkipped.Unbind({this, &Self::OnCinematicSkipped});
    }
}

void CinematicFlashView::TryStartFlash()
{
    if (_root) {
        _root->SetActive(true);
    }
    if (_currentCinematicFlashState != State::NONE || !_hasFlashConfig) {
        return;
    }
    const bool isDelayed = _currentCinematicFlashConfig.flashDelayDuration != 0;
    _currentCinematicFlashState = isDelayed ? State::DELAYING : State::FLASHING_STAY;
}

void CinematicFlashView::OnCinematicFlashConfigAdded()
{
    _currentCinematicFlashConfig = _battleCinematicModel->FlashConfig();
    _hasFlashConfig = true;
    TryStartFlash();
}

void CinematicFlashView::OnOrderCinematicCameraStopped(Engine::Transform&, bool wasSkipped)
{
    if (wasSkipped) {
        return;
    }
    _currentCinematicFlashConfig = orderCutsceneFlashConfig;
    _hasFlashConfig = true;
    TryStartFlash();
}

void CinematicFlashView::OnCinematicSkipped()
{
    _currentCinematicFlashState = State::NONE;
}

void CinematicFlashView::OnLateUpdate()
{
    if (_currentCinematicFlashState != _previousCinematicFlashState) {
        _flashingTimer = 0;
        _previousCinematicFlashState = _currentCinematicFlashState;
    }
    if (_currentCinematicFlashState != State::NONE) {
        _flashingTimer += Time::Delta();
    }
    switch (_currentCinematicFlashState) {
    case State::NONE:
        NoneStateUpdate();
        break;
    case State::DELAYING:
        DelayingStateUpdate();
        break;
    case State::FLASHING_STAY:
        FlashingStayStateUpdate();
        break;
    case State::FLASHING_OUT:
        FlashingOutStateUpdate();
        break;
    }
}

void CinematicFlashView::NoneStateUpdate()
{
    if (_root && _root->IsActiveInHierarchy()) {
        SetColor(FLASH_OFF);
        _root->SetActive(false);
    }
}

void CinematicFlashView::DelayingStateUpdate()
{
    if (_flashingTimer > _currentCinematicFlashConfig.flashDelayDuration) {
        _currentCinematicFlashState = State::FLASHING_STAY;
    }
}

void CinematicFlashView::FlashingStayStateUpdate()
{
    if (_flashImage && _flashImage->GetColor() != _flashColor) {
        SetColor(_flashColor);
    }
    const float stay = _currentCinematicFlashConfig.flashStayDuration;
    if (_flashingTimer > stay || stay == 0) {
        _currentCinematicFlashState = State::FLASHING_OUT;
    }
}

void CinematicFlashView::FlashingOutStateUpdate()
{
    const float duration = _currentCinematicFlashConfig.flashOutDuration;
    // A fade-out of 0 ends in the frame it begins; the division is never used then.
    const float progress = duration > 0 ? _flashingTimer / duration : 1.0f;
    SetColor(Math::Lerp(_flashColor, FLASH_OFF, _currentCinematicFlashConfig.flashOutCurve.Evaluate(progress)));
    if (_flashingTimer > duration || duration == 0) {
        SetColor(FLASH_OFF);
        _currentCinematicFlashState = State::NONE;
        if (_root) {
            _root->SetActive(false);
        }
    }
}

void CinematicFlashView::SetColor(Color color)
{
    if (_flashImage) {
        _flashImage->SetColor(color);
    }
}

} // namespace Halberd
