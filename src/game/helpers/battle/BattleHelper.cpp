#include "game/helpers/battle/BattleHelper.h"

#include "base/containers/Lists.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"

namespace Halberd::BattleHelper {

namespace {

Ref<AMissionConfig> GetAssignmentMission(const BattleContext& context, const GuildsConfigModel& guilds)
{
    const auto* missions = guilds.assignmentMissionsByAssignmentId.Find(context.missionId);
    const auto* enlistment = Cast<EnlistmentBattleContext>(&context);
    const int index = enlistment ? enlistment->assignmentMissionIndex : 0;
    return missions && HasIndex(*missions, index) ? At(*missions, index) : nullptr;
}

} // namespace

Ref<AMissionConfig> GetCurrentMissionConfig(const BattleContext* context, const CampaignsConfigModel& campaigns,
                                            const EventModel& events, const GuildsConfigModel& guilds)
{
    switch (context ? context->mode : GameMode::DEFAULT) {
    case GameMode::CAMPAIGN:
        return campaigns.missionsById.GetOr(context->missionId, nullptr);
    case GameMode::EVENT:
        return events.idToMissionConfig.GetOr(context->missionId, nullptr);
    case GameMode::GUILD_ENLIST:
        return GetAssignmentMission(*context, guilds);
    default:
        return nullptr;
    }
}

int GetBattleIdFromMode(const BattleContext* context, const CampaignsConfigModel& campaigns, const EventModel& events,
                        const GuildsConfigModel& guilds)
{
    const Ref<AMissionConfig> mission = GetCurrentMissionConfig(context, campaigns, events, guilds);
    return mission ? mission->battleId : -1;
}

Ref<BattleConfig> GetBattleConfig(const TeamDeploymentModel& deployment, const CampaignsConfigModel& campaigns,
                                  const EventModel& events, const GuildsConfigModel& guilds,
                                  const BattlesConfigModel& battles)
{
    const int battleId = GetBattleIdFromMode(deployment.CurrentBattleContext().Get(), campaigns, events, guilds);
    return battles.battlesById.GetOr(battleId, nullptr);
}

} // namespace Halberd::BattleHelper
