#pragma once

#include "base/tasks/Routine.h"
#include "framework/states/StateContextData.h"
#include "game/net/bridge/VantorComplientView.h"
#include "game/ui/deployment/SoldierHoldHandler.h"

namespace Halberd {

class BattleTechWidget;
class DoubleTitleHeaderWidget;
class HB_StandardButton;
class PickTeamOrderHoldFeedbackWidget;
class PlayerSessionModel;
class SoldierSelectionWidget;
class SoldierTilesWidget;
class TacticalDeployModel;
class TeamDeploymentState;
class TeamDeploymentStateContext;
class TeamBonusesWidget;
class TeamPowersWidget;

/// The pick-team step of the deployment: the soldier list, the five places of the team, the team powers, the team
/// bonuses, the battle techs and the tactics button. Every tap becomes a command for the mode's strategy, and the
/// screen redraws when the context says that it has changed.
class PickTeamOrderView final : public VantorComplientView
{
    DECLARE_TYPE(PickTeamOrderView, VantorComplientView);

public:
    static void Describe(TypeBuilder<PickTeamOrderView>& type);

    void Refresh(StateContextData& contextData) { Refresh(&contextData, false); }
    void Refresh(StateContextData* contextData, bool onStart);

private:
    /// Its widgets are set up by then.
    void OnStart() override;
    void OnCustomDestroy() override;
    void OnUpdate() override;

    void InitTacticsButton();
    void InitFilterButton();

    void OnFilterClicked(int);
    void OnTacticsClicked(int);
    void OnTacticsLockedClicked(int);
    void OnTacticsNotEnoughClicked(int);
    void OnPickableSoldierClicked(uint32_t soldierId);
    void OnUpgradeSoldier(uint32_t soldierId);
    void OnTeamSlotClicked(uint32_t soldierId);
    void OnSoldierHoldInput(bool pressed, uint32_t soldierId, Vector3 anchorPosition);
    void OnHoldFeedback(uint32_t soldierId);
    void OnBattleTechPressed(int);
    void OnBonusClicked(uint32_t bonusId, int activatedIndex);
    void OnShowAbilities(uint32_t soldierId);

    Handle<HB_StandardButton> _filterButton;
    Handle<HB_StandardButton> _tacticsButton;
    Handle<SoldierSelectionWidget> _soldierSelectionWidget;
    Handle<SoldierTilesWidget> _soldierTilesWidget;
    Handle<TeamPowersWidget> _teamPowersWidget;
    Handle<DoubleTitleHeaderWidget> _headerTitleWidget;
    Handle<PickTeamOrderHoldFeedbackWidget> _holdFeedbackWidget;
    Handle<BattleTechWidget> _battleTechWidget;
    Handle<TeamBonusesWidget> _teamBonusesWidget;

    SoldierHoldHandler _soldierHoldHandler;
    Handle<TeamDeploymentState> _teamDeploymentState;
    Ref<TeamDeploymentStateContext> _stateContext;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<TacticalDeployModel> _tacticalDeployModel;
    Handle<Routine> _selectionWidgetUpdateRoutine;
};

} // namespace Halberd
