/*
 * Turns guild activity into tracking events through four trackers that share the guild model as
 * their source. The first three bind to model events in their constructors and unbind in Dispose,
 * while the war start tracker binds nothing and reacts to OnStateChanged. Guild actions all end in
 * SendAction, most by way of SendOwnAction, which fills in the own guild. Each report first sets
 * its attributes and then sends. A missing guild, season or war is either replaced by an empty
 * text or zero, or stops the report, depending on the tracker.
 */
#include "game/tracking/events/GuildTrackers.h"

#include "base/time/DateTime.h"
#include "framework/states/StateController.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpLeaderboards.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/pvp/PvpRank.h"
#include "game/flow/states/GuildStates.h"
#include "game/online/chat/ChatModel.h"

namespace Halberd {
namespace {

// Sent as a real value, unlike an empty text, which SendAction leaves out of the optional
// attributes.
constexpr const char* NONE = "none";

// Without a battle context the answer is false for each mode, so callers need no null check of
// their own.
bool IsInMode(const TeamDeploymentModel& deployment, GameMode mode)
{
    const Ref<BattleContext> context = deployment.CurrentBattleContext();
    return context && context->mode == mode;
}

// Both the season and its current rank may be null; either case gives an empty text, so the
// attribute is still sent.
std::string SeasonRankName(const GuildConfig& guild)
{
    return guild.season && guild.season->currentRank ? guild.season->currentRank->name : std::string();
}

} // namespace

// Each event bound here needs its counterpart in Dispose, or the model would keep a binding to a
// tracker that has been disposed.
GuildActionTracker::GuildActionTracker() : _guildModel(GetModel<GuildModel>()), _chatModel(GetModel<ChatModel>())
{
    _guildModel->onGuildLeave.Bind({this, &Self::OnGuildLeave});
    _guildModel->donated.Bind({this, &Self::OnDonated});
    _guildModel->requested.Bind({this, &Self::OnRequested});
    _guildModel->mailSent.Bind({this, &Self::OnMailSent});
    _guildModel->memberPromoted.Bind({this, &Self::OnMemberPromoted});
    _guildModel->guildApplicationUpdated.Bind({this, &Self::OnApplicationUpdated});
    _guildModel->guildApplicationAccepted.Bind({this, &Self::OnApplicationAccepted});
    // Only the game has a chat.
    if (_chatModel) {
        _chatModel->chatMessageSent.Bind({this, &Self::OnChatMessageSent});
    }
}

// UnbindAll goes by the owner, so it drops whatever this tracker has bound to an event without
// naming the method. The handles are tested first because a model may be absent by now.
void GuildActionTracker::Dispose()
{
    if (_guildModel) {
        _guildModel->onGuildLeave.UnbindAll(this);
        _guildModel->donated.UnbindAll(this);
        _guildModel->requested.UnbindAll(this);
        _guildModel->mailSent.UnbindAll(this);
        _guildModel->memberPromoted.UnbindAll(this);
        _guildModel->guildApplicationUpdated.UnbindAll(this);
        _guildModel->guildApplicationAccepted.UnbindAll(this);
    }
    if (_chatModel) {
        _chatModel->chatMessageSent.UnbindAll(this);
    }
}

/// The guild has been forgotten by then, so the event names none.
void GuildActionTracker::OnGuildLeave()
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    // Calls SendAction directly because SendOwnAction would give an empty id where this event
    // gives "none". The empty target is left out, while the information is sent as "none".
    SendAction(guild ? guild->id : NONE, "leave", 0, "", "", NONE);
}

void GuildActionTracker::OnChatMessageSent()
{
    // Each message counts as one, and the information is an explicit "none" so that the attribute
    // is present.
    SendOwnAction("chat", 1, {}, NONE);
}

void GuildActionTracker::OnDonated(const std::string& playerId, uint32_t soldierId, int count)
{
    // The target is the player passed with the event, the count is the donated amount and the
    // information is the soldier's id as text.
    SendOwnAction("donate", count, playerId, std::to_string(soldierId));
}

void GuildActionTracker::OnRequested(uint32_t soldierId)
{
    SendOwnAction("request", 0, {}, std::to_string(soldierId));
}

void GuildActionTracker::OnMailSent(const std::vector<std::string>& recipients)
{
    // The count is the number of recipients, so a mail to 12 members sends 12. Neither a target
    // nor information goes with it.
    SendOwnAction("inbox", static_cast<int>(recipients.size()));
}

void GuildActionTracker::OnMemberPromoted(const std::string& playerId, GuildRank rank)
{
    // The rank travels as the number of its enum value, so reordering GuildRank would change what
    // is reported.
    SendOwnAction("privilege", 0, playerId, std::to_string(static_cast<int>(rank)));
}

// The id comes from the event and not from the own guild, since the guild applied to need not be
// the player's. The guild itself may be null: the region is then empty and the restriction is left
// out.
void GuildActionTracker::OnApplicationUpdated(bool isApplied, const std::string& guildId, GuildConfig* guild)
{
    // Stays empty for a status other than the two below, and SendAction then omits the
    // information.
    std::string restriction;
    if (guild && guild->state == GuildStatus::OPEN) {
        restriction = "open";
    } else if (guild && guild->state == GuildStatus::INVITE_ONLY) {
        restriction = "invit_only";
    }
    SendAction(guildId, isApplied ? "apply" : "apply_cancel", 0, guild ? guild->country : "", "", restriction);
}

void GuildActionTracker::OnApplicationAccepted()
{
    SendOwnAction("join", 0);
}

// Fills in the id and region from the own guild at the moment of the call. Without a guild both
// are sent as empty texts, and the action is still reported.
void GuildActionTracker::SendOwnAction(const std::string& action, int count, const std::string& target,
                                       const std::string& info)
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    SendAction(guild ? guild->id : "", action, count, guild ? guild->country : "", target, info);
}

// The four attributes set first are present in each event, even when empty or zero. The target and
// the information appear only when they have text, so "request" with soldier 7 sends
// guild_action_info "7" and no guild_target_player_id.
void GuildActionTracker::SendAction(const std::string& guildId, const std::string& action, int count,
                                    const std::string& region, const std::string& target, const std::string& info)
{
    Json attributes = Json::Members{
        {"guild_id", guildId},
        {"guild_action", action},
        {"guild_action_count", count},
        {"guild_region", region},
    };
    if (!target.empty()) {
        attributes.Set("guild_target_player_id", target);
    }
    if (!info.empty()) {
        attributes.Set("guild_action_info", info);
    }
    SetAttributes(std::move(attributes));
    Send();
}

GuildCreateTracker::GuildCreateTracker() : _guildModel(GetModel<GuildModel>())
{
    _guildModel->guildCreationProcessDone.Bind({this, &Self::OnCreationDone});
}

void GuildCreateTracker::Dispose()
{
    if (_guildModel) {
        _guildModel->guildCreationProcessDone.UnbindAll(this);
    }
}

/// A guild's description and message of the day are told as unchanged: it has just been founded.
void GuildCreateTracker::OnCreationDone(bool isSuccess)
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    // A failed creation is not reported, and neither is a successful one while the model has no
    // own guild to describe.
    if (!isSuccess || !guild) {
        return;
    }
    // The restriction is the status as a number here, whereas an application in GuildActionTracker
    // sends it as a word.
    SetAttributes(Json::Members{
        {"guild_id", guild->id},
        {"guild_name", guild->name},
        {"guild_create", true},
        {"guild_desc", false},
        {"guild_motd", false},
        {"guild_icon", guild->icon},
        {"guild_restriction", static_cast<int>(guild->state)},
        {"guild_region", guild->country},
    });
    Send();
}

GuildPVPEnlistmentTracker::GuildPVPEnlistmentTracker()
    : _guildModel(GetModel<GuildModel>()),
      _battleModel(GetMowdel<BattleModel>()),
      _teamDeploymentModel(GetModel<TeamDeploymentModel>())
{
    _battleModel->missionPrepared.Bind({this, &Self::OnMissionPrepared});
}

void GuildPVPEnlistmentTracker::Dispose()
{
    if (_battleModel) {
        _battleModel->missionPrepared.UnbindAll(this);
    }
}

/// Whatever of the guild, its season and its war the model lacks is told empty.
void GuildPVPEnlistmentTracker::OnMissionPrepared()
{
    // The event fires for missions of other modes too, so the battle context decides whether this
    // one is an enlistment.
    if (!IsInMode(*_teamDeploymentModel, GameMode::GUILD_ENLIST)) {
        return;
    }
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    const Ref<GuildPvpSeasonInfoConfig>& season = _guildModel->seasonInfo;
    Json attributes = Json::Members{
        {"guild_id", guild ? guild->id : std::string()},
        {"guild_season_id", season ? season->id : std::string()},
        {"guild_season_rank", guild ? SeasonRankName(*guild) : std::string()},
        {"guild_enlistment_id", war ? war->id : std::string()},
        {"guild_enlistment_members", war ? war->playerCount : 0},
    };
    if (war) {
        // Keys count from 1: a war with three assignments adds guild_enlistment_assignment_1 to
        // guild_enlistment_assignment_3. Without a war, or with no assignments, no such key is
        // sent.
        for (size_t index = 0; index < war->assignments.size(); ++index) {
            attributes.Set("guild_enlistment_assignment_" + std::to_string(index + 1),
                           std::to_string(war->assignments[index]->assignmentRef));
        }
    }
    SetAttributes(std::move(attributes));
    Send();
}

GuildPVPStartTracker::GuildPVPStartTracker()
    : _guildModel(GetModel<GuildModel>()), _teamDeploymentModel(GetModel<TeamDeploymentModel>())
{
}

// Only the step from the guild hub to the war choice counts, so reaching the choice from another
// state sends nothing. The old state may be null, which is why it is tested before its type.
// Unlike the enlistment report, this one is dropped when the guild or the season is missing.
void GuildPVPStartTracker::OnStateChanged(StateController* oldState, StateController& newState)
{
    if (!oldState || !oldState->Is<GuildHUBState>() || !newState.Is<GuildWarChoiceState>() ||
        !IsInMode(*_teamDeploymentModel, GameMode::GUILD_PVP)) {
        return;
    }
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    const Ref<GuildPvpSeasonInfoConfig>& season = _guildModel->seasonInfo;
    if (!guild || !season) {
        return;
    }
    const Ref<GuildPvpWarConfig>& war = guild->war;
    // Remains 0 without a war or when either date fails to parse. Matchmaking at 10:00:00 and
    // battle at 10:05:30 on the same day give 330.
    int matchingSeconds = 0;
    if (war) {
        const std::optional<DateTime> matchmaking = DateTime::TryParse(war->matchmakingDate);
        const std::optional<DateTime> battle = DateTime::TryParse(war->battleDate);
        if (matchmaking && battle) {
            matchingSeconds = static_cast<int>((*battle - *matchmaking).TotalSeconds());
        }
    }
    // The war supplies two ids: its own goes out as the enlistment id and its group's as the war
    // id. A missing war leaves both empty and its member counts at 0.
    Json attributes = Json::Members{
        {"guild_id", guild->id},
        {"guild_season_id", season->id},
        {"guild_season_rank", SeasonRankName(*guild)},
        {"guild_enlistment_id", war ? war->id : std::string()},
        {"guild_war_id", war ? war->groupId : std::string()},
        {"guild_war_matching_time", matchingSeconds},
        {"guild_war_members", war ? war->playerCount : 0},
        {"guild_war_reward_members", war ? war->activePlayerCount : 0},
        {"guild_war_points", WarPoints()},
        {"guild_war_trophies", guild->season ? guild->season->trophies : 0},
    };
    // Fighters of other guilds keep their places, so the numbers may leave gaps.
    if (const Ref<GuildPvpLeaderboardGroupConfig>& boards = _guildModel->leaderboards) {
        const auto& bonus = boards->bonusLeaderboard;
        // Looks at no more than the first BONUS_ENTRIES places, or fewer if the board is shorter.
        // With own members at indexes 0 and 3, the keys are guild_war_bonus_1 and
        // guild_war_bonus_4, each with its _points companion.
        for (size_t index = 0; index < std::min(bonus.size(), static_cast<size_t>(BONUS_ENTRIES)); ++index) {
            const AGuildPvpLeaderboardConfig& entry = *bonus[index];
            if (!guild->members.Contains(entry.id)) {
                continue;
            }
            const std::string key = "guild_war_bonus_" + std::to_string(index + 1);
            attributes.Set(key, entry.id);
            attributes.Set(key + "_points", entry.points);
        }
    }
    SetAttributes(std::move(attributes));
    Send();
}

// The rank counts from 1 and the list from 0, so rank 3 reads index 2. A rank below 1 or past the
// end of the list yields 0 instead of an access out of bounds.
int GuildPVPStartTracker::WarPoints() const
{
    const Ref<GuildPvpLeaderboardGroupConfig>& boards = _guildModel->leaderboards;
    if (!boards || boards->guildRank < 1 || boards->guildRank > static_cast<int>(boards->guildLeaderboard.size())) {
        return 0;
    }
    return boards->guildLeaderboard[boards->guildRank - 1]->points;
}

} // namespace Halberd
