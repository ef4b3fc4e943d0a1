/*
 * Turns order events into changes of the order models, with one short Execute for each kind of
 * event. Tactics and selected orders are kept in PlayerProgressionModel under a game mode and a
 * loadout reference, both taken from the current battle context. Live changes go to OrdersModel
 * instead, addressed by team and, for some events, by order id. An event that finds no context,
 * order or candidate is dropped without an error.
 */
#include "game/battle/controllers/OrderControllers.h"

#include "ai/runtime/agents/AgentSet.h"
#include "base/containers/Lists.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/orders/SoldierOrdersModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/events/OrderEvents.h"
#include "game/helpers/battle/PlayerLoadoutHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"

namespace Halberd {

namespace {

// The reference is one half of the key of a loadout and the game mode is the other. The campaign
// configuration is needed to resolve it from the context.
uint32_t LoadoutReferenceOf(const BattleContext& context)
{
    return MissionsHelper::GetSelectedPlayerLoadoutReferenceId(&context,
                                                               *GameAccessor::GetModel<CampaignsConfigModel>());
}

// Linked modes share their order tactics; SelectOrderTacticController writes a choice to the
// loadouts of each of them.
bool IsLinkedForOrders(GameMode mode)
{
    return Contains(PlayerLoadoutHelper::linkedGameModeForOrders, mode);
}

} // namespace

void InitializeOrderSelectionController::Execute()
{
    const Ref<BattleContext> context = GameAccessor::GetModel<TeamDeploymentModel>()->CurrentBattleContext();
    // Without a battle context there is no mode or reference to look up, so the selection in
    // OrdersModel stays as it was.
    if (!context) {
        return;
    }
    PlayerProgressionModel& progression = *GetModel<PlayerProgressionModel>();
    const uint32_t reference = LoadoutReferenceOf(*context);
    const std::vector<uint32_t> orderIds = progression.GetSelectedOrderIds(context->mode, reference);
    const OrderedMap<uint32_t, PlayerLoadout::Tactics> tactics = progression.GetTactics(context->mode, reference);
    // BLUE is the player's side here; the PvP controllers fill RED with the opponent's orders
    // through the same call.
    GetModel<OrdersModel>()->SetOrdersSelection(*GameAccessor::GetModel<OrdersConfigModel>(), TeamHelper::BLUE,
                                                orderIds, tactics);
}

void LockOrderController::Execute()
{
    const Ref<OrderBoolEvent> event = GetEvent<OrderBoolEvent>();
    if (const Ref<Order> order = GetModel<OrdersModel>()->FindOrder(event->team, event->orderId)) {
        // The apply flag decides between setting and lifting, and the mask tells which locks are
        // meant.
        order->Lock(event->apply, event->mask);
    }
}

void ChangeOrderStateController::Execute()
{
    const Ref<OrderStateEvent> event = GetEvent<OrderStateEvent>();
    const Handle<OrdersModel> orders = GetModel<OrdersModel>();
    if (const Ref<Order> order = orders->FindOrder(event->team, event->orderId)) {
        orders->SetOrderState(order, event->state);
    }
}

void SetOrderTargetController::CreationComplete()
{
    // Both handles are fetched once at creation, so Execute and SetTarget rely on CreationComplete
    // having run.
    _ordersModel = GetModel<OrdersModel>();
    _pauseService = GetService<BattlePauseService>();
}

void SetOrderTargetController::Execute()
{
    const Ref<OrderTargetSelectionChangeEvent> event = GetEvent<OrderTargetSelectionChangeEvent>();
    // One event type carries two requests: the VALIDATE_TARGET id confirms the target, and other
    // ids choose one.
    if (event->id == OrderTargetSelectionChangeEvent::VALIDATE_TARGET) {
        if (const Ref<Order> playing = _ordersModel->PlayingOrder(event->teamName)) {
            _ordersModel->SetOrderState(playing, OrderState::TARGET_VALIDATION);
        }
        // Returns even when the team has no playing order, so a confirmation never reaches
        // SetTarget and its targetId is not read.
        return;
    }
    SetTarget(event->teamName, event->targetId);
}

void SetOrderTargetController::SetTarget(const std::string& team, uint32_t targetId)
{
    const Ref<Order> playing = _ordersModel->PlayingOrder(team);
    if (!playing || !playing->candidates) {
        return;
    }
    // Only an agent among the playing order's candidates is accepted. With candidates 3 and 8,
    // target 8 is set and the battle resumes, while target 5 changes nothing and does not resume
    // it.
    for (const Ref<Quillon::Agent>& candidate : playing->candidates->Agents()) {
        if (candidate->id == targetId) {
            // The main agent is set before the battle resumes, so the order has its target when
            // time runs on.
            _ordersModel->SetOrderMainAgentId(playing, targetId);
            _pauseService->ResumeBattle();
            return;
        }
    }
}

void StartOrderTacticController::Execute()
{
    const Ref<OrderTacticEvent> event = GetEvent<OrderTacticEvent>();
    GetModel<OrdersModel>()->StartOrderTactic(event->team, event->rankIndex);
}

void SelectOrderIndexController::Execute()
{
    GetModel<PlayerSessionModel>()->currentOrderSlot = GetEvent<SelectOrderIndexEvent>()->selectedOrderIndex;
}

void SelectOrderTacticController::Execute()
{
    const Ref<SelectOrderTacticEvent> event = GetEvent<SelectOrderTacticEvent>();
    const Ref<BattleContext> context = GameAccessor::GetModel<TeamDeploymentModel>()->CurrentBattleContext();
    if (!context) {
        return;
    }
    PlayerProgressionModel& progression = *GetModel<PlayerProgressionModel>();
    // An unlinked mode keeps its choice to itself: just the loadout of the current context is
    // written.
    if (!IsLinkedForOrders(context->mode)) {
        progression.SetLoadoutOrderTactics(context->mode, LoadoutReferenceOf(*context), event->orderId, event->tactics);
        return;
    }
    // Walk a copy: setting tactics may create or replace loadouts.
    const std::vector<Ref<PlayerLoadout>> loadouts = progression.playerLoadouts;
    for (const Ref<PlayerLoadout>& loadout : loadouts) {
        if (IsLinkedForOrders(loadout->gameMode)) {
            progression.SetLoadoutOrderTactics(loadout->gameMode, loadout->referenceId, event->orderId, event->tactics);
        }
    }
}

void SoldierOrdersController::Execute()
{
    const Ref<SoldierOrdersEvent> event = GetEvent<SoldierOrdersEvent>();
    SoldierOrdersModel& model = *GetModel<SoldierOrdersModel>();
    // Each event replaces the four fields as a whole and nothing is added up, so the sender has to
    // supply the complete report.
    model.fullAuto = event->fullAuto;
    model.modeSwitches = event->modeSwitches;
    model.autoSoldier = event->autoSoldiers;
    model.abilityTrigger = event->abilityTriggers;
}

} // namespace Halberd
