/*
 * Applies the result of the campaign mission just fought to the player's progression. Execute
 * finds the mission and its chapter through the current battle context, saves the chapter's old
 * count in the session, then hands the new objective mask to the player model. A mask that differs
 * from the stored one also refreshes the campaign's completion and may ask for the progression
 * animation. CreationComplete has to run first, since it fills the handles that Execute
 * dereferences.
 */
#include "game/meta/campaigns/UpdateProgressionController.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/events/MissionEvents.h"
#include "game/meta/progression/ProgressionService.h"

namespace Halberd {

void UpdateProgressionController::CreationComplete()
{
    Super::CreationComplete();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _campaignsModel = GetModel<CampaignsConfigModel>();
    _progressionService = GetService<ProgressionService>();
}

void UpdateProgressionController::Execute()
{
    Super::Execute();
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        LiveLogger::LogError("Cannot execute UpdateProgressionController due to null battle context.");
        return;
    }
    const CampaignsConfigModel& campaigns = *_campaignsModel;
    const Ref<MissionConfig> mission = campaigns.missionsById.GetOr(context->missionId, nullptr);
    // A null mission gives a null chapter, so the single check below covers an unknown mission as
    // well as an unknown chapter.
    const Ref<ChapterConfig> chapter = mission ? campaigns.chaptersById.GetOr(mission->chapterId, nullptr) : nullptr;
    if (!chapter) {
        LiveLogger::LogError("Cannot execute UpdateProgressionController for the unknown mission " +
                             std::to_string(context->missionId));
        return;
    }
    // An id of 0 means that no mission follows. An id without a config ends up null too, and both
    // are then treated as staying in the chapter.
    const Ref<MissionConfig> nextMission =
        mission->nextMissionId != 0 ? campaigns.missionsById.GetOr(mission->nextMissionId, nullptr) : nullptr;

    PlayerProgressionModel& player = *_playerProgressionModel;
    PlayerSessionModel& session = *_playerSessionModel;
    const int mask = ServedEvent<CampaignProgressionEvent>().missionObjectives;
    // Read before UpdateProgression, as are the session's values below, because that call is given
    // the new mask to store.
    const int previous = player.missionIdToObjectives.GetOr(mission->missionId, 0);
    session.previousChapterCompletion = player.chapterIdToObjectivesCount.GetOr(chapter->id, 0);
    session.previousMissionCompletedId = 0;
    player.UpdateProgression(*chapter, *mission, nextMission.Get(), mask, /*dailyCompletion=*/1);
    // With 3 stored and a new mask of 3 the work ends here, and previousMissionCompletedId keeps
    // the 0 set above. With 1 stored and a new mask of 3 it goes on.
    if (mask == previous) {
        return;
    }
    _progressionService->UpdateCampaignCompletion();

    // Moving on to another chapter has an animation of its own.
    if (!nextMission || nextMission->chapterId == mission->chapterId) {
        player.playMissionProgressionAnimation = true;
        session.previousMissionCompletedId = mission->missionId;
    }
}

} // namespace Halberd
