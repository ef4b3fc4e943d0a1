/*
 * Plays the player's orders by itself when the battle's set-up asks for it. A looping timer, tied
 * to an AI environment, starts with the running battle and stops at the outro; each loop tries one
 * order button and moves on to the next after a success. Each started order then gets its own
 * routine, which waits on game time and picks or cancels its target. The timer is remade whenever
 * an environment is added and released when one is removed, so the other methods test it before
 * use.
 */
#include "game/ui/god-mode/SimulateBlueOrderView.h"

#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Timer.h"
#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scenes.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/ui/battle/orders/BattleOrderButton.h"
#include "game/ui/battle/orders/BattleOrderView.h"
#include "game/ui/battle/orders/OrderCandidateBehaviours.h"

namespace Halberd {

namespace {

/// Each check waits this many delays at most for an order's splash to end.
constexpr int MAX_SPLASH_CHECKS = 20;

SoldierOrderCandidateBehaviour* FirstOfferedCandidate()
{
    for (SoldierOrderCandidateBehaviour* candidate :
         Global<Scenes>().FindComponents<SoldierOrderCandidateBehaviour>()) {
        if (candidate->IsPlaying()) {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace

void SimulateBlueOrderView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _battleModel = GetTesselModel<BattleModel>(this);
    _manualSetupModel = GetTesselModel<ManualSetupModel>(this);
    _ordersModel = GetTesselModel<OrdersModel>(this);
    _battleModel->battleStateChanged.Bind({this, &Self::OnBattleStateChanged});
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    // An environment that exists already was added before this view listened, so its timer is made
    // here rather than through the signal.
    if (worlds.GetEnvironment(0)) {
        PrepareTimer(0);
    }
    worlds.environmentAdded.Bind({this, &Self::PrepareTimer});
    worlds.environmentRemoved.Bind({this, &Self::OnEnvironmentRemoved});
}

void SimulateBlueOrderView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    worlds.environmentAdded.Unbind({this, &Self::PrepareTimer});
    worlds.environmentRemoved.Unbind({this, &Self::OnEnvironmentRemoved});
    ReleaseTimer();
}

// Replaces the timer with one bound to the given environment, but does not start it: that waits
// for BATTLE_RUNNING in OnBattleStateChanged. Without such an environment the current timer is
// kept.
void SimulateBlueOrderView::PrepareTimer(int layerId)
{
    const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(layerId);
    if (!world) {
        return;
    }
    ReleaseTimer();
    _orderSelectionTimer = New<Quillon::Timer>(TIMER_NAME, TIMER_DURATION, TIMER_TICK_RATE, true, world);
    _orderSelectionTimer->looped.Bind({this, &Self::OnTimerLooped});
}

void SimulateBlueOrderView::OnEnvironmentRemoved(int)
{
    ReleaseTimer();
}

// Harmless to call twice, since the reference is cleared after disposal. The listener is unbound
// first, so a disposed timer no longer leads back here.
void SimulateBlueOrderView::ReleaseTimer()
{
    if (_orderSelectionTimer) {
        _orderSelectionTimer->looped.Unbind({this, &Self::OnTimerLooped});
        _orderSelectionTimer->Dispose();
        _orderSelectionTimer = nullptr;
    }
}

void SimulateBlueOrderView::OnBattleStateChanged(BattleStateType state)
{
    // The setting is read at each state change, so without automation the timer is never started.
    if (!_manualSetupModel->setup.automateBlueOrder) {
        return;
    }
    if (state == BattleStateType::BATTLE_RUNNING) {
        // The player's buttons only: in PvP the opponent's side launches its orders by itself.
        _battleOrderView = Global<Scenes>().FindComponent<BattleOrderView>();
        _battleOrderButtons = _battleOrderView ? _battleOrderView->Buttons() : std::vector<Handle<BattleOrderButton>>();
        if (_orderSelectionTimer) {
            _orderSelectionTimer->Start();
        }
    } else if (state == BattleStateType::OUTRO && _orderSelectionTimer) {
        _orderSelectionTimer->Stop();
    }
}

void SimulateBlueOrderView::OnTimerLooped(Quillon::Timer&)
{
    if (_battleOrderButtons.empty() || !_battleOrderView) {
        return;
    }
    // The index outlives a battle while the buttons are collected anew, so it may lie past a
    // shorter list: index 3 with 3 buttons goes back to 0.
    if (_orderButtonIndex >= std::ssize(_battleOrderButtons)) {
        _orderButtonIndex = 0;
    }
    const Handle<BattleOrderButton> button = _battleOrderButtons[_orderButtonIndex];
    if (!button) {
        return;
    }
    const uint32_t orderId = button->orderId;
    bool hasSucceeded = false;
    _battleOrderView->TryInitBattleOrderButton(*button, orderId, hasSucceeded);
    // A refused order leaves the index alone, so the same button is tried again at the next loop.
    if (!hasSucceeded) {
        return;
    }
    StartRoutine(CheckCandidates(button, orderId));
    // With 3 buttons, successes go through 0, 1, 2 and then 0 again.
    _orderButtonIndex = (_orderButtonIndex + 1) % std::ssize(_battleOrderButtons);
}

/// A target selection pauses the AI world, and this view's timer with it, so the choice is made here, on game time,
/// as a tap on the first marker would make it.
Task<> SimulateBlueOrderView::CheckCandidates(Handle<BattleOrderButton> button, uint32_t orderId)
{
    // With 20 checks of 0.5 seconds, an order still in INIT or SPLASH is given up after about 10
    // seconds, without being cancelled.
    for (int check = 0; check < MAX_SPLASH_CHECKS; ++check) {
        co_await WaitSeconds(CANDIDATE_SELECTION_DELAY);
        const OrderState state = _ordersModel->GetOrderState(TeamHelper::BLUE, orderId);
        if (state == OrderState::INIT || state == OrderState::SPLASH) {
            continue;
        }
        // Any other state has no target to choose. The view is tested again because it may have
        // gone during the wait.
        if (state != OrderState::TARGET_SELECTION || !_battleOrderView) {
            co_return;
        }
        if (SoldierOrderCandidateBehaviour* candidate = FirstOfferedCandidate()) {
            candidate->tapped.Execute();
        } else {
            // With no candidate on offer the targeting would stay open and keep the AI world
            // paused, so it is cancelled.
            _battleOrderView->CancelOrderTargeting(button.Get());
        }
        co_return;
    }
}

} // namespace Halberd
