#pragma once

#include "framework/game/Service.h"
#include "game/data/battle/BattleStateType.h"
#include "game/data/device/PerformanceModel.h"

namespace Quillon {
class Timer;
}

namespace Halberd {

class BattleModel;

/// Measures the frame rate once a second, and keeps the averages of a battle in PerformanceModel.
class PerformanceService final : public RuntimeService
{
    DECLARE_TYPE(PerformanceService, RuntimeService);

public:
    /// Real seconds.
    static constexpr float FPS_MEASURE_PERIOD = 1;

    /// Seconds of the first wave: when the sample for the normalized average begins, and how long it lasts.
    static constexpr float FPS_SAMPLE_START_TIME = 2;
    static constexpr float FPS_SAMPLE_END_TIME = 3;

    PerformanceService();

private:
    struct FpsSum
    {
        int Average() const { return quantity > 0 ? cumulated / quantity : 0; }

        int cumulated = 0;
        int quantity = 0;
    };

    void OnTesselReady();
    void OnReset() override { _averageFpsEnabled = false; }
    void Update() override;
    void TrackAverageFps(int fps);
    void BattleStateChangedHandler(BattleStateType battleState);
    void OnBattleTimerTick(Quillon::Timer& battleTimer);

    Handle<BattleModel> _battleModel;
    Handle<PerformanceModel> _model = GetModel<PerformanceModel>();
    int _fpsAccumulator = 0;
    int _currentFps = 0;
    double _fpsNextPeriod;
    FpsSum _battleFps;

    /// The battle's sums as the sample began, and from its end on the sample's own.
    FpsSum _normalizedFps;
    bool _averageFpsEnabled = false;
    PerformanceModel::StabilityData _currentWaveStabilityData;
};

} // namespace Halberd
