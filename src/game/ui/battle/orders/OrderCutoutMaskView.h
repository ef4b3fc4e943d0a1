#pragma once

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "game/data/battle/BattleStateType.h"
#include "game/data/orders/OrderState.h"
#include "game/net/bridge/VantorComplientView.h"
#include "game/ui/cameras/PlayerOrdersListener.h"

namespace Engine {
class Image;
}

namespace Quillon {
class AgentSet;
}

namespace Halberd {

class BattleModel;
class OrderConfig;
class OrdersModel;

/// Darkens the battle while the player has to pick a target: that of one of the player's orders, or that of an aimed
/// ability. The mask, the image on the view's own object, fades in and out along the scene's curves.
class OrderCutoutMaskView final : public VantorComplientView
{
    DECLARE_TYPE(OrderCutoutMaskView, VantorComplientView);

public:
    static void Describe(TypeBuilder<OrderCutoutMaskView>& type);

private:
    void OnCustomViewInitialized() override;
    void OnCustomDestroy() override;
    void OnUpdate() override;

    void OnBattleStateChanged(BattleStateType state);
    void OnOrderStateChanged(const OrderConfig& config, OrderState state);
    void OnManualAbilityCandidatesChanged(Quillon::AgentSet* candidates);
    void OnManualAbilityCompleted(bool isSuccess);
    void StartFade(bool isFadingIn);

    /// Seconds to a blend from 0 to 1.
    Curve _fadeInCurve;
    Curve _fadeOutCurve;
    Handle<Engine::Image> _image;
    Handle<OrdersModel> _ordersModel;
    PlayerOrdersListener _playerOrders;
    Handle<BattleModel> _battleModel;
    Color _targetColor = Color::BLACK;
    bool _fadeIn = false;
    bool _fadeOut = false;
    float _fadeInMaxTime = 0;
    float _fadeOutMaxTime = 0;
    float _elapsedTime = 0;
    uint32_t _selectedOrderId = std::numeric_limits<uint32_t>::max();
};

} // namespace Halberd
