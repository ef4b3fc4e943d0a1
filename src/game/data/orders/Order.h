#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "base/signals/Signal.h"
#include "game/data/orders/OrderConfig.h"
#include "game/data/orders/OrderState.h"

#include <limits>

namespace Quillon {
class AgentSet;
class Timer;
} // namespace Quillon

namespace Halberd {

/// One team's order during a battle. Its timer, on the AI world's clock, counts either the duration or the cooldown.
class Order final : public Object
{
    DECLARE_TYPE(Order, Object);

public:
    static constexpr char TIMER_NAME[] = "Order";
    static constexpr float TICK_RATE = 1.0f / 30;
    static constexpr Quillon::AgentId NO_AGENT = std::numeric_limits<Quillon::AgentId>::max();

    /// It may be made before the battle's world.
    Order(Ref<OrderConfig> orderConfig, std::vector<int> tactics, std::string teamName);

    /// Stays readable afterwards.
    void Dispose();

    OrderState State() const { return _state; }

    /// Raises `stateChanged` also for the state that it is in. Launch an order through OrdersModel::SetOrderState.
    void ChangeState(OrderState state);

    /// Empty until there is a world.
    const Ref<Quillon::Timer>& Timer() const { return _timer; }

    /// Seconds. The first acts only while the order is active, the second only while it cools down.
    void ExpendDuration(float seconds);
    void ReduceCooldownDuration(float seconds);

    /// Skips this share of the configured cooldown, if it is cooling down.
    void UpdateCooldownBoost(float cooldownBoost);

    /// The masks are those of OrdersHelper.
    bool IsLocked() const;
    void Lock(bool apply, int mask);

    /// Replaces all the locks, and tells nobody.
    void SetLockForNewState(int lockMask) { _lock = lockMask; }

    const Ref<OrderConfig> config;
    const std::string team;

    /// For each rank the index of the chosen tactic, or OrdersHelper::LOCKED_TACTIC.
    std::vector<int> selectedTactics;

    /// Who carries the order out, and who may be chosen for it. Set both through OrdersModel.
    Quillon::AgentId mainAgentId = NO_AGENT;
    Ref<Quillon::AgentSet> candidates;

    /// Seconds to take off the next cooldown.
    float nextCooldownReduction = 0;

    /// How often it was asked for, how often it ran, and how often one of its tactics started.
    int initCount = 0;
    int activeCount = 0;
    int tacticCount = 0;

    Signal<const OrderConfig&, OrderState> stateChanged;
    Signal<const OrderConfig&, Quillon::Timer&> timerTicked;

    /// Raised after the change of state that the stop brings.
    Signal<const OrderConfig&, Quillon::Timer&> timerStopped;
    Signal<const OrderConfig&, bool> lockUpdated;

    /// With the rank's index, and for the player's orders only.
    Signal<int> tacticActivated;

private:
    void StartCooldown();
    void StartTimer(float duration);
    void ChangeTimerDuration(float seconds);
    void DisposeTimer();

    void OnEnvironmentAdded(int layerId);
    void OnEnvironmentRemoved(int layerId);
    void OnTimerTicked(Quillon::Timer& timer);
    void OnTimerStopped(Quillon::Timer& timer);

    OrderState _state = OrderState::NONE;
    int _lock = 0;
    Ref<Quillon::Timer> _timer;
};

} // namespace Halberd
