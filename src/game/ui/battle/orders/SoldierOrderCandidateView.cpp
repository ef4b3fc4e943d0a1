/*
 * Shows a marker over a soldier who may be chosen as a target and turns a tap on it into the
 * order's target. SetAgent creates the marker and subscribes to the orders model, the player's
 * order states and the user's pause. Candidate events raise the marker; the choice of another
 * soldier, a change of main agent or the end of the order lowers it. A tap leaves through
 * OnCandidateTapped, which asks for validation, and the confirmed choice comes back through
 * OnOrderStateChanged, which sends SET_TARGET.
 */
#include "game/ui/battle/orders/SoldierOrderCandidateView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/world/Environment.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/orders/Order.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/flow/events/OrderEvents.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/ui/battle/orders/OrderCandidateBehaviours.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

namespace {

constexpr char TUTORIAL_PREFIX[] = "select_candidate_";

} // namespace

void SoldierOrderCandidateView::Describe(TypeBuilder<SoldierOrderCandidateView>& type)
{
    type.Field("_orderCandidateTemplate", &Self::_orderCandidateTemplate).Required();
    type.Field("_reticleTemplate", &Self::_reticleTemplate).Required();
    type.Field("reticleContainer", &Self::reticleContainer).Required();
}

void SoldierOrderCandidateView::OnCustomTesselReady()
{
    AbstractSoldierView::OnCustomTesselReady();
    _battlePauseService = GetService<BattlePauseService>();
    battleSoldiersModel = GetModel<BattleSoldiersModel>();
    _ordersModel = GetTesselModel<OrdersModel>(this);
}

// Needs the models that OnCustomTesselReady fetches. Without an orders model it returns before
// setting _agent, so a later call can still complete the setup. With an agent already held, a
// repeat would create a second marker and reticle.
void SoldierOrderCandidateView::SetAgent(Quillon::Environment& environment, Quillon::Agent& agent)
{
    if (_agent || !_ordersModel) {
        return;
    }
    _environment = &environment;
    _agent = &agent;
    // If this stays null, the marker can still be shown, but OnCandidateTapped ignores taps on it.
    soldierAgent = battleSoldiersModel->GetSoldierAgent(agent.id).Get();

    // Every marker waits hidden until a candidates set names its soldier, the player's soldiers' too.
    SceneObject& marker = Instantiate(*_orderCandidateTemplate, &Owner());
    marker.SetActive(false);
    _orderCandidateBehaviour = &marker.RequireComponent<SoldierOrderCandidateBehaviour>();
    _orderCandidateBehaviour->tapped.SetBound({this, &Self::OnCandidateTapped}, true);
    SceneObject& reticle = Instantiate(*_reticleTemplate, reticleContainer.Get());
    // The reticle is given the actor's scene object, which an agent without a body cannot supply.
    if (agent.HasBody()) {
        _orderCandidateBehaviour->InitializeReticle(reticle, *agent.actor->sceneObject);
    }

    _ordersModel->candidatesChanged.SetBound({this, &Self::OnCandidatesChanged}, true);
    _ordersModel->manualAbilityCandidatesChanged.SetBound({this, &Self::OnCandidatesChanged}, true);
    _ordersModel->mainAgentChanged.SetBound({this, &Self::OnMainAgentChanged}, true);
    _ordersModel->orderTargetSelected.SetBound({this, &Self::OnOrderTargetSelected}, true);
    _ordersModel->orderTargetUnselected.SetBound({this, &Self::OnOrderTargetUnselected}, true);
    _playerOrders.Bind(_ordersModel.Get(), {.orderStateChanged = {this, &Self::OnOrderStateChanged}});
    _battlePauseService->battlePausedByUser.SetBound({this, &Self::OnBattlePausedByUser}, true);
    _battlePauseService->battleResumedByUser.SetBound({this, &Self::OnBattleResumedByUser}, true);
}

// An existing TutorialElementView is reused, so another config renames the element rather than
// adding a second one. A null config leaves the element as it was.
void SoldierOrderCandidateView::SetSoldier(Ref<SoldierConfig> config)
{
    AbstractSoldierView::SetSoldier(config);
    if (!config) {
        return;
    }
    // Lets the tutorial point at the candidate of a given soldier.
    auto* tutorialElement = Owner().GetComponent<TutorialElementView>();
    if (!tutorialElement) {
        tutorialElement = &Owner().AddComponent<TutorialElementView>();
    }
    // A soldier with id 12 gets select_candidate_12.
    tutorialElement->prefix = TUTORIAL_PREFIX + std::to_string(config->id);
    tutorialElement->isStatic = true;
    tutorialElement->SetRef();
}

void SoldierOrderCandidateView::OnCustomDestroy()
{
    AbstractSoldierView::OnCustomDestroy();
    if (_battlePauseService) {
        _battlePauseService->battlePausedByUser.Unbind({this, &Self::OnBattlePausedByUser});
        _battlePauseService->battleResumedByUser.Unbind({this, &Self::OnBattleResumedByUser});
    }
    // SetAgent subscribes to nothing without an orders model, so there is nothing more to undo.
    if (!_ordersModel) {
        return;
    }
    _ordersModel->candidatesChanged.Unbind({this, &Self::OnCandidatesChanged});
    _ordersModel->manualAbilityCandidatesChanged.Unbind({this, &Self::OnCandidatesChanged});
    _ordersModel->mainAgentChanged.Unbind({this, &Self::OnMainAgentChanged});
    _ordersModel->orderTargetSelected.Unbind({this, &Self::OnOrderTargetSelected});
    _ordersModel->orderTargetUnselected.Unbind({this, &Self::OnOrderTargetUnselected});
    _playerOrders.Unbind();
    // With the handle cleared, a late SetAgent returns early instead of subscribing again.
    _ordersModel = nullptr;
}

// Raises the marker when the set names this soldier. A null set, or one without the soldier,
// changes nothing: lowering is left to the selection, main agent and order state handlers.
void SoldierOrderCandidateView::OnCandidatesChanged(Quillon::AgentSet* candidates)
{
    if (Holds(candidates)) {
        _orderCandidateBehaviour->Activate(false);
    }
}

// An undone choice offers the candidates again, which brings back the markers that
// OnOrderTargetSelected lowered.
void SoldierOrderCandidateView::OnOrderTargetUnselected(Quillon::AgentSet* candidates)
{
    if (Holds(candidates)) {
        _orderCandidateBehaviour->Activate(false);
    }
}

// Lowers the markers of the soldiers not chosen. With agent 7 selected, the view of agent 7 keeps
// its marker for the validation and the view of agent 9 hides its own.
void SoldierOrderCandidateView::OnOrderTargetSelected(uint32_t agentId)
{
    if (_orderCandidateBehaviour && _agent && agentId != _agent->id) {
        _orderCandidateBehaviour->Deactivate();
    }
}

void SoldierOrderCandidateView::OnMainAgentChanged(std::string_view team, uint32_t)
{
    if (_orderCandidateBehaviour && team == TeamHelper::BLUE) {
        _orderCandidateBehaviour->Deactivate();
    }
}

void SoldierOrderCandidateView::OnOrderStateChanged(const OrderConfig&, OrderState state)
{
    if (!_orderCandidateBehaviour || !_agent) {
        return;
    }
    // There is no return here: the state is still examined below, even with no order left playing.
    if (!_ordersModel->IsAnyOrderPlayingForTeam(TeamHelper::BLUE)) {
        _orderCandidateBehaviour->Deactivate();
    }
    // Only a confirmed choice goes on as the order's target: a READY is a cancel or a cooldown's end, and must not
    // launch the order at whichever soldier was touched last.
    if (state == OrderState::READY) {
        _orderCandidateBehaviour->Deactivate();
        return;
    }
    if (state != OrderState::TARGET_VALIDATION) {
        return;
    }
    // The state change names no soldier, so the view compares the current soldier with its own
    // agent. The views of the other soldiers lower their markers and dispatch nothing.
    const Ref<SoldierAgent>& current = battleSoldiersModel->CurrentSoldier();
    if (!current || current->Id() != _agent->id) {
        _orderCandidateBehaviour->Deactivate();
        return;
    }
    _orderCandidateBehaviour->PlayValidation();
    Dispatch(New<OrderTargetSelectionChangeEvent>(OrderTargetSelectionChangeEvent::SET_TARGET, TeamHelper::BLUE,
                                                  _agent->id));
}

void SoldierOrderCandidateView::OnBattlePausedByUser()
{
    if (_orderCandidateBehaviour) {
        _orderCandidateBehaviour->Pause();
    }
}

void SoldierOrderCandidateView::OnBattleResumedByUser()
{
    if (_orderCandidateBehaviour) {
        _orderCandidateBehaviour->Unpause();
    }
}

// Taps outside TARGET_SELECTION are ignored, so a second tap has no effect once the choice has
// gone to validation. The selection is stored before the target is set because OnOrderStateChanged
// recognises the chosen soldier by CurrentSoldier.
void SoldierOrderCandidateView::OnCandidateTapped()
{
    if (!_agent || !soldierAgent) {
        return;
    }
    if (_ordersModel->GetPlayingOrderState(TeamHelper::BLUE) != OrderState::TARGET_SELECTION) {
        return;
    }
    battleSoldiersModel->SetSelection(soldierAgent.Get(), false);
    _ordersModel->SetOrderTarget(_agent->id);
    Dispatch(New<OrderTargetSelectionChangeEvent>(OrderTargetSelectionChangeEvent::VALIDATE_TARGET, TeamHelper::BLUE,
                                                  _agent->id));
}

// Matches by id, not by pointer, and skips null entries. It answers false until the marker exists,
// so callers may use _orderCandidateBehaviour after a true without testing it.
bool SoldierOrderCandidateView::Holds(const Quillon::AgentSet* candidates) const
{
    if (!candidates || !_agent || !_orderCandidateBehaviour) {
        return false;
    }
    for (const Ref<Quillon::Agent>& candidate : candidates->Agents()) {
        if (candidate && candidate->id == _agent->id) {
            return true;
        }
    }
    return false;
}

} // namespace Halberd
