#pragma once

#include "base/Namespaces.h"
#include "base/object/Ref.h"

#include <cstdint>
#include <vector>

namespace Halberd {

class AbilityModel;
class BattleConfig;
class BattleContext;
class BattleSoldiersModel;
class BattlesConfigModel;
class CampaignsConfigModel;
class EventModel;
class GuildsConfigModel;
class PlayerSessionModel;
class PlayerProgressionModel;
class SoldierConfig;
class SoldiersConfigModel;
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

/// The battles of every mission of the current chapter, event or guild assignment. `events` may be null.
std::vector<Ref<BattleConfig>> GetBattleConfigsFromMode(const TeamDeploymentModel& deployment,
                                                        const CampaignsConfigModel& campaigns, const EventModel* events,
                                                        const GuildsConfigModel& guilds,
                                                        const BattlesConfigModel& battles);

/// The battle of the current mission exists and its battle techs apply. The second form also adds the battle's techs
/// to `techIds`.
bool HasBattleTechsInCurrentMission(const BattlesConfigModel& battles, const TeamDeploymentModel& deployment,
                                    const CampaignsConfigModel& campaigns, const EventModel& events,
                                    const GuildsConfigModel& guilds, const PlayerProgressionModel& progression);
bool HasBattleTechsInCurrentMission(const BattlesConfigModel& battles, const TeamDeploymentModel& deployment,
                                    const CampaignsConfigModel& campaigns, const EventModel& events,
                                    const GuildsConfigModel& guilds, const PlayerProgressionModel& progression,
                                    std::vector<uint32_t>& techIds);

/// False only once the player has met some objective of the mission, for a battle whose techs stop after that.
bool IsBattleTechActive(const PlayerProgressionModel& progression, uint32_t missionId, const BattleConfig& battle);

/// Wave by wave and slot by slot, with repeats.
std::vector<Ref<SoldierConfig>> GetEnemySoldiers(const BattleConfig& battle, const SoldiersConfigModel& soldiers);

/// The battle imposes this soldier on the player's squad.
bool IsPreselectedSoldier(const BattleConfig& battle, uint32_t soldierId);

/// The action camera follows the player's casts: cinematics are on, the player casts by hand and the battle runs at
/// its normal speed.
bool IsActionCamActive(const PlayerSessionModel& session, const AbilityModel& abilities,
                       const BattleSoldiersModel& soldiers);

} // namespace BattleHelper

} // namespace Halberd
