/*
 * Gives the enemy power of a mission by way of its battle. GetEnemyPower answers from its own map
 * when it can; otherwise FindBattleId searches the campaign, event and guild war missions in turn,
 * and the battle found supplies the power. Start fetches the config models and OnCustomTesselReady
 * the event model, and both must have run before the first lookup.
 */
#include "game/meta/enemy-power/ComputeEnemyPowerService.h"

#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"

namespace Halberd {

int ComputeEnemyPowerService::GetEnemyPower(uint32_t missionId)
{
    if (const int* power = _missionIdToEnemyPower.Find(missionId)) {
        return *power;
    }
    const int battleId = FindBattleId(missionId);
    const Ref<BattleConfig>* battle = _battlesModel->battlesById.Find(static_cast<int64_t>(battleId));
    // Nothing is stored on this path, so a mission that gives -1 now is searched for again on the
    // next call and can succeed once its data is there.
    if (!battle) {
        return -1;
    }
    _missionIdToEnemyPower.Set(missionId, (*battle)->power);
    return (*battle)->power;
}

void ComputeEnemyPowerService::Start()
{
    VantorComplientService::Start();
    _battlesModel = GetModel<BattlesConfigModel>();
    _campaignsModel = GetModel<CampaignsConfigModel>();
    _guildsModel = GetModel<GuildsConfigModel>();
}

void ComputeEnemyPowerService::OnCustomTesselReady()
{
    _eventModel = GetTesselModel<EventModel>(this);
}

// The order settles an id present in several places: a campaign mission hides an event mission,
// which hides a guild war one. An id found nowhere gives 0, which GetEnemyPower then looks up like
// any other battle id.
int ComputeEnemyPowerService::FindBattleId(uint32_t missionId) const
{
    if (const auto* mission = _campaignsModel->missionsById.Find(missionId)) {
        return (*mission)->battleId;
    }
    if (const auto* mission = _eventModel->idToMissionConfig.Find(missionId)) {
        return (*mission)->battleId;
    }
    // A mission in several assignments takes the battle of the last one.
    int battleId = 0;
    for (const auto& [assignmentId, missions] : _guildsModel->assignmentMissionsByAssignmentId) {
        // Within one assignment the first entry with this id counts. The search then goes on to
        // the remaining assignments.
        const auto found =
            std::ranges::find_if(missions, [&](const auto& mission) { return mission->missionId == missionId; });
        if (found != missions.end()) {
            battleId = (*found)->battleId;
        }
    }
    return battleId;
}

} // namespace Halberd
