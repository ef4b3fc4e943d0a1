#pragma once

#include "game/data/orders/OrderState.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"

namespace Engine {
class Template;
}

namespace Quillon {
class AgentSet;
}

namespace Halberd {

class BattleModel;
class BattlesConfigModel;
class GuildModel;
class ItemsConfigModel;
class OrderConfig;
class OrdersModel;
class PvpModel;
class SoldierInfoBehaviour;
class SoldierNameBehaviour;
class SoldierProgression;
class SoldiersConfigModel;
class TeamDeploymentModel;

/// Shows, while a soldier is a candidate target of an order or of an ability cast by hand, its level, its role and,
/// for an enemy, whether it is a boss or an elite.
class SoldierInfoView final : public AbstractSoldierView
{
    DECLARE_TYPE(SoldierInfoView, AbstractSoldierView);

public:
    static void Describe(TypeBuilder<SoldierInfoView>& type);

    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) override;

    /// Empty when the soldier has no progression to show.
    const Handle<SoldierInfoBehaviour>& soldierInfoBehaviour() const { return _soldierInfoBehaviour; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnCandidatesChanged(Quillon::AgentSet* candidates);
    void OnMainAgentChanged(std::string_view team, uint32_t agentId);
    void OnOrderTargetSelected(uint32_t agentId);
    void OnOrderTargetUnselected(Quillon::AgentSet* candidates);
    void OnManualAbilityCompeled(bool completed);
    void OnOrderStateChanged(const OrderConfig& config, OrderState state);
    void Show(bool isShown);
    bool IsAmong(const Quillon::AgentSet* candidates) const;

    void BuildPanel();
    Ref<SoldierProgression> FindProgression() const;
    std::string StatusText() const;

    Ref<Engine::Template> _infoTemplate;
    Handle<SoldierInfoBehaviour> _soldierInfoBehaviour;
    Handle<BattleModel> _battleModel;
    Handle<BattlesConfigModel> _battlesConfig;
    Handle<ItemsConfigModel> _itemsConfig;
    Handle<SoldiersConfigModel> _soldiersConfig;
    Handle<TeamDeploymentModel> _teamDeployment;
    Handle<OrdersModel> _ordersModel;
    Handle<PvpModel> _pvpModel;
    Handle<GuildModel> _guildModel;
    Ref<SoldierConfig> _config;
};

/// A soldier's configured name over it, where the scene asks for it.
class SoldierNameView final : public AbstractSoldierView
{
    DECLARE_TYPE(SoldierNameView, AbstractSoldierView);

public:
    static void Describe(TypeBuilder<SoldierNameView>& type);

    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) override;

    const Handle<SoldierNameBehaviour>& nameBehaviour() const { return _nameBehaviour; }

    bool IS_SOLDIER_NAME_ENHANCED = false;

private:
    Ref<Engine::Template> _nameTemplate;
    Handle<SoldierNameBehaviour> _nameBehaviour;
};

} // namespace Halberd
