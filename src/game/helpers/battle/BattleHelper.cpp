/*
 * Resolves the player's current battle context to missions, and those to battle configurations,
 * battle techs and soldiers. Single-battle queries go through MissionsHelper to one mission and
 * then look up its battleId, while the list query gathers the missions of the surrounding chapter,
 * event or guild assignment first. Ids without a configuration are skipped or give null, so
 * callers have to check the results. Nothing is cached here: each call looks at the models afresh.
 */
#include "game/helpers/battle/BattleHelper.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "base/containers/Lists.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/AMissionConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"

namespace Halberd::BattleHelper {
namespace {

using Missions = std::vector<Ref<AMissionConfig>>;

// Keeps the order of the ids, and repeats a mission whose id is repeated. It is a template because
// chapters and events store different mission types, which are converted to the common
// AMissionConfig here.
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

// The mode decides which model is searched. A context that lacks the id its mode needs, or an
// event without an event model, matches no branch and gives an empty list.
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
        // In this mode the context's missionId is used as the key of an assignment, which stands
        // for a whole list of missions.
        const auto missions = guilds.assignmentMissionsByAssignmentId.GetOr(context.missionId, {});
        // Copying through iterators converts each element to Ref<AMissionConfig>.
        return {missions.begin(), missions.end()};
    }
    return {};
}

// Takes a span so that the four primary and the six secondary icons, arrays of different types,
// share one search.
bool IsListed(std::span<const BuffIcon> icons, StatType stat)
{
    return std::ranges::any_of(icons, [stat](const BuffIcon& icon) { return icon.stat == stat; });
}

} // namespace

bool IsPrimaryBuff(StatType stat)
{
    return IsListed(PRIMARY_BUFF, stat);
}

// A stat on the secondary list counts only when the buff is positive: LIFESTEAL with `positive`
// false gives false.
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
    // The context may be null here; it is passed on as a raw pointer, and without a mission the id
    // becomes -1.
    const int battleId = GetBattleIdFromMode(deployment.CurrentBattleContext().Get(), campaigns, events, guilds);
    return battles.battlesById.GetOr(battleId, nullptr);
}

std::vector<Ref<BattleConfig>> GetBattleConfigsFromMode(const TeamDeploymentModel& deployment,
                                                        const CampaignsConfigModel& campaigns, const EventModel* events,
                                                        const GuildsConfigModel& guilds,
                                                        const BattlesConfigModel& battles)
{
    // The local reference keeps the context alive while GetMissionsAround works on it.
    const Ref<BattleContext> context = deployment.CurrentBattleContext();
    if (!context) {
        return {};
    }
    std::vector<Ref<BattleConfig>> found;
    for (const Ref<AMissionConfig>& mission : GetMissionsAround(*context, campaigns, events, guilds)) {
        // Missions without a known battle are left out, so positions in the result need not match
        // positions in the mission list. Two missions that share a battle add it twice.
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
    // Receives the tech ids that this form's callers did not ask for.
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
    // The null test has to come first, since IsBattleTechActive receives the battle by reference.
    if (!battle || !IsBattleTechActive(progression, mission->missionId, *battle)) {
        return false;
    }
    // Appends, so ids that the caller already had stay in front. When the function returns false
    // the list is untouched.
    techIds.insert(techIds.end(), battle->battleTechIds.begin(), battle->battleTechIds.end());
    return true;
}

bool IsBattleTechActive(const PlayerProgressionModel& progression, uint32_t missionId, const BattleConfig& battle)
{
    // A mission without an entry counts as 0, meaning no objective met. With a value of 3 the
    // techs stay active only if useBattleTechAfterUnlock is set; with 0 they are active either
    // way.
    const bool hasObjectives = progression.missionIdToObjectives.GetOr(missionId, 0) != 0;
    return !hasObjectives || battle.useBattleTechAfterUnlock;
}

std::vector<Ref<SoldierConfig>> GetEnemySoldiers(const BattleConfig& battle, const SoldiersConfigModel& soldiers)
{
    std::vector<Ref<SoldierConfig>> enemies;
    // Waves are flattened into one list. Waves {5, 5} and {7}, with 7 unknown, give the
    // configuration of soldier 5 twice and nothing for 7.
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
    // The first operand guards the dereference when the context leads to no battle.
    return battle && IsPreselectedSoldier(*battle, soldierId);
}

Ref<SoldierConfig> GetBlackboardSoldierConfig(const Quillon::Agent& agent)
{
    const Ref<Quillon::BlackboardModule> blackboard = agent.GetModule<Quillon::BlackboardModule>();
    // An agent without a blackboard module gives null, just as a caller must expect when no
    // soldier is stored.
    return blackboard ? blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER) : nullptr;
}

} // namespace Halberd::BattleHelper
