/*
 * Picks the platform's achievements handler and drives it from the events of the session's models.
 * It waits until Tessel is ready, fetches the objective and progression models and binds to their
 * events; from then on those events lead to reports through the handler, provided the player is
 * authenticated. A reset unbinds from those models and waits again.
 */
#include "game/online/achievements/AchievementsService.h"

#include "engine/logging/SharedSymbols.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/objectives/ObjectiveConfig.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/online/achievements/AchievementsHandlers.h"

namespace Halberd {

AchievementsService::AchievementsService()
    : _tesselStateModel(GetModel<TesselStateModel>()), _objectivesConfig(GetModel<ObjectivesConfigModel>())
{
    if (Global<SharedSymbols>().IS_TARGETING_IOS) {
        _handler = New<IOSAchievementsHandler>(_objectivesConfig);
    } else {
        _handler = New<AndroidAchievementsHandler>(_objectivesConfig);
    }
    // Comes last, because a Tessel that is ready already runs OnTesselReady at once, and that uses
    // _handler.
    WaitForTessel();
}

void AchievementsService::WaitForTessel()
{
    if (_tesselStateModel->IsTesselReady()) {
        OnTesselReady();
    } else {
        _tesselStateModel->tesselReady.Bind({this, &AchievementsService::OnTesselReady});
    }
}

void AchievementsService::OnTesselReady()
{
    // Each wait is good for one call; WaitForTessel binds again after a reset.
    _tesselStateModel->tesselReady.Unbind({this, &AchievementsService::OnTesselReady});
    _objectiveModel = GetTesselModel<ObjectiveModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    // Done before the events are bound, so that an update finds the handler with its model.
    _handler->SetObjectiveModel(_objectiveModel);
    _objectiveModel->objectiveInfoUpdated.Bind({this, &AchievementsService::OnObjectiveInfoUpdated});
    _playerProgressionModel->objectiveCompleted.Bind({this, &AchievementsService::OnObjectiveCompleted});
}

/// Every completed objective is reported again, so that one completed before the sign-in is reported at the next.
void AchievementsService::OnObjectiveCompleted()
{
    if (!_handler->IsAuthenticated()) {
        return;
    }
    for (const uint32_t objectiveId : _playerProgressionModel->CompletedObjectiveIds()) {
        const Ref<ObjectiveConfig>* objective = _objectivesConfig->objectivesById.Find(objectiveId);
        // A completed id that the configuration lacks is passed over.
        if (!objective) {
            continue;
        }
        const std::string achievementId = _handler->GetAchievementID(**objective);
        // An objective with an empty id for this platform is not reported.
        if (!achievementId.empty()) {
            _handler->ReportAchievementAchieved(achievementId);
        }
    }
}

void AchievementsService::OnObjectiveInfoUpdated()
{
    if (_handler->IsAuthenticated()) {
        _handler->UpdateAchievementProgress();
    }
}

void AchievementsService::Unbind()
{
    // The handles are empty when a reset comes before Tessel was ever ready.
    if (_objectiveModel) {
        _objectiveModel->objectiveInfoUpdated.Unbind({this, &AchievementsService::OnObjectiveInfoUpdated});
    }
    if (_playerProgressionModel) {
        _playerProgressionModel->objectiveCompleted.Unbind({this, &AchievementsService::OnObjectiveCompleted});
    }
}

/// The session's models go with a soft restart; the next session's are bound once it is ready.
void AchievementsService::OnReset()
{
    // Comes first, while the handles still name the models that were bound: OnTesselReady
    // overwrites them.
    Unbind();
    WaitForTessel();
}

} // namespace Halberd
