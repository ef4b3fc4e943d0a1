#pragma once

#include "base/Namespaces.h"
#include "base/object/Ref.h"
#include "game/data/stats/StatType.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Quillon {
class Agent;
}

namespace Halberd {

class BattleConfig;
class BattleContext;
class BattlesConfigModel;
class CampaignsConfigModel;
class EventModel;
class GuildsConfigModel;
class PlayerProgressionModel;
class SoldierConfig;
class SoldiersConfigModel;
class TeamDeploymentModel;

/// Finds what belongs to the battle that the player has chosen.
namespace BattleHelper {

inline constexpr int TEAM_SIZE = 5;

struct BuffIcon
{
    StatType stat;
    std::string_view iconPath;
};

/// The icons of the buffs that the battle's screens show first, and of the others that they show.
inline constexpr std::array<BuffIcon, 4> PRIMARY_BUFF{{
    {StatType::BS_DMG, "UI/IconSoldierStats/IconSoldierStatWeaponDmg"},
    {StatType::BS_ARMOR, "UI/IconSoldierStats/IconSoldierStatArmor"},
    {StatType::BS_SKILL_ARMOR, "UI/IconSoldierStats/IconSoliderStatResistance"},
    {StatType::BS_SKILL_DMG, "UI/IconSoldierStats/IconSoldierStatAbilityPwr"},
}};
inline constexpr std::array<BuffIcon, 6> SECONDARY_BUFF{{
    {StatType::WS_ARMOR_PEN, "UI/IconSoldierStats/IconSoldierStatArmorPen"},
    {StatType::TENACITY, "UI/IconSoldierStats/IconSoldierStatTenacity"},
    {StatType::POTENCY, "UI/IconSoldierStats/IconSoldierStatPotency"},
    {StatType::WS_CRIT_CHANCE, "UI/IconSoldierStats/IconSoldierStatCritChance"},
    {StatType::LIFESTEAL, "UI/IconSoldierStats/IconSoldierStatLifesteal"},
    {StatType::ABILITY_COOLDOWN, "UI/IconSoldierStats/IconSoldierStatAbilityCooldown"},
}};

bool IsPrimaryBuff(StatType stat);
bool IsSecondaryBuff(StatType stat, bool positive);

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

/// The battle imposes this soldier on the player's squad. The second form asks it of the current context's battle, and
/// is false without one.
bool IsPreselectedSoldier(const BattleConfig& battle, uint32_t soldierId);
bool IsPreselectedSoldier(const TeamDeploymentModel& deployment, const CampaignsConfigModel& campaigns,
                          const EventModel& events, const GuildsConfigModel& guilds, const BattlesConfigModel& battles,
                          uint32_t soldierId);

/// The configuration that the agent's blackboard holds under "Soldier", if any.
Ref<SoldierConfig> GetBlackboardSoldierConfig(const Quillon::Agent& agent);

} // namespace BattleHelper

} // namespace Halberd
