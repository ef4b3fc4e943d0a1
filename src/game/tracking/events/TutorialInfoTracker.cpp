/*
 * Sends one kind of event from three triggers: a tutorial step shown, a chain completed and a
 * change of battle state during the forced tutorial. The three handlers meet in SendTutorialInfo,
 * which adds memory use, duration and frame rate figures. The last step and chain are kept between
 * calls so that battle reports, which come without a chain, can still name where the player was.
 * Each report also restarts the duration and asks for the performance samples to be reset.
 */
#include "game/tracking/events/TutorialInfoTracker.h"

#include "base/object/Global.h"
#include "engine/loop/FrameTime.h"
#include "framework/states/StateController.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/device/PerformanceModel.h"
#include "game/data/tutorial/TutorialConfigV2.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/device/FileHelper.h"
#include "game/helpers/device/ProcessMemory.h"
#include "game/tutorial/TutorialCommands.h"
#include "game/tutorial/TutorialRuntimeChain.h"

#include <algorithm>
#include <cmath>

namespace Halberd {
namespace {

/// Samples within this many frames a second of their mean count as steady.
constexpr float STABILITY_TOLERANCE = 1;

// Scales up, rounds and scales back: 1.2345678 becomes 123457 and then 1.23457.
double RoundToFiveDecimals(double seconds)
{
    return std::round(seconds * 100000) / 100000;
}

} // namespace

TutorialInfoTracker::TutorialInfoTracker()
    : _tutorialModel(GetModel<TutorialModel>()),
      _battleModel(GetMowdel<BattleModel>()),
      _performanceModel(GetModel<PerformanceModel>())
{
    _tutorialModel->tutorialInfoUpdated.Bind({this, &TutorialInfoTracker::OnTutorialInfoUpdated});
    _tutorialModel->tutorialChainCompleted.Bind({this, &TutorialInfoTracker::OnTutorialChainCompleted});
    _battleModel->battleStateChanged.Bind({this, &TutorialInfoTracker::OnBattleStateChanged});
}

void TutorialInfoTracker::Dispose()
{
    if (_tutorialModel) {
        _tutorialModel->tutorialInfoUpdated.Unbind({this, &TutorialInfoTracker::OnTutorialInfoUpdated});
        _tutorialModel->tutorialChainCompleted.Unbind({this, &TutorialInfoTracker::OnTutorialChainCompleted});
    }
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &TutorialInfoTracker::OnBattleStateChanged});
    }
}

void TutorialInfoTracker::OnTutorialInfoUpdated(const TutorialInfoConfig* info)
{
    // An update without info sends nothing.
    if (info) {
        SendTutorialInfo(_tutorialModel->CurrentTutorial().Get());
    }
}

void TutorialInfoTracker::OnTutorialChainCompleted(TutorialChain& chain)
{
    // Uses the chain handed over by the event instead of asking the model for the current one, as
    // the step handler does.
    SendTutorialInfo(&chain);
}

void TutorialInfoTracker::OnBattleStateChanged(BattleStateType)
{
    // Once the forced tutorial is complete, battle changes no longer concern this event.
    if (!_tutorialModel->IsForcedTutorialComplete()) {
        SendTutorialInfo(nullptr);
    }
}

void TutorialInfoTracker::SendTutorialInfo(const TutorialChain* chain)
{
    // These defaults are what a call without a chain sends; before the first chain they are step 0
    // and empty ids.
    int order = _lastTutorialStep;
    std::string chainId = _lastTutorialChainId;
    std::string chainIdCrc = _lastTutorialChainIdCRC;
    bool isSuccess = false;
    if (chain) {
        const int infoCount = static_cast<int>(chain->Config().infos.size());
        const int step = _tutorialModel->currentTutorialStep;
        // The step may run past the last info, which marks the chain as done. With three infos,
        // step 1 gives order 1 and no success, while step 3 gives order 2 and success.
        order = step < infoCount ? step : infoCount - 1;
        chainId = chain->ChainReference();
        chainIdCrc = std::to_string(chain->ChainId());
        isSuccess = step >= infoCount;
    }

    const Handle<StateController> state = CurrentState();
    const BattleStateType battleState = _battleModel->BattleState();
    Json attributes = Json::Members{
        {"chain_order", order},
        {"chain_id", chainId},
        {"chain_id_crc", chainIdCrc},
        {"application_state", state ? state->TypeName() : std::string()},
        {"phone_ram_used",
         FileHelper::ConvertBytesToUnit(ProcessMemory::HeapBytes(), FileHelper::FileSizeUnit::MEGABYTES)},
        {"isSuccess", isSuccess},
        {"battle_state", EnumName(battleState)},
    };
    const double now = Global<FrameTime>().gameTime;
    const std::vector<float>& samples = _performanceModel->tutorialFPSs;
    // Zero marks the first report, which has no earlier one to measure from; it sends duration 0
    // and no frame rate figures, even if samples exist.
    if (_lastTutorialStepTime == 0) {
        attributes.Set("duration", 0);
    } else {
        attributes.Set("duration", RoundToFiveDecimals(now - _lastTutorialStepTime));
        // Without samples the mean would divide by zero, so both figures are left out.
        if (!samples.empty()) {
            float sum = 0;
            for (const float sample : samples) {
                sum += sample;
            }
            const float mean = sum / static_cast<float>(samples.size());
            // Samples of 59, 60, 60 and 65 have a mean of 61. The two at 60 lie within the
            // tolerance, so the stability is 50 percent.
            const auto steady = std::count_if(samples.begin(), samples.end(), [mean](float sample) {
                return std::abs(sample - mean) <= STABILITY_TOLERANCE;
            });
            attributes.Set("average_framerate", mean);
            attributes.Set("global_stability_percentage",
                           static_cast<float>(steady) * 100 / static_cast<float>(samples.size()));
        }
    }
    // The index counts from 0 and the event from 1. Outside a battle the attribute is absent.
    if (battleState != BattleStateType::OUT_OF_BATTLE) {
        attributes.Set("wave", _battleModel->WaveIndex() + 1);
    }

    // Moves on with every report, with or without a chain, so durations follow one another without
    // overlap.
    _lastTutorialStepTime = now;
    if (chain) {
        _lastTutorialStep = order;
        _lastTutorialChainId = chainId;
        _lastTutorialChainIdCRC = chainIdCrc;
    }
    // Has to come after the figures are computed, because samples refers to the model's own list
    // and is not a copy.
    Dispatch(ResetTutorialPerformanceCommand());
    SetAttributes(std::move(attributes));
    Send();
}

} // namespace Halberd
