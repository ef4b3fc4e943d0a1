/*
 * Runs the deployment screen on top of a shared state context. OnStart takes the context from the
 * current deployment state, binds the widgets and draws once; after that, Refresh redraws the
 * widgets whenever the context reports an update. Input mostly travels the other way, as
 * dispatched commands, while choosing a wave writes to the context and redraws the enemy side
 * directly. The two grids must both be populated before the targeting between them is worked out,
 * and a drag previews that targeting without changing the context.
 */
#include "game/ui/deployment/TacticalDeployView.h"

#include "game/ui/deployment/OpponentWidgets.h"

#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/localization/Localization.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/meta/badges/BadgeCommands.h"
#include "game/ui/deployment/TacticalDeployGridWidget.h"
#include "game/ui/deployment/TacticalSlotWidget.h"
#include "game/ui/deployment/TeamPowersWidget.h"
#include "game/ui/deployment/bonuses/TeamBonusWidgets.h"
#include "game/ui/deployment/grid/TacticalDeployWidgets.h"
#include "game/ui/deployment/info/DeploymentInfoWidgets.h"
#include "game/ui/deployment/info/ThreatRulesPopup.h"
#include "game/ui/deployment/orders/OrdersWidget.h"
#include "game/ui/deployment/techs/BattleTechWidgets.h"

namespace Halberd {

namespace {

// Keys under which the context stores the grid bonuses: blue is the player's side, red the
// enemy's.
constexpr const char* BLUE_TEAM = "Blue";
constexpr const char* RED_TEAM = "Red";

const TeamDeploymentStateContext::GridBonuses& BonusesOf(const TeamDeploymentStateContext& context,
                                                         std::string_view teamName)
{
    // The function returns a reference, so the empty list for a team without an entry has to
    // outlive the call. Populate then gives the slots of that team no bonus.
    static const TeamDeploymentStateContext::GridBonuses none;
    const TeamDeploymentStateContext::GridBonuses* bonuses = context.gridBonusesByTeamName.Find(std::string(teamName));
    return bonuses ? *bonuses : none;
}

} // namespace

void TacticalDeployView::Describe(TypeBuilder<TacticalDeployView>& type)
{
    type.Field("fightButton", &Self::_fightButton).Required();
    type.Field("freeFightButton", &Self::_freeFightButton).Required();
    type.Field("teamPowersWidget", &Self::_teamPowersWidget).Required();
    type.Field("ordersWidget", &Self::_ordersWidget).Required();
    type.Field("soldierPointer", &Self::_soldierPointer).Required();
    type.Field("selectWaveWidget", &Self::_selectWaveWidget).Required();
    type.Field("battleTechWidget", &Self::_battleTechWidget).Required();
    type.Field("enemyTeamBonusesWidgets", &Self::_enemyTeamBonusesWidgets).Required();
    type.Field("teamBonusSeparator", &Self::_teamBonusSeparator).Required();
    type.Field("threatRuleWidget", &Self::_threatRuleWidget).Required();
    type.Field("blueTeamInfoWidget", &Self::_blueTeamInfoWidget).Required();
    type.Field("ennemyTeamInfoWidget", &Self::_ennemyTeamInfoWidget).Required();
    type.Field("tacticalDeployGridWidget", &Self::_tacticalDeployGridWidget).Required();
    type.Field("enemyTacticalDeployGridWidget", &Self::_enemyTacticalDeployGridWidget).Required();
    type.Field("pvpLoadingWheel", &Self::_pvpLoadingWheel).Required();
    type.Field("opponentInfoWidget", &Self::_opponentInfoWidget).Required();
    type.Field("cycleOpponentWidget", &Self::_cycleOpponentWidget).Required();
    type.Field("orderBadgeNotification", &Self::_orderBadgeNotification).Required();
}

void TacticalDeployView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _tacticalDeployModel = GetTesselModel<TacticalDeployModel>(this);
    _badgeNotificationModel = GetModel<BadgeNotificationModel>();
}

void TacticalDeployView::OnStart()
{
    const Handle<TeamDeploymentState> state = GetState<TeamDeploymentState>();
    _stateContext = state ? state->GetStateContext() : nullptr;
    // Without a deployment state there is nothing to show, so the widgets stay unbound and
    // undrawn.
    if (!_stateContext) {
        return;
    }
    _stateContext->onUpdated.Add({this, &Self::Refresh});
    _stateContext->onMatchesReceived.Bind({this, &Self::OnMatchesReceived});
    _ordersWidget->orderButtonClicked.Bind({this, &Self::OrdersWidgetOnOrderButtonClicked});
    _cycleOpponentWidget->OnOpponentChanged.UnbindAll(this);
    _cycleOpponentWidget->OnOpponentChanged.Bind({this, &Self::CycleOpponent});
    // Coming here counts as having seen the new orders; the badge then marks those that come while the screen is open.
    Dispatch(DisplayBadgeNotificationCommand{.BadgeNotificationEnum = BadgeNotificationEnum::ORDER});
    _orderBadgeNotification->Init(_badgeNotificationModel);
    // The setup has to come before the first Refresh: InitFightButtons ends by putting both
    // buttons in CALL_TO_ACTION, which would overwrite the state that Refresh takes from the
    // context.
    InitGrid();
    InitFightButtons();
    _battleTechWidget->InitButton({this, &Self::OnBattleTechPressed});
    InitInfoWidgets();
    // Draws the context as it stands now, without waiting for its next update.
    Refresh(*_stateContext);
    // In PvP the screen opens with the loading wheel in place of the opponent's details;
    // OnMatchesReceived swaps them. Outside PvP nothing is loading.
    SetEnemyWidgets(_stateContext->IsPVPMode());
}

void TacticalDeployView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // This also runs when OnStart gave up early for want of a context, so the context and the
    // widgets are tested before their listeners are removed.
    if (_stateContext) {
        _stateContext->onUpdated.RemoveAll(this);
        _stateContext->onMatchesReceived.UnbindAll(this);
    }
    if (_ordersWidget) {
        _ordersWidget->orderButtonClicked.UnbindAll(this);
    }
    if (_cycleOpponentWidget) {
        _cycleOpponentWidget->OnOpponentChanged.UnbindAll(this);
    }
    const std::array<DeploymentInfoButtonWidget*, 3> infoWidgets = {_threatRuleWidget.Get(), _blueTeamInfoWidget.Get(),
                                                                    _ennemyTeamInfoWidget.Get()};
    for (DeploymentInfoButtonWidget* widget : infoWidgets) {
        if (widget) {
            widget->clicked.UnbindAll(this);
        }
    }
    if (_tacticalDeployGridWidget) {
        TacticalDeployGridWidget& grid = *_tacticalDeployGridWidget;
        grid.onSlotPointerDown.UnbindAll(this);
        grid.onSlotPointerUp.UnbindAll(this);
        grid.onItemDropToSlot.UnbindAll(this);
        grid.onSlotPointerEnter.UnbindAll(this);
    }
    if (_selectWaveWidget) {
        _selectWaveWidget->onWaveChanged.UnbindAll(this);
    }
}

void TacticalDeployView::InitGrid()
{
    // The pointer that carries the portrait stays hidden until a slot is pressed.
    _soldierPointer->Owner().SetActive(false);
    // Waves exist outside PvP only; in PvP the opponents are cycled instead, and the selector is
    // hidden by SetEnemyWidgets.
    if (!_stateContext->IsPVPMode()) {
        _selectWaveWidget->Init(EnemyWaveCount());
        _selectWaveWidget->onWaveChanged.UnbindAll(this);
        _selectWaveWidget->onWaveChanged.Bind({this, &Self::SelectedWaveChangedHandler});
    }
    // The player's grid is the one listened to. The enemy grid is drawn and aimed at, but its
    // pointer signals are not bound here.
    TacticalDeployGridWidget& grid = *_tacticalDeployGridWidget;
    grid.onSlotPointerDown.Bind({this, &Self::GridSlotPointerDownHandler});
    grid.onSlotPointerUp.Bind({this, &Self::GridSlotPointerUpHandler});
    grid.onItemDropToSlot.Bind({this, &Self::GridItemDropHandler});
    grid.onSlotPointerEnter.Bind({this, &Self::GridSlotPointerEnterHandler});
}

/// Removing first keeps a second start from binding the actions twice.
void TacticalDeployView::InitFightButtons()
{
    const std::string& title = "FIGHT"_key.ToUpper();
    // Both buttons get the same callbacks and title, so a click on either sends the same deploy
    // command. They differ in the context data that shows them and sets their state.
    for (HB_StandardButton* button : {_fightButton.Get(), _freeFightButton.Get()}) {
        button->InitButton();
        button->RemoveStateListener(ButtonStateEnum::CALL_TO_ACTION, {this, &Self::OnFightButtonClick});
        button->RemoveStateListener(ButtonStateEnum::LOCK, {this, &Self::OnFightButtonLockClick});
        button->SetState(ButtonStateEnum::CALL_TO_ACTION,
                         {.callback = {this, &Self::OnFightButtonClick}, .title = title});
        button->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnFightButtonLockClick}, .title = title});
        // This state has no callback, so a click while loading does nothing here.
        button->SetState(ButtonStateEnum::DISABLED, {.title = "LABEL_LOADING"_key.GetReadable(true)});
        button->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    }
}

void TacticalDeployView::Refresh(StateContextData& contextData)
{
    // The signal hands over the base type. A context of another kind drops the stored one, and the
    // handlers that test `_stateContext` then do nothing.
    auto* context = dynamic_cast<TeamDeploymentStateContext*>(&contextData);
    if (!context) {
        _stateContext = nullptr;
        return;
    }
    _stateContext = context;
    if (context->teamPowersData) {
        _teamPowersWidget->Refresh(*context->teamPowersData);
    }
    // The slots follow the loadout's orders; otherwise they stay locked and the orders can never be chosen.
    for (const Handle<TeamBonusWidget>& widget : _enemyTeamBonusesWidgets) {
        // RefreshEnemyTeamBonuses returns early when there is no bonus data, without touching
        // these widgets, so hiding them first keeps old bonuses from staying on screen.
        widget->Hide();
    }
    RefreshEnemyTeamBonuses();
    _ordersWidget->Refresh(context->ordersData);
    _battleTechWidget->Populate(context->battleTechData);
    // `enemiesGridPositions` is indexed by wave outside PvP and by opponent in PvP, where nothing
    // is drawn until the opponents are known.
    if (!context->IsPVPMode()) {
        RefreshEnemyGrid(context->selectedWaveIndex);
    } else if (context->opponentsData) {
        RefreshOpponent();
        RefreshEnemyGrid(context->currentOpponentIndex);
    }

    // A button is shown only if the context has data for it, and its state is changed only then.
    // The two are independent, so both, one or neither may be visible.
    _freeFightButton->Owner().SetActive(context->freeDeployButtonData.has_value());
    if (context->freeDeployButtonData) {
        _freeFightButton->ChangeState(context->freeDeployButtonData->buttonState);
    }
    _fightButton->Owner().SetActive(context->deployButtonData.has_value());
    if (context->deployButtonData) {
        _fightButton->ChangeState(context->deployButtonData->buttonState);
    }
    RefreshPlayerGrid();
    // Comes last because the targeting reads the soldiers that the calls above have put in both
    // grids.
    RefreshGridThreat();
}

/// Faction bonuses first, then the separator, then trait bonuses; within each kind, the higher match count first.
void TacticalDeployView::RefreshEnemyTeamBonuses()
{
    if (!_stateContext->enemyTeamBonusesData) {
        _teamBonusSeparator->SetActive(false);
        return;
    }
    // This is a reference into the context, so the filter and the sort below alter the context's
    // own list. Running them again on the same list changes nothing.
    std::vector<TeamBonusData>& bonuses = _stateContext->enemyTeamBonusesData->teamBonuses;
    // Drops bonuses without a config, which is dereferenced below, and those that have reached no
    // threshold: an index of 0 goes, an index of 1 stays.
    std::erase_if(bonuses, [](const TeamBonusData& bonus) {
        return !bonus.config || bonus.teamBonus.activatedThresholdIndex < 1;
    });
    // The order is ascending on purpose of the loop below: each widget is inserted ahead of the
    // earlier ones of its kind, which turns the order round on screen.
    std::ranges::stable_sort(bonuses, {}, [](const TeamBonusData& bonus) { return bonus.teamBonus.matchCount; });

    int factions = 0;
    int traits = 0;
    const int shown = std::min(Count(bonuses), Count(_enemyTeamBonusesWidgets));
    // Widgets already placed fill the first positions, factions ahead of traits. Take trait A,
    // faction B, trait C and faction D with counts 1, 2, 3 and 4. A goes to 0; B to 0, giving B A;
    // C to 1, giving B C A; D to 0, giving D B C A.
    for (int index = 0; index < shown; ++index) {
        const TeamBonusData& bonus = bonuses[index];
        TeamBonusWidget& widget = *_enemyTeamBonusesWidgets[index];
        widget.SetTeamBonusIcon(LoadTeamBonusIcon(*bonus.config), bonus.config->bonusType,
                                bonus.teamBonus.activatedThresholdIndex);
        if (bonus.config->bonusType == TeamBonusType::FACTION) {
            widget.Owner().SetSiblingIndex(0);
            ++factions;
        } else {
            // `factions` is the first position after the factions placed so far. Any type other
            // than FACTION is treated as a trait.
            widget.Owner().SetSiblingIndex(factions);
            ++traits;
        }
    }
    const bool showsBoth = factions > 0 && traits > 0;
    if (showsBoth) {
        // With the final count of factions this lands between the two kinds: with two factions
        // placed, position 2 puts it right after them. With one kind alone there is nothing to
        // separate, and it is hidden.
        _teamBonusSeparator->SetSiblingIndex(factions);
    }
    _teamBonusSeparator->SetActive(showsBoth);
    for (int index = Count(bonuses); index < Count(_enemyTeamBonusesWidgets); ++index) {
        _enemyTeamBonusesWidgets[index]->Hide();
    }
}

void TacticalDeployView::SetEnemyWidgets(bool isLoading)
{
    const bool isPvp = _stateContext && _stateContext->IsPVPMode();
    _pvpLoadingWheel->SetActive(isLoading);
    _cycleOpponentWidget->Owner().SetActive(isPvp);
    // The selector appears from two waves on, as with a single wave there is nothing to choose.
    _selectWaveWidget->Owner().SetActive(!isPvp && _stateContext && EnemyWaveCount() > 1);
    _opponentInfoWidget->Owner().SetActive(isPvp && !isLoading);
}

void TacticalDeployView::RefreshOpponent()
{
    const TeamDeploymentStateContext& context = *_stateContext;
    const int index = context.currentOpponentIndex;
    // An index outside the list leaves the opponent widgets as they were.
    if (!context.opponentsData || index < 0 || index >= Count(context.opponentsData->opponents)) {
        return;
    }
    _opponentInfoWidget->Refresh(context.opponentsData->opponents[index]);
    _cycleOpponentWidget->SetOpponentCount(Count(context.opponentsData->opponents));
    _cycleOpponentWidget->Refresh(index);
}

void TacticalDeployView::CycleOpponent()
{
    // Nothing is drawn here; the new opponent appears when the context reports its update.
    Dispatch(TeamDeploymentNewOpponentCommand{});
}

int TacticalDeployView::EnemyWaveCount() const
{
    // Counts 0 without a context or before the enemy positions are there. In PvP the same list
    // holds opponents, so the callers ask for this number outside PvP only.
    return _stateContext && _stateContext->enemiesGridPositions ? Count(*_stateContext->enemiesGridPositions) : 0;
}

/// Waves count from 1 on the selector, from 0 in the context.
void TacticalDeployView::SelectedWaveChangedHandler(int wave)
{
    if (!_stateContext) {
        return;
    }
    // Stored in the context so that a later Refresh draws the same wave again. Wave 1 on the
    // selector becomes index 0.
    _stateContext->selectedWaveIndex = wave - 1;
    RefreshEnemyGrid(_stateContext->selectedWaveIndex);
    // Another wave puts other soldiers on the enemy grid, so the targets and arrows of both sides
    // have to be worked out again.
    RefreshGridThreat();
}

/// A wave outside PvP, an opponent in PvP; before the opponents arrive the grid stays as it is.
void TacticalDeployView::RefreshEnemyGrid(int index)
{
    const TeamDeploymentStateContext& context = *_stateContext;
    if (!context.enemiesGridPositions || index < 0 || index >= Count(*context.enemiesGridPositions)) {
        return;
    }
    const bool isPvp = context.IsPVPMode();
    // Statuses are kept by wave. In PvP, or for a wave without an entry, null is passed and no
    // soldier is marked as elite or boss.
    const auto* statuses = !isPvp && index < Count(context.statuses) ? &context.statuses[index] : nullptr;
    _enemyTacticalDeployGridWidget->Populate(BonusesOf(context, RED_TEAM), (*context.enemiesGridPositions)[index],
                                             context.gridThreats, isPvp, statuses);
}

/// The deployment logic and the tutorial reach the player's slots through the context.
void TacticalDeployView::RefreshPlayerGrid()
{
    TeamDeploymentStateContext& context = *_stateContext;
    _tacticalDeployGridWidget->Populate(BonusesOf(context, BLUE_TEAM), context.selectedGridPositions,
                                        context.gridThreats, context.IsPVPMode(), nullptr);
    const std::vector<Handle<TacticalSlotWidget>>& slots = _tacticalDeployGridWidget->GetSlotViews();
    // Replaces the earlier list instead of adding to it, so repeated refreshes do not pile up
    // duplicates.
    context.blueSlotViews.assign(slots.begin(), slots.end());
}

void TacticalDeployView::RefreshGridThreat()
{
    TacticalDeployGridWidget& blue = *_tacticalDeployGridWidget;
    TacticalDeployGridWidget& red = *_enemyTacticalDeployGridWidget;
    // The first call aims the player's soldiers at the enemy grid and sets the player's arrows;
    // the second does the reverse. The empty swap means that the soldiers are taken where they
    // stand.
    red.RefreshTargeting(blue, {});
    blue.RefreshTargeting(red, {});
}

/// The lines show which enemies would aim at the dragged soldier in its new place.
void TacticalDeployView::GridSlotPointerEnterHandler(TacticalSlotWidget& fromSlot, TacticalSlotWidget& slot)
{
    TacticalDeployGridWidget& blue = *_tacticalDeployGridWidget;
    TacticalDeployGridWidget& red = *_enemyTacticalDeployGridWidget;
    // The dragged slots belong to the player's grid, so here the swap affects the attackers: a
    // soldier moving to an empty slot no longer aims from the old one. In the second call it
    // affects the targets, and that is the call that draws lines.
    red.RefreshTargeting(blue, {.from = &fromSlot, .to = &slot});
    blue.RefreshTargeting(red, {.from = &fromSlot, .to = &slot}, true);
}

void TacticalDeployView::GridSlotPointerDownHandler(TacticalSlotWidget& slot)
{
    _soldierPointer->SetPointer(slot.SoldierPortrait());
    // The tactical model is optional for dragging: without it the portrait still follows the
    // pointer, but the drag is not announced.
    if (_tacticalDeployModel) {
        _tacticalDeployModel->soldierDragged.Execute(slot.SoldierID());
    }
}

void TacticalDeployView::GridItemDropHandler(TacticalSlotWidget& fromSlot, TacticalSlotWidget& toSlot)
{
    // The command carries both slot indices and the dragged soldier's id, and the slots are not
    // changed here. It is dispatched before the grid recomputes its threat shares, because the
    // grid calls its listeners first.
    Dispatch(PlaceSoldierOnGridPointCommand{.soldierId = fromSlot.SoldierID(),
                                            .fromGridSlotIndex = fromSlot.GridSlotIndex(),
                                            .toGridSlotIndex = toSlot.GridSlotIndex()});
}

void TacticalDeployView::GridSlotPointerUpHandler(TacticalSlotWidget& slot)
{
    _soldierPointer->DisablePointer();
    // The preview in GridSlotPointerEnterHandler draws lines, and this is where they are removed.
    // Both grids are cleared, so it does not matter which side drew them.
    _tacticalDeployGridWidget->ClearThreatLines();
    _enemyTacticalDeployGridWidget->ClearThreatLines();
    if (_tacticalDeployModel) {
        _tacticalDeployModel->soldierDropped.Execute(slot.SoldierID(), slot.GridSlotIndex());
    }
}

void TacticalDeployView::OnFightButtonClick(int)
{
    Dispatch(TeamDeploymentDeployCommand());
}

void TacticalDeployView::OrdersWidgetOnOrderButtonClicked(int index)
{
    // Opening the orders counts as having seen them, just as entering the screen does, so the same
    // badge command is sent before the click is passed on.
    Dispatch(DisplayBadgeNotificationCommand{.BadgeNotificationEnum = BadgeNotificationEnum::ORDER});
    Dispatch(TeamDeploymentOrderClickedCommand{.buttonIndex = index});
}

/// Unbinding first keeps a second start from binding the clicks twice.
void TacticalDeployView::InitInfoWidgets()
{
    _threatRuleWidget->Initialize("THREAT_RULES"_key.Get());
    _ennemyTeamInfoWidget->Initialize("ENEMY_TEAM"_key.Get());
    _blueTeamInfoWidget->Initialize("PLAYER_TEAM"_key.Get());
    _threatRuleWidget->clicked.UnbindAll(this);
    _threatRuleWidget->clicked.Bind({this, &Self::OnThreatRuleWidgetClicked});
    _blueTeamInfoWidget->clicked.UnbindAll(this);
    _blueTeamInfoWidget->clicked.Bind({this, &Self::OnBlueTeamInfoWidgetClicked});
    _ennemyTeamInfoWidget->clicked.UnbindAll(this);
    _ennemyTeamInfoWidget->clicked.Bind({this, &Self::OnEnnemyTeamInfoWidgetClicked});
}

void TacticalDeployView::OnThreatRuleWidgetClicked()
{
    ThreatRulesPopup::Open();
}

/// The popup reads which squad to show from the model.
void TacticalDeployView::OpenSquadAbilities(bool isEnemy)
{
    // Both fields are set before the popup opens, as it reads them from the model. The reset drops
    // a soldier chosen earlier, so that this one doesn't carry over to the squad now asked for.
    _tacticalDeployModel->showEnemiesAbilityInfo = isEnemy;
    _tacticalDeployModel->abilitiesSoldierIdClicked.reset();
    MissingScreenGuard::TryOpenPopup("SquadAbilitiesInfoPopup");
}

void TacticalDeployView::OnBattleTechPressed(int)
{
    if (_stateContext) {
        BattleTechInfoPopup::Open()->Populate(_stateContext->battleTechData);
    }
}

/// Only an empty team explains itself; a price or an attempt that is missing is shown elsewhere.
void TacticalDeployView::OnFightButtonLockClick(int)
{
    // With at least one soldier in the team the lock has another cause, and the click shows no
    // text.
    if (!_stateContext || _stateContext->soldierTeamData.Count() > 0) {
        return;
    }
    // The message is attached to a button that is on screen: the normal one if it is active, even
    // when both are, and otherwise the free one.
    const HB_StandardButton& shown = _fightButton->Owner().IsActiveSelf() ? *_fightButton : *_freeFightButton;
    Dispatch(DisplayFloatingTextCommand{
        .transform = &shown.Owner(), .text = "PICK_TEAM_ERROR"_key.GetReadable(), .duration = 1});
}

} // namespace Halberd
