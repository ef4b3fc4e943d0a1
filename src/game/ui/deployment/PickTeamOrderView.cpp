/*
 * Joins the soldier list, the team's places, the hold gesture and the buttons to the context of
 * the deployment state. Data comes down through Refresh, which runs at the end of OnStart and
 * again on context updates, and hands each widget its part. Input goes up: the widgets signal, and
 * most handlers here only dispatch a command, so a changed team shows once the context reports an
 * update. Other handlers open popups, some after writing to a model what the popup reads. One hold
 * handler serves both the list and the places.
 */
#include "game/ui/deployment/PickTeamOrderView.h"

#include "base/text/Unicode.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/localization/Localization.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/ui/collection/SoldierFilterPopup.h"
#include "game/ui/deployment/PickTeamOrderHoldFeedbackWidget.h"
#include "game/ui/deployment/SoldierSelectionWidget.h"
#include "game/ui/deployment/SoldierTilesWidget.h"
#include "game/ui/deployment/TeamPowersWidget.h"
#include "game/ui/deployment/bonuses/TeamBonusesWidget.h"
#include "game/ui/deployment/squad/SquadAbilitiesInfoPopup.h"
#include "game/ui/deployment/techs/BattleTechWidgets.h"

namespace Halberd {

namespace {

/// The handler of the context's updates, among the overloads.
constexpr void (PickTeamOrderView::*CONTEXT_UPDATED)(StateContextData&) = &PickTeamOrderView::Refresh;

} // namespace

// OnStart and Refresh dereference these widgets without a null test, except the hold ring, which
// is only handed on to the hold handler.
void PickTeamOrderView::Describe(TypeBuilder<PickTeamOrderView>& type)
{
    type.Field("filterButton", &Self::_filterButton).Required();
    type.Field("tacticsButton", &Self::_tacticsButton).Required();
    type.Field("soldierSelectionWidget", &Self::_soldierSelectionWidget).Required();
    type.Field("soldierTilesWidget", &Self::_soldierTilesWidget).Required();
    type.Field("teamPowersWidget", &Self::_teamPowersWidget).Required();
    type.Field("headerTitleWidget", &Self::_headerTitleWidget).Required();
    type.Field("holdFeedbackWidget", &Self::_holdFeedbackWidget).Required();
    type.Field("battleTechWidget", &Self::_battleTechWidget).Required();
    type.Field("teamBonusesWidget", &Self::_teamBonusesWidget).Required();
}

// Without a deployment state the context stays null; the widgets and buttons are still wired, but
// the closing Refresh returns before it draws anything.
void PickTeamOrderView::OnStart()
{
    _teamDeploymentState = GetState<TeamDeploymentState>();
    _stateContext = _teamDeploymentState ? _teamDeploymentState->GetStateContext() : nullptr;
    // CONTEXT_UPDATED names the overload that takes a reference, so redraws that come through this
    // signal run with onStart false.
    if (_stateContext) {
        _stateContext->onUpdated.Add({this, CONTEXT_UPDATED});
    }

    if (_stateContext) {
        _headerTitleWidget->SetSubTitleColor(CustomColorHelper::SUN_YELLOW);
        _headerTitleWidget->SetSubTitle(Unicode::ToUpper(_stateContext->headerSubTitle));
    }

    SoldierSelectionWidget& list = *_soldierSelectionWidget;
    list.handleSoldierHoldInput.Bind({this, &Self::OnSoldierHoldInput});
    list.pickableSoldierTileClicked.Bind({this, &Self::OnPickableSoldierClicked});
    list.couldFitSoldierTileClicked.Bind({this, &Self::OnUpgradeSoldier});
    SoldierTilesWidget& slots = *_soldierTilesWidget;
    slots.tilePressed.Bind({this, &Self::OnSoldierHoldInput});
    slots.tileClicked.Bind({this, &Self::OnTeamSlotClicked});
    slots.upgradeSoldier.Bind({this, &Self::OnUpgradeSoldier});
    slots.showAbilities.Bind({this, &Self::OnShowAbilities});

    // The ring has to be assigned before CleanUp, which hides it; with no widget set, CleanUp
    // would only reset the timer and the ring would keep whatever visibility it had.
    _soldierHoldHandler.holdFeedbackWidget = _holdFeedbackWidget;
    _soldierHoldHandler.CleanUp();
    _soldierHoldHandler.holdFeedback.Bind({this, &Self::OnHoldFeedback});

    InitFilterButton();
    InitTacticsButton();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _tacticalDeployModel = GetTesselModel<TacticalDeployModel>(this);
    // Dropping this view's earlier handler first leaves a single binding however often this runs.
    _teamBonusesWidget->bonusClicked.UnbindAll(this);
    _teamBonusesWidget->bonusClicked.Bind({this, &Self::OnBonusClicked});
    _battleTechWidget->InitButton({this, &Self::OnBattleTechPressed});
    // Comes last because it sets the state of the tactics button, which InitTacticsButton has just
    // put to its default, and because the list it fills reports through the signals bound above.
    // Passing true gives the list one more frame before it restores its scroll position.
    Refresh(_stateContext.Get(), true);
}

// The context belongs to the deployment state as well as to this view, so the handler must come
// off its signal here, or a later update could call into a destroyed view. The list's refresh is
// stopped too, since it spans several frames.
void PickTeamOrderView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StopRoutine(_selectionWidgetUpdateRoutine);
    if (_stateContext) {
        _stateContext->onUpdated.RemoveAll(this);
    }
    _soldierHoldHandler.holdFeedback.UnbindAll(this);
    if (_teamBonusesWidget) {
        _teamBonusesWidget->bonusClicked.UnbindAll(this);
    }
}

// Drives the hold timer; without this call a press would be recorded, but the ring would not fill
// and the hold would not complete.
void PickTeamOrderView::OnUpdate()
{
    _soldierHoldHandler.Update(Time::Delta());
}

/// Removing first keeps a second start from binding the actions twice.
void PickTeamOrderView::InitFilterButton()
{
    _filterButton->InitButton();
    _filterButton->SetState(ButtonStateEnum::NORMAL,
                            {.callback = {this, &Self::OnFilterClicked}, .title = "FILTERS"_key.GetReadable(true)});
    _filterButton->ChangeState(ButtonStateEnum::NORMAL);
}

void PickTeamOrderView::OnFilterClicked(int)
{
    SoldierFilterPopup::Open();
}

void PickTeamOrderView::InitTacticsButton()
{
    HB_StandardButton& button = *_tacticsButton;
    button.InitButton();
    button.RemoveStateListener(ButtonStateEnum::CALL_TO_ACTION, {this, &Self::OnTacticsClicked});
    button.RemoveStateListener(ButtonStateEnum::LOCK, {this, &Self::OnTacticsLockedClicked});
    button.RemoveStateListener(ButtonStateEnum::LOCK_NOT_ENOUGH, {this, &Self::OnTacticsNotEnoughClicked});
    // The three clickable states share this title and differ only in their callback, so the button
    // reads the same while a tap leads to the tactics, to the lock error or to the message about
    // too few soldiers. DISABLED gets a title of its own and no callback.
    const std::string& title = "PICK_ORDER_TACTIC"_key.ToUpper();
    button.SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnTacticsClicked}, .title = title});
    button.SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnTacticsLockedClicked}, .title = title});
    button.SetState(ButtonStateEnum::LOCK_NOT_ENOUGH,
                    {.callback = {this, &Self::OnTacticsNotEnoughClicked}, .title = title});
    button.SetState(ButtonStateEnum::DISABLED, {.title = "LABEL_LOADING"_key.GetReadable(true)});
    // A starting value only: Refresh replaces it with the state from the context whenever the
    // context has data for this button.
    button.ChangeState(ButtonStateEnum::CALL_TO_ACTION);
}

void PickTeamOrderView::Refresh(StateContextData* contextData, bool onStart)
{
    // Null and a context of another type both end up here as null. The stored context is then
    // dropped and the widgets keep what they last showed.
    auto* context = dynamic_cast<TeamDeploymentStateContext*>(contextData);
    if (!context) {
        _stateContext = nullptr;
        return;
    }
    _stateContext = context;

    _soldierSelectionWidget->Owner().SetActive(context->soldierSelectionData.has_value());
    // Hidden behind the tactical step, the list waits for the next update that finds it shown.
    if (context->soldierSelectionData && Owner().IsActiveInHierarchy()) {
        // A refresh of the list waits for later frames, so an earlier one may still be under way.
        // Stopping it leaves one routine at a time: with two updates in the same frame, only the
        // second goes on to fill the list and set its scroll position.
        StopRoutine(_selectionWidgetUpdateRoutine);
        _selectionWidgetUpdateRoutine = StartRoutine(_soldierSelectionWidget->Refresh(_stateContext, onStart));
    }
    _soldierTilesWidget->Refresh(*context);
    // Powers and bonuses are optional: when either is absent, its widget is left as it was last
    // drawn. The battle tech data below is handed over on every refresh.
    if (context->teamPowersData) {
        _teamPowersWidget->Refresh(*context->teamPowersData);
    }
    if (context->teamBonusesData) {
        _teamBonusesWidget->Refresh(*context->teamBonusesData);
    }
    _battleTechWidget->Populate(context->battleTechData);

    // No data hides the button altogether. Otherwise the context picks the state, and with it
    // which of the three tap handlers answers.
    _tacticsButton->Owner().SetActive(context->tacticsButtonData.has_value());
    if (context->tacticsButtonData) {
        _tacticsButton->ChangeState(context->tacticsButtonData->buttonState);
    }
}

void PickTeamOrderView::OnTacticsClicked(int)
{
    Dispatch(TeamDeploymentTacticsCommand());
}

// The button goes along as the target object of the lock error.
void PickTeamOrderView::OnTacticsLockedClicked(int)
{
    Dispatch(TeamDeploymentThrowLockErrorCommand{.targetObject = &_tacticsButton->Owner()});
}

void PickTeamOrderView::OnTacticsNotEnoughClicked(int)
{
    Dispatch(DisplayFloatingTextCommand{.transform = &_tacticsButton->Owner(),
                                        .text = "PICK_TEAM_GATING_COUNT_ERROR"_key.GetReadable(),
                                        .duration = 1});
}

// The team isn't touched here; the list and the places change when the context reports the result.
void PickTeamOrderView::OnPickableSoldierClicked(uint32_t soldierId)
{
    Dispatch(PickTeamAddSoldierToTeamCommand{.soldierId = soldierId});
}

// Serves two sources: tiles in the list that could fit after an upgrade, and the upgrade button on
// a place of the team.
void PickTeamOrderView::OnUpgradeSoldier(uint32_t soldierId)
{
    Dispatch(TeamDeploymentUpgradeSoldierCommand{.soldierId = soldierId});
}

// The soldier's id, not the number of the place, says whom to take out.
void PickTeamOrderView::OnTeamSlotClicked(uint32_t soldierId)
{
    Dispatch(PickTeamRemoveSoldierFromTeamCommand{.soldierId = soldierId});
}

// Presses from the list and from the places meet in the same handler, so a new press on either
// replaces the hold in progress.
void PickTeamOrderView::OnSoldierHoldInput(bool pressed, uint32_t soldierId, Vector3 anchorPosition)
{
    _soldierHoldHandler.HandleSoldierHoldInput(pressed, soldierId, anchorPosition);
}

void PickTeamOrderView::OnBattleTechPressed(int)
{
    // Reads the data at the moment of the tap, so the popup gets the current context's techs;
    // without a context it doesn't open.
    if (_stateContext) {
        BattleTechInfoPopup::Open()->Populate(_stateContext->battleTechData);
    }
}

/// The popup reads from the model which squad to show, and opens on this soldier's tab.
void PickTeamOrderView::OnShowAbilities(uint32_t soldierId)
{
    // Both values must be in the model before the popup opens. The flag is written on every call,
    // so a true left by an earlier use doesn't carry over.
    if (_tacticalDeployModel) {
        _tacticalDeployModel->showEnemiesAbilityInfo = false;
        _tacticalDeployModel->abilitiesSoldierIdClicked = soldierId;
    }
    SquadAbilitiesInfoPopup::Open();
}

/// The team bonus popup reads the bonus from the session.
void PickTeamOrderView::OnBonusClicked(uint32_t bonusId, int activatedIndex)
{
    // Written before the popup is requested, so that it finds this bonus and not the one chosen
    // before.
    if (_playerSessionModel) {
        _playerSessionModel->selectedTeamBonus = bonusId;
        _playerSessionModel->teamBonusActivatedIndex = activatedIndex;
    }
    MissingScreenGuard::TryOpenPopup("TeamBonusPopup");
}

void PickTeamOrderView::OnHoldFeedback(uint32_t soldierId)
{
    // A click on a list tile saves the scroll position inside the list, but a completed hold
    // arrives through the hold handler and bypasses that. Saving before the command lets the list
    // return to the same row afterwards.
    _soldierSelectionWidget->SaveScrollPositionToContext();
    Dispatch(TeamDeploymentShowSoldierInfoCommand{.soldierId = soldierId});
}

} // namespace Halberd
