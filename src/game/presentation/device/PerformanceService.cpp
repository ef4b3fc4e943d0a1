#include "game/presentation/device/PerformanceService.h"

#include "ai/runtime/world/Timer.h"
#include "engine/loop/Time.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"

#include <utility>

namespace Halberd {

PerformanceService::PerformanceService() : _fpsNextPeriod(Time::RealTime() + FPS_MEASURE_PERIOD)
{
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &PerformanceService::OnTesselReady});
}

void PerformanceService::OnTesselReady()
{
    _battleModel = GetTesselModel<BattleModel>(this);
    _battleModel->battleStateChanged.Bind({this, &PerformanceService::BattleStateChangedHandler});
}

void PerformanceService::Update()
{
    ++_fpsAccumulator;
    const double now = Time::RealTime();
    if (now <= _fpsNextPeriod) {
        return;
    }
    _fpsNextPeriod += FPS_MEASURE_PERIOD;
    if (_fpsNextPeriod < now) {
        // After a stall, catching up would make each of the next frames a period of its own.
        _fpsNextPeriod = now + FPS_MEASURE_PERIOD;
    }
    const int fps = std::exchange(_fpsAccumulator, 0);
    if (fps != _currentFps) {
        _currentFps = fps;
        _model->currentFpsChanged.Execute(fps);
    }
    TrackAverageFps(fps);
}

void PerformanceService::TrackAverageFps(int fps)
{
    if (!_averageFpsEnabled) {
        return;
    }
    _battleFps.cumulated += fps;
    ++_battleFps.quantity;
    const int averageFps = _battleFps.Average();
    _model->battleStabilityData.Update(fps, averageFps);
    _currentWaveStabilityData.Update(fps, averageFps);
    _model->currentFps = _currentFps;
    _model->averageFps = averageFps;
    _model->normalizedFps = _normalizedFps.Average();
}

void PerformanceService::BattleStateChangedHandler(BattleStateType battleState)
{
    _averageFpsEnabled = battleState == BattleStateType::BATTLE_RUNNING;
    if (battleState == BattleStateType::ARENA_SETUP) {
        _battleFps = {};
        _normalizedFps = {};
        _model->CleanUp();
        _currentWaveStabilityData.Reset();
    } else if (battleState == BattleStateType::BATTLE_RUNNING && _battleModel->IsFirstWave()) {
        if (const Ref<Quillon::Timer> timer = _battleModel->Timer()) {
            timer->ticked.Bind({this, &PerformanceService::OnBattleTimerTick});
        }
    } else if (battleState == BattleStateType::END_WAVE) {
        _model->wavesStabilityData.push_back(_currentWaveStabilityData);
        _currentWaveStabilityData.Reset();
    }
}

void PerformanceService::OnBattleTimerTick(Quillon::Timer& battleTimer)
{
    if (battleTimer.TotalTime() >= FPS_SAMPLE_START_TIME + FPS_SAMPLE_END_TIME) {
        _normalizedFps.cumulated = _battleFps.cumulated - _normalizedFps.cumulated;
        _normalizedFps.quantity = _battleFps.quantity - _normalizedFps.quantity;
        battleTimer.ticked.Unbind({this, &PerformanceService::OnBattleTimerTick});
    } else if (_normalizedFps.cumulated == 0 && battleTimer.TotalTime() >= FPS_SAMPLE_START_TIME) {
        _normalizedFps = _battleFps;
    }
}

} // namespace Halberd
