#pragma once

#include "base/Namespaces.h"
#include "base/object/Ref.h"

namespace Halberd {

class BattleConfig;
class BattleContext;
class BattlesConfigModel;
class CampaignsConfigModel;
class EventModel;
class GuildsConfigModel;
class TeamDeploymentModel;

/// Finds what belongs to the battle that the player has chosen.
namespace BattleHelper {

inline constexpr int TEAM_SIZE = 5;

/// -1 where there is no mission.
int GetBattleIdFromMode(const BattleContext* context, const CampaignsConfigModel& campaigns, const EventModel& events,
                        const GuildsConfigModel& guilds);

/// The battle of the current context's mission, if any.
Ref<BattleConfig> GetBattleConfig(const TeamDeploymentModel& deployment, const CampaignsConfigModel& campaigns,
                                  const EventModel& events, const GuildsConfigModel& guilds,
                                  const BattlesConfigModel& battles);

} // namespace BattleHelper

} // namespace Halberd
