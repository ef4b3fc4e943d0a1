/*
 * Settles the forced tutorial during start-up. One job marks it complete when it should not be
 * played and waits for the outcome. The others give back stored progress through a shared template
 * with three steps: gather the models and the stored text, open the record in the background, then
 * apply it. An empty string or an empty record passed from step to step means there is nothing to
 * restore.
 */
#include "game/startup/config/TutorialJobs.h"

#include "base/tasks/Background.h"
#include "base/tasks/Waits.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/tutorial/TutorialCompleteModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/startup/config/InitPlayerJob.h"
#include "game/startup/config/LoginAnswerJobs.h"
#include "game/startup/config/SoldierConfigJobs.h"
#include "game/startup/jobs/DeviceJobs.h"
#include "game/startup/jobs/FrameworkJobs.h"

#include <fmt/format.h>

namespace Halberd {

void CheckAndCompleteFTUEJob::Describe(TypeBuilder<CheckAndCompleteFTUEJob>& type)
{
    type.Mark(DependsOn::Of<WaitForTesselJob, InitDeviceParamsJob>());
}

void CheckAndCompleteFTUEJob::PrepareData()
{
    _tutorialModel = GetModel<TutorialModel>();
    _tutorialCompleteModel = GetTesselModel<TutorialCompleteModel>(this);

    // A tutorial that is already complete does not count as switched off, since there is nothing
    // left to complete.
    const bool isTutorialOff =
        !_tutorialModel->IsForcedTutorialComplete() && !Global<SharedSymbols>().IS_TUTORIAL_ENABLED;
    // Only the presence of the key counts here; its value is not read.
    _isActiveJob = isTutorialOff || Global<Preferences>().HasKey(PrefHelper::TUTORIAL_COMPLETE_STARTED);
    if (_isActiveJob) {
        // Comes before Run, which does not look at this model but waits for the outcome in
        // TutorialCompleteModel.
        _tutorialModel->SetForcedTutorialComplete(/*notifyListeners=*/true, /*isPremature=*/true);
    }
}

Task<> CheckAndCompleteFTUEJob::Run()
{
    if (!_isActiveJob) {
        co_return;
    }
    // A refusal leaves the start-up go on; the completion's flag stays, so the next launch tries again.
    co_await WaitUntil(
        [this] {
            const TutorialCompleteModel& answer = *_tutorialCompleteModel;
            return answer.State() == Tessel::ModelState::READY || answer.refused;
        },
        "the completion of the tutorial");
}

template <class Record>
void RestoreLocalTutorialJob<Record>::PrepareData()
{
    // The later steps dereference the optional without a check, so PrepareData has to run before
    // FinalizeData.
    _models.emplace(TutorialProgressRecord::Models{
        .progression = *GetTesselModel<PlayerProgressionModel>(this),
        .session = *GetTesselModel<PlayerSessionModel>(this),
        .store = *GetTesselModel<StoreModel>(this),
        .rewards = *GetTesselModel<RewardModel>(this),
        .tutorial = *GetModel<TutorialModel>(),
    });
    // Without cached state models the string stays empty. Run then returns at once, the record
    // stays empty too, and FinalizeData does nothing.
    if (_models->tutorial.HasCachedStateModels()) {
        _localTutorialProgressStringEncrypted = Global<Preferences>().GetString(PrefHelper::APP_STATE_MODELS);
    }
}

template <class Record>
Task<> RestoreLocalTutorialJob<Record>::Run()
{
    if (_localTutorialProgressStringEncrypted.empty()) {
        co_return;
    }

    // A record that does not decrypt or parse is logged and left alone: the tutorial goes on from its chains.
    _record = co_await RunInBackground(
        [stored = _localTutorialProgressStringEncrypted] { return TutorialProgressRecord::Open<Record>(stored); });
}

template <class Record>
void RestoreLocalTutorialJob<Record>::FinalizeData()
{
    // The tutorial can have been completed by the time this runs, and progress must not be put
    // back into a completed one. An empty record covers both nothing stored and nothing readable.
    if (!_record || _models->tutorial.IsForcedTutorialComplete()) {
        return;
    }
    // An exception while applying is logged and goes no further, so a bad record does not stop the
    // start-up. The prefix tells which of the derived jobs it came from.
    try {
        TutorialProgressRecord::Apply(*_record, *_models);
    } catch (const std::exception& exception) {
        LiveLogger::LogError(fmt::format("{} {}", ErrorPrefix(), exception.what()));
    }
}

// The template's bodies are in this source file, so the instantiations are spelled out here. A
// further record type needs its own line for other source files to link against it.
template class RestoreLocalTutorialJob<LocalTutorialStateSnapshot>;
template class RestoreLocalTutorialJob<LocalTutorialModel>;

void RestoreLocalTutorialStateJob::Describe(TypeBuilder<RestoreLocalTutorialStateJob>& type)
{
    // The store and soldier jobs come first, because the record is applied on top of the models
    // they finish.
    type.Mark(DependsOn::Of<WaitForTesselJob, InitPlayerJob, InitStoreConfigJob, InitSoldiersConfigJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

void RestoreLocalTutorialStateModelsJob::Describe(TypeBuilder<RestoreLocalTutorialStateModelsJob>& type)
{
    // Waiting for the snapshot job fixes the order of the two restores and also brings in its
    // player, store and soldier dependencies.
    type.Mark(DependsOn::Of<WaitForTesselJob, RestoreLocalTutorialStateJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

} // namespace Halberd
