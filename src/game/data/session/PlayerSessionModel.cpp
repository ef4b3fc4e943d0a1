#include "game/data/session/PlayerSessionModel.h"

#include "base/object/Global.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventMissionConfig.h"

namespace Halberd {
namespace {

struct SelectedMission
{
    Ref<MissionConfig> mission;
};

/// True when the selection has changed to something.
template <class Config>
bool Select(Ref<Config>& selection, const Ref<Config>& config)
{
    return std::exchange(selection, config) != config && config;
}

} // namespace

void PlayerSessionModel::SetCurrentPveCampaignConfig(Ref<CampaignConfig> campaign)
{
    if (Select(_currentPveCampaignConfig, campaign)) {
        currentPveCampaignChanged.Execute(campaign->crcId);
    }
}

void PlayerSessionModel::SetCurrentPveChapterConfig(Ref<ChapterConfig> chapter)
{
    if (Select(_currentPveChapterConfig, chapter)) {
        currentPveChapterChanged.Execute(chapter->id);
    }
}

const Ref<MissionConfig>& PlayerSessionModel::CurrentPveMissionConfig() const
{
    return Global<SelectedMission>().mission;
}

void PlayerSessionModel::SetCurrentPveMissionConfig(Ref<MissionConfig> mission)
{
    if (Select(Global<SelectedMission>().mission, mission)) {
        currentPveMissionChanged.Execute(mission->missionId);
    }
}

void PlayerSessionModel::SetFirstCampaignMissionAndChapter(Ref<CampaignConfig> campaign, Ref<ChapterConfig> chapter,
                                                           Ref<MissionConfig> mission)
{
    _currentPveCampaignConfig = std::move(campaign);
    _currentPveChapterConfig = std::move(chapter);
    Global<SelectedMission>().mission = std::move(mission);
}

void PlayerSessionModel::SetTargetPveMissionId(uint32_t missionId)
{
    if (std::exchange(_targetPveMissionId, missionId) != missionId) {
        targetPveMissionIdChanged.Execute(missionId);
    }
}

void PlayerSessionModel::SetOutOfProgressionEventMissionId(uint32_t missionId)
{
    _outOfProgressionEventMissionId = missionId;
    targetPveMissionIdChanged.Execute(missionId);
}

void PlayerSessionModel::SetCurrentEventConfig(Ref<EventConfig> event)
{
    if (Select(_currentEventConfig, event)) {
        currentEventConfigChanged.Execute(event->eventId);
    }
}

void PlayerSessionModel::SetCurrentEventMissionConfig(Ref<EventMissionConfig> mission)
{
    _currentEventMissionConfig = mission;
    if (mission) {
        currentEventMissionChanged.Execute(mission->missionId);
    }
}

void PlayerSessionModel::SaveLastSelectedMissionIndexForPVPAssignment(uint32_t assignmentId, int index)
{
    _lastMissionIndexByAssignmentId.Set(assignmentId, index);
}

int PlayerSessionModel::GetLastSelectedMissionIndexForPVPAssignment(uint32_t assignmentId) const
{
    return _lastMissionIndexByAssignmentId.GetOr(assignmentId, 0);
}

void PlayerSessionModel::SetSelectedSoldierConfig(Ref<SoldierConfig> soldier)
{
    _selectedSoldierConfig = std::move(soldier);
    selectedSoldierConfigChanged.Execute();
}

void PlayerSessionModel::StartMotionSequence(SoldierUpgradeType type, bool forced)
{
    currentUpgradeSequence = type;
    isPlayingUpgradeSequence = true;
    soldierCeremonyStarted.Execute(type, forced);
}

void PlayerSessionModel::StopMotionSequence(bool forced)
{
    isPlayingUpgradeSequence = false;
    soldierCeremonyEnded.Execute(currentUpgradeSequence, forced);
    currentUpgradeSequence = SoldierUpgradeType::NONE;
}

void PlayerSessionModel::SetCinematicEnable(bool isEnabled)
{
    _cinematicEnable = isEnabled;
    cinematicEnableUpdated.Execute(isEnabled);
}

} // namespace Halberd
