#include "game/helpers/battle/BattleHelper.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "base/containers/Lists.h"
#include "engine/device/Preferences.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/battle/services/soldiers/BattleSoldiersService.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/campaigns/AMissionConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"

namespace Halberd::BattleHelper {
namespace {

using Missions = std::vector<Ref<AMissionConfig>>;

template <class Mission>
Missions FindMissions(const std::vector<uint32_t>& ids, const OrderedMap<uint32_t, Ref<Mission>>& missionsById)
{
    Missions missions;
    for (const uint32_t id : ids) {
        if (const Ref<Mission> mission = missionsById.GetOr(id, nullptr)) {
            missions.push_back(mission);
        }
    }
    return missions;
}

Missions GetMissionsAround(const BattleContext& context, const CampaignsConfigModel& campaigns,
                           const EventModel* events, const GuildsConfigModel& guilds)
{
    if (context.IsPve() && context.chapterId) {
        const Ref<ChapterConfig> chapter = campaigns.chaptersById.GetOr(*context.chapterId, nullptr);
        return chapter ? FindMissions(chapter->missionsIds, campaigns.missionsById) : Missions();
    }
    if (context.IsEvent() && context.eventId && events) {
        const Ref<EventConfig> event = events->idToEventConfig.GetOr(*context.eventId, nullptr);
        return event ? FindMissions(event->missionIds, events->idToMissionConfig) : Missions();
    }
    if (context.mode == GameMode::GUILD_ENLIST) {
        const auto missions = guilds.assignmentMissionsByAssignmentId.GetOr(context.missionId, {});
        return {missions.begin(), missions.end()};
    }
    return {};
}

bool IsListed(std::span<const BuffIcon> icons, StatType stat)
{
    return std::ranges::any_of(icons, [stat](const BuffIcon& icon) { return icon.stat == stat; });
}

/// A boss that the player has not seen enter yet, unless the cinematic is forced; grunts never get one.
bool IsBossToShow(const SoldierConfig& soldier)
{
    if (BattleSoldiersService::IS_BOSS_CINEMATIC_FORCED) {
        return true;
    }
    const bool isSeen = Global<Preferences>().GetInt(PrefHelper::FormatBossCinematic(soldier.id)) == 1;
    return !isSeen && soldier.factionId != SoldierConfigHelper::GRUNT_FACTION;
}

} // namespace

bool IsPrimaryBuff(StatType stat)
{
    return IsListed(PRIMARY_BUFF, stat);
}

bool IsSecondaryBuff(StatType stat, bool positive)
{
    return positive && IsListed(SECONDARY_BUFF, stat);
}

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

std::vector<Ref<BattleConfig>> GetBattleConfigsFromMode(const TeamDeploymentModel& deployment,
                                                        const CampaignsConfigModel& campaigns, const EventModel* events,
                                                        const GuildsConfigModel& guilds,
                                                        const BattlesConfigModel& battles)
{
    const Ref<BattleContext> context = deployment.CurrentBattleContext();
    if (!context) {
        return {};
    }
    std::vector<Ref<BattleConfig>> found;
    for (const Ref<AMissionConfig>& mission : GetMissionsAround(*context, campaigns, events, guilds)) {
        if (const Ref<BattleConfig> battle = battles.battlesById.GetOr(mission->battleId, nullptr)) {
            found.push_back(battle);
        }
    }
    return found;
}

bool HasBattleTechsInCurrentMission(const BattlesConfigModel& battles, const TeamDeploymentModel& deployment,
                                    const CampaignsConfigModel& campaigns, const EventModel& events,
                                    const GuildsConfigModel& guilds, const PlayerProgressionModel& progression)
{
    std::vector<uint32_t> ignored;
    return HasBattleTechsInCurrentMission(battles, deployment, campaigns, events, guilds, progression, ignored);
}

bool HasBattleTechsInCurrentMission(const BattlesConfigModel& battles, const TeamDeploymentModel& deployment,
                                    const CampaignsConfigModel& campaigns, const EventModel& events,
                                    const GuildsConfigModel& guilds, const PlayerProgressionModel& progression,
                                    std::vector<uint32_t>& techIds)
{
    const Ref<BattleContext> context = deployment.CurrentBattleContext();
    const Ref<AMissionConfig> mission =
        MissionsHelper::GetCurrentMissionConfig(context.Get(), campaigns, events, guilds);
    if (!mission) {
        return false;
    }
    const Ref<BattleConfig> battle = battles.battlesById.GetOr(mission->battleId, nullptr);
    if (!battle || !IsBattleTechActive(progression, mission->missionId, *battle)) {
        return false;
    }
    techIds.insert(techIds.end(), battle->battleTechIds.begin(), battle->battleTechIds.end());
    return true;
}

bool IsBattleTechActive(const PlayerProgressionModel& progression, uint32_t missionId, const BattleConfig& battle)
{
    const bool hasObjectives = progression.missionIdToObjectives.GetOr(missionId, 0) != 0;
    return !hasObjectives || battle.useBattleTechAfterUnlock;
}

std::vector<Ref<SoldierConfig>> GetEnemySoldiers(const BattleConfig& battle, const SoldiersConfigModel& soldiers)
{
    std::vector<Ref<SoldierConfig>> enemies;
    for (const std::vector<uint32_t>& wave : battle.soldiers) {
        for (const uint32_t soldierId : wave) {
            if (const Ref<SoldierConfig> soldier = soldiers.soldiersById.GetOr(soldierId, nullptr)) {
                enemies.push_back(soldier);
            }
        }
    }
    return enemies;
}

bool IsPreselectedSoldier(const BattleConfig& battle, uint32_t soldierId)
{
    return Contains(battle.preselectedSoldierIds, soldierId);
}

bool IsPreselectedSoldier(const TeamDeploymentModel& deployment, const CampaignsConfigModel& campaigns,
                          const EventModel& events, const GuildsConfigModel& guilds, const BattlesConfigModel& battles,
                          uint32_t soldierId)
{
    const Ref<BattleConfig> battle = GetBattleConfig(deployment, campaigns, events, guilds, battles);
    return battle && IsPreselectedSoldier(*battle, soldierId);
}

bool IsActionCamActive(const PlayerSessionModel& session, const AbilityModel& abilities,
                       const BattleSoldiersModel& soldiers)
{
    return session.CinematicEnable() && !abilities.IsAutoMode() &&
           soldiers.CurrentSpeedFactor() == BattleSoldiersModel::X1_SPEED_FACTOR_VALUE;
}

std::optional<BossEntry> TryGetBossEntryCinematic(const BattleSoldiersModel& soldiers,
                                                  const SoldiersConfigModel& soldiersConfig, const BattleModel& battle)
{
    const Ref<BattleConfig>& config = battle.CurrentConfig();
    if (BattleSoldiersService::IS_BOSS_CINEMATIC_FORCED_TO_HIDDEN || !config || !config->isBossBattle) {
        return std::nullopt;
    }
    const auto wave = static_cast<size_t>(battle.WaveIndex());
    if (wave >= config->statuses.size() || wave >= config->soldiers.size()) {
        return std::nullopt;
    }
    const std::vector<int>& statuses = config->statuses[wave];
    const std::vector<uint32_t>& soldierIds = config->soldiers[wave];

    // A boss without a configuration stays chosen only until a later boss replaces it; it then finds no agent.
    uint32_t chosenId = 0;
    for (size_t slot = 0; slot < statuses.size() && slot < soldierIds.size(); ++slot) {
        if (statuses[slot] != EnemyStatus::BOSS) {
            continue;
        }
        chosenId = soldierIds[slot];
        const Ref<SoldierConfig> soldier = soldiersConfig.soldiersById.GetOr(chosenId, nullptr);
        if (!soldier) {
            continue;
        }
        if (IsBossToShow(*soldier)) {
            break;
        }
        chosenId = 0;
    }
    if (chosenId == 0) {
        return std::nullopt;
    }
    for (const Ref<SoldierAgent>& red : soldiers.RedTeam()) {
        const Ref<SoldierConfig> redConfig = red->quilAgent ? GetBlackboardSoldierConfig(*red->quilAgent) : nullptr;
        if (redConfig && redConfig->id == chosenId) {
            return BossEntry{.agentId = red->Id(), .soldierId = chosenId};
        }
    }
    return std::nullopt;
}

void KillTeam(std::string_view teamName, const BattleSoldiersModel& soldiers)
{
    const BattleSoldiersModel::Soldiers team = teamName == TeamHelper::RED ? soldiers.RedTeam() : soldiers.BlueTeam();
    for (const Ref<SoldierAgent>& soldier : team) {
        if (!soldier->quilAgent) {
            continue;
        }
        if (const Ref<SoldierHealthModule> health = soldier->GetModule<SoldierHealthModule>()) {
            health->DeltaHealth(-health->MaxHealth(), DamageType::TRUE_DAMAGE, soldier->Id(), soldier->TeamName(),
                                false, 0, {});
        }
    }
}

Ref<SoldierConfig> GetBlackboardSoldierConfig(const Quillon::Agent& agent)
{
    const Ref<Quillon::BlackboardModule> blackboard = agent.GetModule<Quillon::BlackboardModule>();
    return blackboard ? blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER) : nullptr;
}

} // namespace Halberd::BattleHelper
