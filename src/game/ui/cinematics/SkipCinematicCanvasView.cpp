/*
 * Switches a skip hint on and off with the battle's cinematics, and a second object with the
 * player's cinematics setting. The view keeps no record of what is playing: the service's
 * triggered events show the hint and its stopped events hide it, while the session model's event
 * drives the text. The bindings are made when the view is ready and taken back when it is
 * destroyed.
 */
#include "game/ui/cinematics/SkipCinematicCanvasView.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/session/PlayerSessionModel.h"

namespace Halberd {

void SkipCinematicCanvasView::Describe(TypeBuilder<SkipCinematicCanvasView>& type)
{
    type.Field("_root", &Self::_root);
    type.Field("_cinematicsText", &Self::_cinematicsText);
}

void SkipCinematicCanvasView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _battleCinematicModel = GetTesselModel<BattleCinematicModel>(this);
    _battleCinematicService = GetService<BattleCinematicService>();
    if (_battleCinematicService) {
        BattleCinematicService& service = *_battleCinematicService;
        service.soldiersIntroCinematicTriggered.SetBound({this, &Self::OnIntroTriggered}, true);
        service.soldiersIntroCinematicStopped.SetBound({this, &Self::OnIntroStopped}, true);
        service.duelSoldierCinematicTriggered.SetBound({this, &Self::EnableRoot}, true);
        service.duelSoldierCinematicStopped.SetBound({this, &Self::DisableRoot}, true);
        service.orderCinematicTriggered.SetBound({this, &Self::OnOrderCinematicTriggered}, true);
        service.orderCinematicCameraStopped.SetBound({this, &Self::OnOrderCinematicCameraStopped}, true);
    }
    if (_playerSessionModel) {
        _playerSessionModel->cinematicEnableUpdated.SetBound({this, &Self::UpdateCinematicsText}, true);
        // The binding covers later updates, so the present value is applied once by hand.
        UpdateCinematicsText(_playerSessionModel->CinematicEnable());
    }
}

void SkipCinematicCanvasView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    // A binding added in OnCustomTesselReady needs its match here, with the same handler, or the
    // event would keep pointing at a destroyed view.
    if (_battleCinematicService) {
        BattleCinematicService& service = *_battleCinematicService;
        service.soldiersIntroCinematicTriggered.Unbind({this, &Self::OnIntroTriggered});
        service.soldiersIntroCinematicStopped.Unbind({this, &Self::OnIntroStopped});
        service.duelSoldierCinematicTriggered.Unbind({this, &Self::EnableRoot});
        service.duelSoldierCinematicStopped.Unbind({this, &Self::DisableRoot});
        service.orderCinematicTriggered.Unbind({this, &Self::OnOrderCinematicTriggered});
        service.orderCinematicCameraStopped.Unbind({this, &Self::OnOrderCinematicCameraStopped});
    }
    if (_playerSessionModel) {
        _playerSessionModel->cinematicEnableUpdated.Unbind({this, &Self::UpdateCinematicsText});
    }
}

void SkipCinematicCanvasView::EnableRoot()
{
    if (_root) {
        _root->SetActive(true);
    }
}

// A plain switch and not a count: the first stop hides the hint, however many triggers came before
// it.
void SkipCinematicCanvasView::DisableRoot()
{
    if (_root) {
        _root->SetActive(false);
    }
}

void SkipCinematicCanvasView::UpdateCinematicsText(bool enabled)
{
    if (_cinematicsText) {
        _cinematicsText->SetActive(enabled);
    }
}

void SkipCinematicCanvasView::OnOrderCinematicTriggered(const std::vector<Ref<Quillon::Agent>>&, FxType fxType,
                                                        const std::string&)
{
    // The service decides by effect type whether the order's cinematic is due, so an order without
    // one does not bring up the hint. The stop handler needs no such check, as hiding a hidden
    // hint changes nothing.
    if (_battleCinematicService && _battleCinematicService->ShouldPlayOrderCinematic(fxType)) {
        EnableRoot();
    }
}

} // namespace Halberd
