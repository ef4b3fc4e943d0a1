/*
 * Runs what the order buttons of one side share, from start-up to teardown. OnBattleStateChanged
 * filters the battle's states and hands them to the subclass, while BuildButtons gives the side's
 * orders their slots, subscribes to them and asks for their first lock. From then on each order's
 * signals arrive at the subclass's handlers, and FollowOrderState turns a state change into locks,
 * pauses or delayed red launches. Order changes leave as dispatched events rather than as direct
 * writes to the model.
 */
#include "game/ui/battle/orders/AbstractOrderButtonsView.h"

#include "ai/runtime/world/EnvironmentManager.h"
#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "engine/loop/Time.h"
#include "engine/ui/text/Text.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/orders/Order.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/flow/events/OrderEvents.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/text/PlayerNames.h"

namespace Halberd {

using Quillon::EnvironmentManager;

void AbstractOrderButtonsView::Describe(TypeBuilder<AbstractOrderButtonsView>& type)
{
    type.Field("_playerNameText", &Self::_playerNameText);
    type.Field("_team", &Self::_team);
}

void AbstractOrderButtonsView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _battlePauseService = GetService<BattlePauseService>();
    _ordersModel = GetTesselModel<OrdersModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _pvpModel = GetModel<PvpModel>();
    _guildModel = GetModel<GuildModel>();

    EnvironmentManager& worlds = EnvironmentManager::Instance();
    _environment = worlds.GetEnvironment(0);
    // The environment may not exist yet at start-up. The flag records that the subscription is
    // open, so OnCustomDestroy knows whether there is one to drop.
    if (!_environment) {
        _isEnvironmentAwaited = true;
        worlds.environmentAdded.SetBound({this, &Self::OnEnvironmentAdded}, true);
    }
    _battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);

    const ConstantsConfigModel::Table& constants = GetModel<ConstantsConfigModel>()->constantsById;
    _splashDuration = constants.At(ConstantsIdHelper::ORDER_SPLASH_DURATION);
    _redOrderEmphasisDuration = constants.At(ConstantsIdHelper::RED_ORDER_START_EMPHASIS_DURATION);
    _redOrderInitDelay = constants.At(ConstantsIdHelper::RED_ORDER_START_DELAY_DURATION);
    // The name is the key for finding this side's orders in OrdersModel and goes out with each
    // order event, so it has to be set before BuildButtons or BindOrder runs.
    _teamName = _team == TeamEnum::RED ? TeamHelper::RED : _team == TeamEnum::BLUE ? TeamHelper::BLUE : "";
}

void AbstractOrderButtonsView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_isEnvironmentAwaited) {
        EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    }
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
        // Both pause handlers are dropped whether or not a pause is running, so a battle resumed
        // after this point cannot change an order through a destroyed view.
        _battleModel->paused.Unbind({this, &Self::OnSplashPauseChanged});
        _battleModel->paused.Unbind({this, &Self::OnTargetSelectionPauseChanged});
    }
    if (!_ordersModel) {
        return;
    }
    _ordersModel->disableOrder.Unbind({this, &Self::OnDisableOrder});
    _ordersModel->mainAgentChanged.Unbind({this, &Self::OnMainAgentChanged});
    for (int slot = 0; slot < Count(_teamOrderConfigs); ++slot) {
        UnbindButton(slot);
        BindOrder(_teamOrderConfigs[slot]->id, false);
    }
}

void AbstractOrderButtonsView::BindOrdersModel()
{
    _ordersModel->disableOrder.SetBound({this, &Self::OnDisableOrder}, true);
    _ordersModel->mainAgentChanged.SetBound({this, &Self::OnMainAgentChanged}, true);
}

// Slots are positions in the side's config list: configs with ids 17 and 23 give the map 17 to 0
// and 23 to 1, which SlotOf reads later. A side without configs builds no buttons.
void AbstractOrderButtonsView::BuildButtons()
{
    _idToIndex.Clear();
    const std::vector<Ref<OrderConfig>>* configs = _ordersModel->teamToConfigs.Find(_teamName);
    if (!configs) {
        return;
    }
    _teamOrderConfigs = *configs;
    for (int slot = 0; slot < Count(_teamOrderConfigs); ++slot) {
        const OrderConfig& config = *_teamOrderConfigs[slot];
        _idToIndex.Set(config.id, slot);
        // A red order still marked as playing from the last battle would otherwise keep
        // RelaunchRedOrder from launching anything.
        if (!IsBlue()) {
            _hasOrderPlaying = false;
        }
        FillButton(slot, config);
        // The signals are bound before the lock is requested, so that the lock's own update can
        // reach OnOrderLockUpdated and give the button its locked look.
        BindOrder(config.id, true);
        LockOrder(config.id, true, BUILT_LOCK);
    }
    if (_ordersModel->disableSecondOrder) {
        HideSlot(1);
    }
    if (_ordersModel->disableFirstOrder) {
        HideSlot(0);
    }
}

void AbstractOrderButtonsView::OnEnvironmentAdded(int layerId)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    worlds.environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    _isEnvironmentAwaited = false;
    _environment = worlds.GetEnvironment(layerId);
}

void AbstractOrderButtonsView::OnDisableOrder(int index, bool isDisabled)
{
    const int slot = index == 0 ? 0 : 1;
    if (isDisabled) {
        HideSlot(slot);
    } else {
        ShowSlot(slot);
    }
}

// Tests the disable flag on each call, so a caller that waited before showing the slot still gets
// the model's current answer.
void AbstractOrderButtonsView::ShowSlot(int slot)
{
    if ((IsBlue() || IsPvpBattle()) && !IsSlotDisabled(slot)) {
        ShowButton(slot);
    }
}

bool AbstractOrderButtonsView::IsSlotDisabled(int slot) const
{
    if (slot == 0) {
        return _ordersModel->disableFirstOrder;
    }
    return slot == 1 && _ordersModel->disableSecondOrder;
}

// Needs a current battle context, which OnBattleStateChanged has checked by the time a state
// reaches the subclass. Modes other than the two PvP ones leave the text as it was.
void AbstractOrderButtonsView::FillOpponentName()
{
    if (!_playerNameText) {
        return;
    }
    const GameMode mode = teamDeploymentModel->CurrentBattleContext()->mode;
    if (mode == GameMode::GUILD_PVP) {
        _playerNameText->SetText(
            PlayerNames::Shown(At(_guildModel->pvpMatchs, _guildModel->pvpMatchIndex)->UniqueName()));
    } else if (mode == GameMode::PVP) {
        _playerNameText->SetText(
            PlayerNames::Shown(At(_pvpModel->opponentMatchs, _pvpModel->OpponentMatchIndex())->UniqueName()));
    }
}

// One flag serves both directions, so the four signals bound while building are the same four
// dropped on teardown. An id that the model does not know is skipped.
void AbstractOrderButtonsView::BindOrder(uint32_t orderId, bool isBound)
{
    const Ref<Order> order = _ordersModel->FindOrder(_teamName, orderId);
    if (!order) {
        return;
    }
    order->lockUpdated.SetBound({this, &Self::OnOrderLockUpdated}, isBound);
    order->stateChanged.SetBound({this, &Self::OnOrderStateChanged}, isBound);
    order->timerTicked.SetBound({this, &Self::OnOrderTimerTicked}, isBound);
    order->timerStopped.SetBound({this, &Self::OnOrderTimerStopped}, isBound);
}

// A red view outside PvP drops out here, so neither its buttons nor its name panel react to the
// battle. At arena set-up the loop covers the orders built so far, which is none before the first
// BuildButtons; the subclass still receives the state afterwards.
void AbstractOrderButtonsView::OnBattleStateChanged(BattleStateType state)
{
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    if (!context || (!IsBlue() && !context->IsPvp())) {
        return;
    }
    if (state == BattleStateType::ARENA_SETUP) {
        for (int slot = 0; slot < Count(_teamOrderConfigs); ++slot) {
            HideSlot(slot);
        }
        SetNamePanelShown(false);
    }
    FollowBattleState(state);
}

// The slot is -1 for an order that has none. The tests before LockOrder matter, because
// OtherOrderId(-1) would return the order in slot 0. INIT in slot 0 locks slot 1's order under
// LAUNCH_LOCK, and COOLDOWN in slot 0 asks to lift that lock alone, leaving BUILT_LOCK out of the
// request.
void AbstractOrderButtonsView::FollowOrderState(int slot, OrderState state)
{
    switch (state) {
    case OrderState::COOLDOWN:
        if (slot >= 0) {
            LockOrder(OtherOrderId(slot), false, LAUNCH_LOCK);
        }
        if (!IsBlue() && IsBattleRunning()) {
            _hasOrderPlaying = false;
            StartRoutine(RelaunchRedOrder());
        }
        break;
    case OrderState::READY:
        _ordersModel->ordersAvailable.Execute();
        if (!IsBlue() && IsBattleRunning()) {
            StartRoutine(RelaunchRedOrder());
        }
        break;
    case OrderState::INIT:
        if (slot >= 0) {
            LockOrder(OtherOrderId(slot), true, LAUNCH_LOCK);
        }
        break;
    case OrderState::SPLASH:
        if (IsBlue()) {
            StartSplashPause();
        } else {
            StartRoutine(EmphasizeRedOrder());
        }
        break;
    default:
        break;
    }
}

void AbstractOrderButtonsView::StartSplashPause()
{
    _battlePauseService->PauseBattle(_splashDuration);
    _battleModel->paused.SetBound({this, &Self::OnSplashPauseChanged}, true);
}

// Hears both edges of the pause and acts on its end only. Unbinding first keeps a later pause,
// such as one the user makes, from sending the change to ACTIVE again.
void AbstractOrderButtonsView::OnSplashPauseChanged(bool isPaused)
{
    if (isPaused) {
        return;
    }
    _battleModel->paused.Unbind({this, &Self::OnSplashPauseChanged});
    ChangeOrderState(_ordersModel->GetPlayingOrderId(_teamName), OrderState::ACTIVE);
}

void AbstractOrderButtonsView::StartTargetSelectionPause()
{
    _battlePauseService->PauseBattle(0);
    _isTargetSelectionPauseHeld = true;
    _battleModel->paused.SetBound({this, &Self::OnTargetSelectionPauseChanged}, true);
}

// Handles a pause that ended without ReleaseTargetSelectionPause, which unbinds this method first.
// A chosen agent makes the order ACTIVE; with NO_AGENT the subclass decides through
// StateWithoutTarget. If no order is playing any more, only the flag and the binding are cleared.
void AbstractOrderButtonsView::OnTargetSelectionPauseChanged(bool isPaused)
{
    if (isPaused) {
        return;
    }
    _isTargetSelectionPauseHeld = false;
    _battleModel->paused.Unbind({this, &Self::OnTargetSelectionPauseChanged});
    const Ref<Order> playing = _ordersModel->PlayingOrder(_teamName);
    if (playing) {
        const bool hasTarget = playing->mainAgentId != Order::NO_AGENT;
        ChangeOrderState(playing->config->id, hasTarget ? OrderState::ACTIVE : StateWithoutTarget());
    }
}

void AbstractOrderButtonsView::ReleaseTargetSelectionPause()
{
    // The cancel has already put the order back: the battle running on must not launch it.
    _battleModel->paused.Unbind({this, &Self::OnTargetSelectionPauseChanged});
    // Only a pause that this view still holds is resumed: a second call, or one after
    // OnMainAgentChanged, stops here and does not end a pause held elsewhere.
    if (!_isTargetSelectionPauseHeld) {
        return;
    }
    _isTargetSelectionPauseHeld = false;
    _battlePauseService->ResumeBattle();
}

void AbstractOrderButtonsView::OnMainAgentChanged(std::string_view team, uint32_t)
{
    // The target's controller has let the battle run on with the source that this view took.
    if (team == _teamName) {
        _isTargetSelectionPauseHeld = false;
    }
}

// The red splash does not pause the battle: the order waits out the emphasis time and then turns
// ACTIVE. The id is read after the wait, so it is the order playing at that moment.
Task<> AbstractOrderButtonsView::EmphasizeRedOrder()
{
    co_await Engine::WaitSeconds(_redOrderEmphasisDuration);
    ChangeOrderState(_ordersModel->GetPlayingOrderId(_teamName), OrderState::ACTIVE);
}

// Launches at most one order. If both are free after the delay, the first is sent to INIT and sets
// _hasOrderPlaying, and the second fails the test. The same flag stops another routine, started by
// a different state change, from launching over it.
Task<> AbstractOrderButtonsView::RelaunchRedOrder()
{
    co_await Engine::WaitSeconds(_redOrderInitDelay);
    for (const Ref<OrderConfig>& config : _teamOrderConfigs) {
        const Ref<Order> order = _ordersModel->FindOrder(_teamName, config->id);
        if (order && !order->IsLocked() && !_hasOrderPlaying) {
            _hasOrderPlaying = true;
            ChangeOrderState(config->id, OrderState::INIT);
        }
    }
}

void AbstractOrderButtonsView::ChangeOrderState(uint32_t orderId, OrderState state) const
{
    Dispatch(New<OrderStateEvent>(OrderStateEvent::CHANGE_STATE, _teamName, orderId, state));
}

void AbstractOrderButtonsView::LockOrder(uint32_t orderId, bool apply, int mask) const
{
    Dispatch(New<OrderBoolEvent>(OrderBoolEvent::ORDER_LOCK, _teamName, orderId, apply, mask));
}

int AbstractOrderButtonsView::SlotOf(uint32_t orderId) const
{
    return _idToIndex.GetOr(orderId, -1);
}

uint32_t AbstractOrderButtonsView::OtherOrderId(int slot) const
{
    const int other = slot == 0 ? 1 : 0;
    return HasIndex(_teamOrderConfigs, other) ? _teamOrderConfigs[other]->id : OrdersModel::NO_ORDER;
}

bool AbstractOrderButtonsView::IsBattleRunning() const
{
    return _battleModel->BattleState() == BattleStateType::BATTLE_RUNNING;
}

bool AbstractOrderButtonsView::IsPvpBattle() const
{
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    return context && context->IsPvp();
}

} // namespace Halberd
