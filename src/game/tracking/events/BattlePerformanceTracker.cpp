/*
 * Turns the end of a battle into one frame-rate event. A state change that leaves a BattleState
 * triggers the report, which reads the battle's config, its arena and the figures PerformanceModel
 * holds at that moment, then builds one flat set of attributes: first those of the whole battle,
 * then three for each measured wave. Nothing is kept here between battles; the models hold the
 * data.
 */
#include "game/tracking/events/BattlePerformanceTracker.h"

#include "game/data/arenas/ArenaConfig.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/device/PerformanceModel.h"
#include "game/flow/states/BattleStates.h"

#include <fmt/format.h>

namespace Halberd {

BattlePerformanceTracker::BattlePerformanceTracker()
    : _battleModel(GetMowdel<BattleModel>()),
      _arenaModel(GetMowdel<ArenaModel>()),
      _performanceModel(GetModel<PerformanceModel>())
{
}

void BattlePerformanceTracker::OnStateChanged(StateController* oldState, StateController&)
{
    // The cast also gives null when there is no old state, so a first state change reports
    // nothing.
    if (dynamic_cast<BattleState*>(oldState)) {
        SendBattlePerformanceTrackingEvent();
    }
}

void BattlePerformanceTracker::SendBattlePerformanceTrackingEvent()
{
    // Leaving a battle that never set up gives nothing to report, and must not stop the state's other listeners.
    const Ref<BattleConfig>& battleConfig = _battleModel->CurrentConfig();
    const Ref<ArenaConfig>& arena = _arenaModel->CurrentArena();
    if (!battleConfig || !arena) {
        return;
    }
    const BattleConfig& config = *battleConfig;
    size_t entryCount = 0;
    for (const std::vector<int64_t>& wave : config.waves) {
        entryCount += wave.size();
    }
    // Integer division drops the fraction, and a config without waves gives 0 instead of dividing
    // by zero. Waves of 3, 4 and 4 entries give 11 / 3 = 3; with 5 picked soldiers the number sent
    // is 8.
    const size_t averageWaveCount = config.waves.empty() ? 0 : entryCount / config.waves.size();
    const int averageSoldierNumber =
        static_cast<int>(averageWaveCount + _battleModel->pickedSoldierProgressions.size());

    const PerformanceModel& performance = *_performanceModel;
    const PerformanceModel::StabilityData& battle = performance.battleStabilityData;
    Json attributes = Json::Members{
        {"average_framerate", performance.averageFps},
        {"normalized_framerate", performance.normalizedFps},
        {"arena", arena->name},
        {"template", config.templateSceneName},
        {"average_soldier_number", averageSoldierNumber},
        {"global_stability_percentage", battle.StabilityPercentage()},
        {"global_max_neg_delta_fps", battle.maxNegDelta},
        {"global_max_pos_delta_fps", battle.maxPosDelta},
    };
    // Names count waves from 1, so index 0 writes stability_percentage_wave_1. The attributes
    // follow the waves that were measured, not config.waves.
    for (size_t index = 0; index < performance.wavesStabilityData.size(); ++index) {
        const PerformanceModel::StabilityData& wave = performance.wavesStabilityData[index];
        attributes.Set(fmt::format("stability_percentage_wave_{}", index + 1), wave.StabilityPercentage());
        attributes.Set(fmt::format("max_neg_delta_fps_wave_{}", index + 1), wave.maxNegDelta);
        attributes.Set(fmt::format("max_pos_delta_fps_wave_{}", index + 1), wave.maxPosDelta);
    }
    SetAttributes(std::move(attributes));
    Send();
}

} // namespace Halberd
