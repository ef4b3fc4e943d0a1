/*
 * Fades a full-screen image in and out when the cinematic model asks, and holds a second view that
 * follows battle states with an empty handler. Each request starts a coroutine whose handle
 * doubles as the busy flag: set at the start, cleared by the routine's last line or by the fade
 * that replaces it. Bindings made on ready are taken back on destroy.
 */
#include "game/ui/cameras/BattleFadeView.h"

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"

namespace Halberd {

void BattleFadeView::Describe(TypeBuilder<BattleFadeView>& type)
{
    type.Field("image", &Self::_image);
}

void BattleFadeView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _battleCinematicModel = GetTesselModel<BattleCinematicModel>(this);
    if (!_battleCinematicModel) {
        return;
    }
    _battleCinematicModel->fadeInRequested.SetBound({this, &Self::FadeIn}, true);
    _battleCinematicModel->fadeOutRequested.SetBound({this, &Self::FadeOut}, true);
}

void BattleFadeView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_battleCinematicModel) {
        _battleCinematicModel->fadeInRequested.Unbind({this, &Self::FadeIn});
        _battleCinematicModel->fadeOutRequested.Unbind({this, &Self::FadeOut});
    }
}

void BattleFadeView::FadeIn(float duration)
{
    if (_fadeInRoutine || !_image) {
        return;
    }
    // A stopped routine does not reach the line that clears its handle, so that is done here; left
    // set, it would make the next fade-out return early.
    StopRoutine(_fadeOutRoutine);
    _fadeOutRoutine = nullptr;
    _fadeInRoutine = StartRoutine(DoFadeIn(duration));
}

void BattleFadeView::FadeOut(float duration)
{
    if (_fadeOutRoutine || !_image) {
        return;
    }
    StopRoutine(_fadeInRoutine);
    _fadeInRoutine = nullptr;
    _fadeOutRoutine = StartRoutine(DoFadeOut(duration));
}

Task<> BattleFadeView::DoFadeIn(float fadeInDuration)
{
    // Opacity is set before activation, so the image does not appear at its old value.
    // Interrupting a fade-out at 0.4 drops to 0, then climbs to 1.
    _image->CrossFadeAlpha(0, 0);
    _image->Owner().SetActive(true);
    _image->CrossFadeAlpha(1, fadeInDuration);
    co_await WaitSeconds(fadeInDuration);
    _fadeInRoutine = nullptr;
}

Task<> BattleFadeView::DoFadeOut(float fadeOutDuration)
{
    _image->CrossFadeAlpha(1, 0);
    _image->Owner().SetActive(true);
    _image->CrossFadeAlpha(0, fadeOutDuration);
    co_await WaitSeconds(fadeOutDuration);
    _image->Owner().SetActive(false);
    _fadeOutRoutine = nullptr;
}

void BlurBattleBackgroundView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _battleModel = GetTesselModel<BattleModel>(this);
    if (_battleModel) {
        _battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
        _isBound = true;
    }
}

void BlurBattleBackgroundView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_isBound && _battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
}

} // namespace Halberd
