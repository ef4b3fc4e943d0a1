#include "game/helpers/battle/BattleHelper.h"

#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/AMissionConfig.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/helpers/campaigns/MissionsHelper.h"

namespace Halberd::BattleHelper {

int GetBattleIdFromMode(const BattleContext* context, const CampaignsConfigModel& campaigns, const EventModel& events,
                        const GuildsConfigModel& guilds)
{
    const Ref<AMissionConfig> mission = MissionsHelper::GetCurrentMissionConfig(context, campaigns, events, guilds);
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
