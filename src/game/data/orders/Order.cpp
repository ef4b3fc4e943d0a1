/*
 * Runs one order through its states with a single timer that serves both the active phase and the
 * cooldown. `ChangeState` starts the timer, and the timer's stop leads back into `ChangeState`:
 * ACTIVE goes to STOP, and COOLDOWN goes to READY. The timer belongs to an AI world, so one must
 * have been added before the order becomes active or cools down. Locks are bits in one mask, so
 * several causes can hold the order at once.
 */
#include "game/data/orders/Order.h"

#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Timer.h"
#include "game/helpers/battle/OrdersHelper.h"

namespace Halberd {

using Quillon::EnvironmentManager;

namespace {

/// Seconds, until a start gives the real duration.
constexpr float ENDLESS = 2147483648.0f;

} // namespace

Order::Order(Ref<OrderConfig> orderConfig, std::vector<int> tactics, std::string teamName)
    : config(std::move(orderConfig)), team(std::move(teamName)), selectedTactics(std::move(tactics))
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    worlds.environmentAdded.Bind({this, &Order::OnEnvironmentAdded});
    worlds.environmentRemoved.Bind({this, &Order::OnEnvironmentRemoved});
    // A world that already exists will not be announced again, so its timer is made here.
    if (worlds.GetEnvironment(0)) {
        OnEnvironmentAdded(0);
    }
}

void Order::Dispose()
{
    stateChanged.Dispose();
    timerTicked.Dispose();
    timerStopped.Dispose();
    lockUpdated.Dispose();
    DisposeTimer();
    // The manager outlives the order, so its signals must let go of it here.
    EnvironmentManager::Instance().environmentAdded.UnbindAll(this);
    EnvironmentManager::Instance().environmentRemoved.UnbindAll(this);
}

void Order::ChangeState(OrderState state)
{
    // Keeps the order alive if a listener drops the last other reference during the call.
    const Ref<Order> keep = this;
    switch (state) {
    case OrderState::COOLDOWN:
        StartCooldown();
        break;
    case OrderState::READY:
        Lock(false, OrdersHelper::COOLDOWN_LOCKER);
        break;
    case OrderState::INIT:
        ++initCount;
        break;
    case OrderState::ACTIVE:
        ++activeCount;
        StartTimer(config->duration);
        break;
    default:
        break;
    }
    // Set after the switch, because `StartCooldown` still needs the state being left. Listeners to
    // `lockUpdated` therefore still see the old state, and those to `stateChanged` the new one.
    _state = state;
    stateChanged.Execute(*config, state);
}

void Order::ExpendDuration(float seconds)
{
    if (_state == OrderState::ACTIVE) {
        ChangeTimerDuration(seconds);
    }
}

void Order::ReduceCooldownDuration(float seconds)
{
    if (_state == OrderState::COOLDOWN) {
        ChangeTimerDuration(-seconds);
    }
}

void Order::UpdateCooldownBoost(float cooldownBoost)
{
    if (_state == OrderState::COOLDOWN) {
        // The share is of the configured cooldown, not of the time left: a cooldown of 20 and a
        // boost of 0.25 add 5 to the total time.
        _timer->SetTotalTime(_timer->TotalTime() + config->cooldown * cooldownBoost);
    }
}

bool Order::IsLocked() const
{
    // An active order that runs on through transitions ignores the transition lock; any other lock
    // still holds it.
    const bool outlastsTransition = config->runOnTransition && _state == OrderState::ACTIVE;
    return (outlastsTransition ? _lock & ~OrdersHelper::TRANSITION_LOCKER : _lock) != 0;
}

void Order::Lock(bool apply, int mask)
{
    const bool wasLocked = IsLocked();
    _lock = apply ? _lock | mask : _lock & ~mask;
    // A transition lock is announced only if it changes the outcome. Any other mask is announced
    // each time, even when the order stays locked.
    if (mask != OrdersHelper::TRANSITION_LOCKER || IsLocked() != wasLocked) {
        lockUpdated.Execute(*config, IsLocked());
    }
}

void Order::StartCooldown()
{
    Lock(true, OrdersHelper::COOLDOWN_LOCKER);
    const bool choseNoTarget = _state == OrderState::TARGET_SELECTION;
    // With a cooldown of 30 and a reduction of 5 the timer gets 25. An order that leaves target
    // selection gets `noSelectionCooldown` instead, without the reduction.
    StartTimer(choseNoTarget ? config->noSelectionCooldown : config->cooldown - nextCooldownReduction);
    nextCooldownReduction = 0;
    mainAgentId = NO_AGENT;
}

void Order::StartTimer(float duration)
{
    if (_timer->IsRunning()) {
        _timer->Reset(false);
    } else {
        _timer->Start();
    }
    // Replaces the endless time that the timer was made with.
    _timer->SetTime(duration);
}

void Order::ChangeTimerDuration(float seconds)
{
    if (_timer->IsRunning()) {
        // Stops at zero: with 3 seconds left, taking off 5 gives 0 and not -2.
        _timer->SetTime(std::max(0.0f, _timer->Time() + seconds));
    }
}

void Order::DisposeTimer()
{
    // There is no timer before the first world. The reference is kept after disposal, so `Timer()`
    // still returns the object.
    if (_timer) {
        _timer->Dispose();
    }
}

void Order::OnEnvironmentAdded(int layerId)
{
    // The old timer goes first, since a timer stays bound to the world it was made for.
    DisposeTimer();
    const Ref<Quillon::Environment> world = EnvironmentManager::Instance().GetEnvironment(layerId);
    _timer = New<Quillon::Timer>(TIMER_NAME, ENDLESS, TICK_RATE, false, world);
    _timer->ticked.Bind({this, &Order::OnTimerTicked});
    _timer->stopped.Bind({this, &Order::OnTimerStopped});
}

void Order::OnEnvironmentRemoved(int)
{
    DisposeTimer();
}

void Order::OnTimerTicked(Quillon::Timer& timer)
{
    timerTicked.Execute(*config, timer);
}

void Order::OnTimerStopped(Quillon::Timer& timer)
{
    if (_state == OrderState::COOLDOWN) {
        ChangeState(OrderState::READY);
    } else if (_state == OrderState::ACTIVE) {
        ChangeState(OrderState::STOP);
    }
    // Comes last, so listeners already find the order in READY or STOP.
    timerStopped.Execute(*config, timer);
}

} // namespace Halberd
