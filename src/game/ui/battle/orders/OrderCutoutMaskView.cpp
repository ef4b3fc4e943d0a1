/*
 * Fades a mask image in while a target is being picked and out once the choice is over. The battle
 * state binds the view to the player's orders at arena setup and releases them when the battle is
 * left. The order and ability handlers merely start a fade, and the frame update then moves the
 * image's colour along the matching curve. Both directions share one clock and a pair of flags of
 * which at most one is set.
 */
#include "game/ui/battle/orders/OrderCutoutMaskView.h"

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/orders/Order.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

namespace {

// Stands for no open target selection, so an order's id must not have this value.
constexpr uint32_t NO_ORDER = std::numeric_limits<uint32_t>::max();

} // namespace

void OrderCutoutMaskView::Describe(TypeBuilder<OrderCutoutMaskView>& type)
{
    type.Field("_fadeInCurve", &Self::_fadeInCurve).Required();
    type.Field("_fadeOutCurve", &Self::_fadeOutCurve).Required();
}

void OrderCutoutMaskView::OnCustomViewInitialized()
{
    VantorComplientView::OnCustomViewInitialized();
    _ordersModel = GetTesselModel<OrdersModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);
    _fadeInMaxTime = _fadeInCurve.EndTime();
    _fadeOutMaxTime = _fadeOutCurve.EndTime();
    _image = Owner().GetComponent<Image>();
    if (_image) {
        _image->SetEnabled(false);
        // The colour set in the scene, alpha included, is the full strength that both fades work
        // with.
        _targetColor = _image->GetColor();
    }
    _battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
    // Calling the handler directly binds the player's orders at once, without waiting for a change
    // to ARENA_SETUP.
    OnBattleStateChanged(BattleStateType::ARENA_SETUP);
}

void OrderCutoutMaskView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
    if (_ordersModel) {
        _playerOrders.Unbind();
    }
}

void OrderCutoutMaskView::OnBattleStateChanged(BattleStateType state)
{
    if (state == BattleStateType::ARENA_SETUP) {
        // Without the player's orders the mask follows nothing, the aimed abilities neither.
        _playerOrders.Bind(_ordersModel.Get(),
                           {
                               .orderStateChanged = {this, &Self::OnOrderStateChanged},
                               .manualAbilityCandidatesChanged = {this, &Self::OnManualAbilityCandidatesChanged},
                               .manualAbilityCompleted = {this, &Self::OnManualAbilityCompleted},
                           });
    } else if (state == BattleStateType::OUT_OF_BATTLE) {
        _playerOrders.Unbind();
    }
}

void OrderCutoutMaskView::OnOrderStateChanged(const OrderConfig& config, OrderState state)
{
    if (state == OrderState::TARGET_SELECTION) {
        _selectedOrderId = config.id;
        StartFade(true);
    } else if (state == OrderState::ACTIVE) {
        // This also runs for an order that asked for no target. A fade out does not enable the
        // image, so a hidden mask stays hidden.
        _selectedOrderId = NO_ORDER;
        StartFade(false);
    } else if (state == OrderState::READY && _selectedOrderId != NO_ORDER) {
        // With no selection open, an order that becomes READY starts no fade.
        _selectedOrderId = NO_ORDER;
        StartFade(false);
    }
}

void OrderCutoutMaskView::OnManualAbilityCandidatesChanged(Quillon::AgentSet*)
{
    StartFade(true);
}

void OrderCutoutMaskView::OnManualAbilityCompleted(bool)
{
    StartFade(false);
}

void OrderCutoutMaskView::StartFade(bool isFadingIn)
{
    // A new fade replaces the one under way and starts at the beginning of its own curve.
    _elapsedTime = 0;
    _fadeIn = isFadingIn;
    _fadeOut = !isFadingIn;
}

void OrderCutoutMaskView::OnUpdate()
{
    if (!_image || (!_fadeIn && !_fadeOut)) {
        return;
    }
    // The scaled frame time: the fade goes on while the battle's world waits for the target.
    if (_fadeIn) {
        _image->SetEnabled(true);
        _image->SetColor(Math::Lerp(Color::CLEAR, _targetColor, _fadeInCurve.Evaluate(_elapsedTime)));
        // Tested after the colour is set, so the last step is evaluated at or past the curve's
        // end. With an end of 0.25 s and frames of 0.1 s, the curve is read at 0, 0.1, 0.2 and
        // 0.3, and then the fade stops.
        if (_elapsedTime >= _fadeInMaxTime) {
            _fadeIn = false;
        } else {
            _elapsedTime += Time::Delta();
        }
        return;
    }
    _image->SetColor(Math::Lerp(_targetColor, Color::CLEAR, _fadeOutCurve.Evaluate(_elapsedTime)));
    if (_elapsedTime >= _fadeOutMaxTime) {
        _image->SetEnabled(false);
        _fadeOut = false;
    } else {
        _elapsedTime += Time::Delta();
    }
}

} // namespace Halberd
