#pragma once

#include "game/data/orders/OrderState.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"
#include "game/ui/cameras/PlayerOrdersListener.h"

namespace Engine {
class Template;
}

namespace Quillon {
class AgentSet;
}

namespace Halberd {

class BattlePauseService;
class BattleSoldiersModel;
class OrderConfig;
class OrdersModel;
class SoldierAgent;
class SoldierOrderCandidateBehaviour;

/// The candidate marker over one soldier while the player picks the target of an order or of an aimed ability. The
/// player chooses the target of the own team's order by tapping its marker; when the choice is confirmed, the chosen
/// soldier's marker plays its validation and the choice goes on to the order.
class SoldierOrderCandidateView final : public AbstractSoldierView
{
    DECLARE_TYPE(SoldierOrderCandidateView, AbstractSoldierView);

public:
    static void Describe(TypeBuilder<SoldierOrderCandidateView>& type);

    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) override;
    void SetSoldier(Ref<SoldierConfig> config) override;

    /// Null until the view has an agent.
    SoldierOrderCandidateBehaviour* Marker() const { return _orderCandidateBehaviour.Get(); }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnCandidatesChanged(Quillon::AgentSet* candidates);
    void OnOrderTargetUnselected(Quillon::AgentSet* candidates);
    void OnOrderTargetSelected(uint32_t agentId);
    void OnMainAgentChanged(std::string_view team, uint32_t agentId);
    void OnOrderStateChanged(const OrderConfig& config, OrderState state);
    void OnBattlePausedByUser();
    void OnBattleResumedByUser();
    void OnCandidateTapped();
    bool Holds(const Quillon::AgentSet* candidates) const;

    Ref<Engine::Template> _orderCandidateTemplate;
    Ref<Engine::Template> _reticleTemplate;
    Handle<SceneObject> reticleContainer;

    Handle<BattlePauseService> _battlePauseService;
    Handle<BattleSoldiersModel> battleSoldiersModel;
    Handle<OrdersModel> _ordersModel;
    PlayerOrdersListener _playerOrders;
    Handle<SoldierOrderCandidateBehaviour> _orderCandidateBehaviour;
    Handle<SoldierAgent> soldierAgent;
};

} // namespace Halberd
