#pragma once

#include "framework/states/StateContextData.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class BadgeNotificationModel;
class BadgeNotificationWidget;
class BattleTechWidget;
class CycleOpponentWidget;
class EnnemyTeamInfoWidget;
class HB_StandardButton;
class OpponentInfoWidget;
class OrdersWidget;
class TacticalDeployGridWidget;
class TacticalDeploySelectWaveWidget;
class TacticalDeploySoldierPointerWidget;
class TacticalDeployModel;
class TacticalSlotWidget;
class TeamDeploymentStateContext;
class TeamBonusWidget;
class TeamPowersWidget;
class ThreatRuleWidget;

/// The tactical step of the deployment: the player's grid facing the enemy's, on which the player drags soldiers from
/// slot to slot, the team powers, and the fight buttons. Drops and taps become commands for the mode's strategy, and
/// the screen redraws when the context says that it has changed.
class TacticalDeployView final : public VantorComplientView
{
    DECLARE_TYPE(TacticalDeployView, VantorComplientView);

public:
    static void Describe(TypeBuilder<TacticalDeployView>& type);

    void Refresh(StateContextData& contextData);

private:
    void OnCustomTesselReady() override;
    /// Its widgets are set up by then.
    void OnStart() override;
    void OnCustomDestroy() override;

    void InitGrid();
    void InitFightButtons();
    void SetEnemyWidgets(bool isLoading);
    void RefreshEnemyGrid(int index);
    void RefreshPlayerGrid();
    void RefreshEnemyTeamBonuses();
    /// Which slot each soldier of either grid aims at, as the soldiers stand.
    void RefreshGridThreat();

    void OnMatchesReceived() { SetEnemyWidgets(false); }
    void CycleOpponent();
    void RefreshOpponent();
    void GridSlotPointerDownHandler(TacticalSlotWidget& slot);
    void GridSlotPointerEnterHandler(TacticalSlotWidget& fromSlot, TacticalSlotWidget& slot);
    void GridItemDropHandler(TacticalSlotWidget& fromSlot, TacticalSlotWidget& toSlot);
    void GridSlotPointerUpHandler(TacticalSlotWidget& slot);
    void SelectedWaveChangedHandler(int wave);
    int EnemyWaveCount() const;
    void OnFightButtonClick(int);
    void OnFightButtonLockClick(int);
    void OrdersWidgetOnOrderButtonClicked(int index);
    void OnBattleTechPressed(int);
    void InitInfoWidgets();
    void OnThreatRuleWidgetClicked();
    void OnBlueTeamInfoWidgetClicked() { OpenSquadAbilities(false); }
    void OnEnnemyTeamInfoWidgetClicked() { OpenSquadAbilities(true); }
    void OpenSquadAbilities(bool isEnemy);

    Handle<HB_StandardButton> _fightButton;
    Handle<HB_StandardButton> _freeFightButton;
    Handle<TeamPowersWidget> _teamPowersWidget;
    Handle<OrdersWidget> _ordersWidget;
    Handle<TacticalDeploySoldierPointerWidget> _soldierPointer;
    Handle<TacticalDeploySelectWaveWidget> _selectWaveWidget;
    Handle<BattleTechWidget> _battleTechWidget;
    std::vector<Handle<TeamBonusWidget>> _enemyTeamBonusesWidgets;
    Handle<SceneObject> _teamBonusSeparator;
    Handle<ThreatRuleWidget> _threatRuleWidget;
    Handle<EnnemyTeamInfoWidget> _blueTeamInfoWidget;
    Handle<EnnemyTeamInfoWidget> _ennemyTeamInfoWidget;
    Handle<TacticalDeployGridWidget> _tacticalDeployGridWidget;
    Handle<TacticalDeployGridWidget> _enemyTacticalDeployGridWidget;
    Handle<SceneObject> _pvpLoadingWheel;
    Handle<OpponentInfoWidget> _opponentInfoWidget;
    Handle<CycleOpponentWidget> _cycleOpponentWidget;
    Handle<BadgeNotificationWidget> _orderBadgeNotification;

    Ref<TeamDeploymentStateContext> _stateContext;
    Handle<TacticalDeployModel> _tacticalDeployModel;
    Handle<BadgeNotificationModel> _badgeNotificationModel;
};

} // namespace Halberd
