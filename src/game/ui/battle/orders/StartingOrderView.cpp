/*
 * Turns battle and order state changes into calls on three panels that it instantiates under its
 * owner. The battle state decides when the order listener is bound, at arena set-up, and unbound,
 * out of battle. Order states then either fill the tactic and efficiency panels at once or start
 * one of two timers, whose stop handlers do the delayed work. The panels must exist before the
 * first state handler runs, because the handlers use them without a null check.
 */
#include "game/ui/battle/orders/StartingOrderView.h"

#include "base/text/FormatText.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/tessel/Timer.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/ids/OrderIdHelper.h"
#include "game/ui/battle/orders/OrderPanelBehaviours.h"

namespace Halberd {

void StartingOrderView::Describe(TypeBuilder<StartingOrderView>& type)
{
    type.Field("_startingOrderTemplate", &Self::_startingOrderTemplate).Required();
    type.Field("_orderTacticTemplate", &Self::_orderTacticTemplate).Required();
    type.Field("_orderEfficiencyTemplate", &Self::_orderEfficiencyTemplate).Required();
}

void StartingOrderView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _startingOrderBehaviour =
        &Instantiate(*_startingOrderTemplate, &Owner()).RequireComponent<StartingOrderBehaviour>();
    _orderTacticInstance = &Instantiate(*_orderTacticTemplate, &Owner()).RequireComponent<OrderTacticBehaviour>();
    _orderEfficiencyInstance =
        &Instantiate(*_orderEfficiencyTemplate, &Owner()).RequireComponent<OrderEfficiencyBehaviour>();
    _startingOrderBehaviour->SetActive(false);

    _ordersModel = GetTesselModel<OrdersModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _ordersConfigModel = GetModel<OrdersConfigModel>();
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    campaignModel = GetModel<CampaignsConfigModel>();
    _battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
    // Runs the set-up branch directly, so the panels are put away and the order listener is bound
    // without waiting for the battle to announce a state.
    OnBattleStateChanged(BattleStateType::ARENA_SETUP);
}

void StartingOrderView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    // Each timer is created the first time an order state needs it, so either can still be null
    // here.
    for (const Ref<Tessel::Timer>& timer : {_tacticDisplayTimer, _orderBehaviourDisplayTimer}) {
        if (timer) {
            timer->Dispose();
        }
    }
    // The hide action may still hold ShowStartingOrder bound to this view, which must not be
    // called once the view is gone.
    if (_orderTacticInstance) {
        _orderTacticInstance->RemoveHideActionInvocations();
    }
    if (_ordersModel) {
        _playerOrders.Unbind();
    }
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
}

void StartingOrderView::OnBattleStateChanged(BattleStateType state)
{
    // Returning before the line that hides the request leaves it on screen when the battle enters
    // its running state; every other state takes it down.
    if (state == BattleStateType::BATTLE_RUNNING) {
        return;
    }
    _startingOrderBehaviour->SetActive(false);
    switch (state) {
    case BattleStateType::OUT_OF_BATTLE:
        _playerOrders.Unbind();
        break;
    case BattleStateType::ARENA_SETUP:
        _orderTacticInstance->DisablePanel();
        _orderEfficiencyInstance->Hide();
        // The counterpart of the unbinding in OUT_OF_BATTLE: the listener stays bound through the
        // other battle states, CLEAN included.
        _playerOrders.Bind(_ordersModel.Get(), {.orderStateChanged = {this, &Self::OnOrderStateChanged}});
        break;
    case BattleStateType::CLEAN:
        _orderTacticInstance->DisablePanel();
        _orderEfficiencyInstance->Hide();
        break;
    default:
        break;
    }
}

void StartingOrderView::OnOrderStateChanged(const OrderConfig& config, OrderState state)
{
    // Any change of order state takes the request down first; only ShowStartingOrder brings it
    // back.
    _startingOrderBehaviour->SetActive(false);
    switch (state) {
    case OrderState::ACTIVE:
        ShowTactics(config);
        break;
    case OrderState::COOLDOWN:
        // Later cooldowns reuse this timer, so its stop handler is bound once. The tactic panel
        // stays up for the 2 seconds it runs, then starts its hide animation.
        if (!_tacticDisplayTimer) {
            _tacticDisplayTimer = New<Tessel::Timer>(TACTIC_END_DISPLAY_DURATION, false);
            _tacticDisplayTimer->stopped.Bind({this, &Self::OnTacticDisplayTimerStopped});
        }
        _orderEfficiencyInstance->Show();
        _tacticDisplayTimer->Reset(true);
        _tacticDisplayTimer->Start();
        break;
    // The request appears only if the selection outlasts the 4-second delay. If the player picks a
    // target after 3 seconds, the timer still runs out, but ShowStartingOrder finds another order
    // state and leaves the request hidden.
    case OrderState::TARGET_SELECTION:
        if (!_orderBehaviourDisplayTimer) {
            _orderBehaviourDisplayTimer = New<Tessel::Timer>(ORDER_BEHAVIOUR_DISPLAY_DURATION, false);
            _orderBehaviourDisplayTimer->stopped.Bind({this, &Self::OnOrderBehaviourDisplayTimerStopped});
        }
        _orderBehaviourDisplayTimer->Reset(true);
        _orderBehaviourDisplayTimer->Start();
        break;
    default:
        break;
    }
}

// Fills the tactic panel with the order's rank, its chosen tactics and its sprite, and the
// efficiency panel with its name. An order without a CRC is logged and leaves both panels
// untouched, since the player's progression is looked up by that CRC.
void StartingOrderView::ShowTactics(const OrderConfig& config)
{
    const std::uint32_t* key = OrderIdHelper::OrderIdToCRC().Find(static_cast<int>(config.id));
    if (!key) {
        LiveLogger::LogError(FormatText("Unknow Order with config id {0}", config.id));
        return;
    }
    const int* unlocked = _playerProgressionModel->orderRankUnlocked.Find(*key);
    if (!unlocked) {
        LiveLogger::LogError(FormatText("Can't find order crc {0} id {1} in player progression", *key, config.id));
    }
    // An order missing from the progression is logged above but still shown, with rank 0.
    const int rank = unlocked ? *unlocked : 0;
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    std::vector<int> tactics;
    // Without a current battle context the tactics stay empty and the panel is still initialised.
    if (context) {
        const uint32_t reference = MissionsHelper::GetSelectedPlayerLoadoutReferenceId(context.Get(), *campaignModel);
        const auto& byOrder = _playerProgressionModel->GetTactics(context->mode, reference);
        if (const std::vector<int>* chosen = byOrder.Find(config.id)) {
            tactics = *chosen;
        } else {
            // The panel then shows no letter.
            LiveLogger::LogWarning(FormatText("The loadout has no tactics for the order {0}", config.id));
        }
    }
    _orderTacticInstance->Init(rank, tactics, config.sprite);
    const Ref<OrderConfig>* configured = _ordersConfigModel->ordersById.Find(config.id);
    // An order that the configuration doesn't know gets an empty name.
    _orderEfficiencyInstance->Init(configured ? Localization::Get((*configured)->locName, true) : "");
    // A countdown left from the previous cooldown would otherwise hide the tactics just shown: an
    // order activated 1 second into the 2 would lose its panel 1 second later.
    if (_tacticDisplayTimer) {
        _tacticDisplayTimer->Pause();
    }
}

void StartingOrderView::OnTacticDisplayTimerStopped(Tessel::Timer&)
{
    _orderTacticInstance->StartHideAnimation();
}

// Decides when the request may appear: at once if the tactic panel is not visible, otherwise when
// that panel's hide action fires.
void StartingOrderView::OnOrderBehaviourDisplayTimerStopped(Tessel::Timer&)
{
    if (!_orderTacticInstance->Owner().IsActiveInHierarchy()) {
        ShowStartingOrder();
        return;
    }
    _orderTacticInstance->SubscribeExclusivelyToHideAction({this, &Self::ShowStartingOrder});
}

void StartingOrderView::ShowStartingOrder()
{
    // Time has passed since the selection began, through the timer and perhaps the wait for the
    // tactic panel, so the state is read again instead of being assumed.
    if (_ordersModel->GetPlayingOrderState(TeamHelper::BLUE) == OrderState::TARGET_SELECTION) {
        _startingOrderBehaviour->SetActive(true);
    }
    // Done whether or not the request was shown, so one wait leads to at most one call and a later
    // hiding of the panel doesn't bring the request back.
    _orderTacticInstance->RemoveHideActionInvocations();
}

} // namespace Halberd
