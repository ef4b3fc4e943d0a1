/*
 * Sends the start event of a battle when the battle model signals that its mission is prepared.
 * The handler looks up the mission of the current context, lets NamesOf turn it into names that
 * depend on the game mode, and adds the team, its orders and its grid places. On the way it sums
 * up the match id, which starts at the battle id, gains the soldier ids and ends with the game
 * time. The id is complete only after that last step, so it is the last attribute to be set.
 */
#include "game/tracking/events/BattlePVEStartTracker.h"

#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/tracking/events/BattleTracking.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

/// The mission as the event names it: its type, its name and, in an event, its event.
struct MissionNames
{
    std::string type;
    std::string mission;
    std::string event;
    // Stays 0 outside campaign missions.
    int timeLimit = 0;
};

// Fills the names by game mode. The mode and the mission's real type must agree; if they do not,
// or if there is no mission, the names stay empty and the time limit 0.
MissionNames NamesOf(GameMode mode, const AMissionConfig* mission, const CampaignsConfigModel& campaigns,
                     const EventModel& events)
{
    MissionNames names;
    if (!mission) {
        return names;
    }
    if (const auto* assignment = dynamic_cast<const GuildPvpAssignmentMissionConfig*>(mission);
        mode == GameMode::GUILD_ENLIST && assignment) {
        // An enlist mission gets no type or event here, just its assignment id as text.
        names.mission = std::to_string(assignment->assignmentId);
    } else if (const auto* eventMission = dynamic_cast<const EventMissionConfig*>(mission);
               mode == GameMode::EVENT && eventMission) {
        if (const Ref<EventConfig>* event = events.idToEventConfig.Find(eventMission->eventId)) {
            const std::vector<uint32_t>& missionIds = (*event)->missionIds;
            // The mission's place in the event's list, counted from 0, decides its name: with the
            // ids 501, 502 and 503, mission 502 passes 1 to GetMissionName.
            const auto position = std::find(missionIds.begin(), missionIds.end(), mission->missionId);
            names.mission = CampaignHelper::GetMissionName(0, static_cast<int>(position - missionIds.begin()));
            names.type = (*event)->inGameTitle;
            // Event 12 and mission 502 give "12_502".
            names.event = fmt::format("{}_{}", eventMission->eventId, mission->missionId);
        }
    } else if (const auto* campaignMission = dynamic_cast<const MissionConfig*>(mission);
               mode == GameMode::CAMPAIGN && campaignMission) {
        names.mission = campaignMission->referenceId;
        const Ref<ChapterConfig>* chapter = campaigns.chaptersById.Find(campaignMission->chapterId);
        // A chapter that is not found leaves the type empty, while the mission keeps its name.
        names.type = chapter ? (*chapter)->referenceId : std::string();
        // The cast drops any fraction, so 90.5 would become 90.
        names.timeLimit = static_cast<int>(campaignMission->timeOut);
    }
    return names;
}

} // namespace

BattlePVEStartTracker::BattlePVEStartTracker()
    : _teamDeploymentModel(GetModel<TeamDeploymentModel>()),
      _soldiersModel(GetModel<SoldiersConfigModel>()),
      _campaignsModel(GetModel<CampaignsConfigModel>()),
      _guildsConfigModel(GetModel<GuildsConfigModel>()),
      _battleModel(GetMowdel<BattleModel>()),
      _playerProgressionModel(GetMowdel<PlayerProgressionModel>()),
      _eventModel(GetMowdel<EventModel>()),
      _guildModel(GetModel<GuildModel>()),
      _itemLocatorModel(GetMowdel<ItemLocatorModel>()),
      _tacticalDeployModel(GetMowdel<TacticalDeployModel>())
{
    // Dispose has to unbind this same pair of object and method, or the signal would stay tied to
    // a tracker that is done.
    _battleModel->missionPrepared.Bind({this, &BattlePVEStartTracker::MissionPreparedHandler});
}

void BattlePVEStartTracker::Dispose()
{
    if (_battleModel) {
        _battleModel->missionPrepared.Unbind({this, &BattlePVEStartTracker::MissionPreparedHandler});
    }
}

void BattlePVEStartTracker::MissionPreparedHandler()
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        return;
    }
    const Ref<AMissionConfig> mission =
        MissionsHelper::GetCurrentMissionConfig(context.Get(), *_campaignsModel, *_eventModel, *_guildsConfigModel);
    const int battle = mission ? mission->battleId : BattleTracking::NO_BATTLE;
    const MissionNames names = NamesOf(context->mode, mission.Get(), *_campaignsModel, *_eventModel);

    // The sum is unsigned, so it wraps round instead of overflowing. Battle 120 with the soldiers
    // 3, 7 and 11 comes to 141, and 4500 hundredths of game time make it 4641.
    _lastMatchId = static_cast<uint32_t>(battle);
    _lastBlueOrders = BattleTracking::SelectedOrders(*_playerProgressionModel, *context, *_campaignsModel);

    Json attributes = Json::Members{
        {"battle_pve_type", names.type},
        {"battle_pve_mission", names.mission},
        {"battle_pve_event_id", names.event},
        {"battle_pve_battle", std::to_string(battle)},
        {"battle_pve_find_item", _itemLocatorModel->lastItemIdSearched != 0},
        {"battle_time_limit", names.timeLimit},
    };
    // The guild id needs both the enlist mode and a guild of the player's own; otherwise the
    // attribute is left out.
    if (context->mode == GameMode::GUILD_ENLIST && _guildModel->ownGuild) {
        attributes.Set("battle_pve_guild_id", _guildModel->ownGuild->id);
    }
    const std::vector<Ref<SoldierProgression>>& soldiers = _battleModel->pickedSoldierProgressions;
    // Attribute names count from 1, so index 0 fills battle_player_soldier_1_id and
    // battle_player_soldier_1_power.
    for (size_t index = 0; index < soldiers.size(); ++index) {
        const SoldierProgression& soldier = *soldiers[index];
        _lastMatchId += soldier.soldierId;
        attributes.Set(fmt::format("battle_player_soldier_{}_id", index + 1),
                       BattleTracking::SoldierReference(*_soldiersModel, soldier.soldierId));
        attributes.Set(fmt::format("battle_player_soldier_{}_power", index + 1), soldier.power);
    }
    BattleTracking::AddPlayerOrders(attributes, *_playerProgressionModel, *context, *_campaignsModel, _lastBlueOrders);
    BattleTracking::AddGridPlacement(attributes, *_tacticalDeployModel);

    // Lets the same battle with the same team get another id when it is prepared at another time.
    _lastMatchId += BattleTracking::GameTimeHundredths();
    attributes.Set("battle_pve_match", std::to_string(_lastMatchId));
    SetAttributes(std::move(attributes));
    Send();
}

} // namespace Halberd
