#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/data/orders/OrderState.h"
#include "game/net/bridge/VantorComplientView.h"
#include "game/ui/cameras/PlayerOrdersListener.h"

namespace Engine {
class Template;
}

namespace Tessel {
class Timer;
}

namespace Halberd {

class BattleModel;
class CampaignsConfigModel;
class OrderConfig;
class OrderEfficiencyBehaviour;
class OrdersConfigModel;
class OrdersModel;
class OrderTacticBehaviour;
class PlayerProgressionModel;
class StartingOrderBehaviour;
class TeamDeploymentModel;

/// Owns the panels that go with the player's orders and follows their states: the tactics of an active order, the
/// announcement of its efficiency as it cools down, and, when a target selection lasts, the request to pick a target.
/// The request never covers the tactic panel: it waits until that panel has gone.
class StartingOrderView final : public VantorComplientView
{
    DECLARE_TYPE(StartingOrderView, VantorComplientView);

public:
    /// Seconds.
    static constexpr float TACTIC_END_DISPLAY_DURATION = 2;
    static constexpr float ORDER_BEHAVIOUR_DISPLAY_DURATION = 4;

    static void Describe(TypeBuilder<StartingOrderView>& type);

    OrderTacticBehaviour* orderTacticInstance() const { return _orderTacticInstance.Get(); }
    OrderEfficiencyBehaviour* orderEfficiencyInstance() const { return _orderEfficiencyInstance.Get(); }
    StartingOrderBehaviour* startingOrderInstance() const { return _startingOrderBehaviour.Get(); }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnBattleStateChanged(BattleStateType state);
    void OnOrderStateChanged(const OrderConfig& config, OrderState state);
    void OnTacticDisplayTimerStopped(Tessel::Timer& timer);
    void OnOrderBehaviourDisplayTimerStopped(Tessel::Timer& timer);
    void ShowStartingOrder();
    void ShowTactics(const OrderConfig& config);

    Ref<Engine::Template> _startingOrderTemplate;
    Ref<Engine::Template> _orderTacticTemplate;
    Ref<Engine::Template> _orderEfficiencyTemplate;
    Handle<OrderTacticBehaviour> _orderTacticInstance;
    Handle<OrderEfficiencyBehaviour> _orderEfficiencyInstance;
    Handle<StartingOrderBehaviour> _startingOrderBehaviour;

    Handle<OrdersModel> _ordersModel;
    PlayerOrdersListener _playerOrders;
    Handle<OrdersConfigModel> _ordersConfigModel;
    Handle<BattleModel> _battleModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    Handle<CampaignsConfigModel> campaignModel;
    Ref<Tessel::Timer> _tacticDisplayTimer;
    Ref<Tessel::Timer> _orderBehaviourDisplayTimer;
};

} // namespace Halberd
