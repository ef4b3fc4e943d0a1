#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class ArenaModel;
class BattleModel;
class PerformanceModel;

/// Reports the frame rate of each battle and how steady it held, for the whole battle and for each wave, once the
/// battle is left.
class BattlePerformanceTracker final : public AttributedTracker
{
    DECLARE_TYPE(BattlePerformanceTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "BATTLE_PERFORMANCE";

    BattlePerformanceTracker();

    std::string Name() const override { return EVENT_NAME; }
    void OnStateChanged(StateController* oldState, StateController& newState) override;
    void Dispose() override {}

private:
    void SendBattlePerformanceTrackingEvent();

    Handle<BattleModel> _battleModel;
    Handle<ArenaModel> _arenaModel;
    Handle<PerformanceModel> _performanceModel;
};

} // namespace Halberd
