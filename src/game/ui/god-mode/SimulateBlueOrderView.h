#pragma once

#include "base/tasks/Task.h"
#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Quillon {
class Timer;
}

namespace Halberd {

class BattleModel;
class BattleOrderButton;
class BattleOrderView;
class ManualSetupModel;
class OrdersModel;

/// Presses the player's order buttons in turn during a QA battle whose set-up automates them, so that battles with
/// orders run without a touch. An order that asks for a target takes the first one offered, as a tap would, and one
/// that is offered none is cancelled.
class SimulateBlueOrderView final : public VantorComplientView
{
    DECLARE_TYPE(SimulateBlueOrderView, VantorComplientView);

public:
    static void Describe(TypeBuilder<SimulateBlueOrderView>&) {}

    static constexpr char TIMER_NAME[] = "OrderSelectionTimer";
    /// Seconds of the AI world's time between two attempts, and of the timer's ticks.
    static constexpr float TIMER_DURATION = 2;
    static constexpr float TIMER_TICK_RATE = 1;
    /// Seconds of game time after a start before its targets are looked at.
    static constexpr float CANDIDATE_SELECTION_DELAY = 0.5f;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void PrepareTimer(int layerId);
    void OnEnvironmentRemoved(int layerId);
    void ReleaseTimer();
    void OnBattleStateChanged(BattleStateType state);
    void OnTimerLooped(Quillon::Timer& timer);
    Task<> CheckCandidates(Handle<BattleOrderButton> button, uint32_t orderId);

    Handle<BattleModel> _battleModel;
    Handle<ManualSetupModel> _manualSetupModel;
    Handle<OrdersModel> _ordersModel;
    Ref<Quillon::Timer> _orderSelectionTimer;
    Handle<BattleOrderView> _battleOrderView;
    std::vector<Handle<BattleOrderButton>> _battleOrderButtons;
    int _orderButtonIndex = 0;
};

} // namespace Halberd
