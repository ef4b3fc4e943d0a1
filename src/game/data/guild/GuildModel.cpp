/*
 * Holds the guild state and derives lookups from it: assignments by id, shards by soldier,
 * leaderboard lines by id and the season rank. The derived data does not follow its source by
 * itself, so the matching Sync, Refresh or Update method has to run after the source has changed.
 * Live chat data enters through ApplyRealTimeData, which changes the records first and raises the
 * signals afterwards, so listeners read the new state.
 */
#include "game/data/guild/GuildModel.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/text/Unicode.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/data/DataMarks.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/pvp/PvpRank.h"

#include <fmt/format.h>

namespace Halberd {

void GuildModel::Describe(TypeBuilder<GuildModel>& type)
{
    type.Mark(DataBinding{DATA_BINDING_ID});
    type.Field("ownGuild", &GuildModel::ownGuild).Mark(SyncedField());
}

const OrderedMap<uint32_t, Ref<GuildPvpAssignmentConfig>>* GuildModel::IdToAssignments() const
{
    // The local reference ends with this call. The returned pointer stays good only as long as the
    // guild holds this war, so it should not be stored.
    const Ref<GuildPvpWarConfig> war = OwnWar();
    return war ? &war->idToAssignments : nullptr;
}

const Ref<PvpMatch>& GuildModel::CurrentMatch() const
{
    return At(pvpMatchs, pvpMatchIndex);
}

bool GuildModel::IsGuildPvpDataValid() const
{
    // The debug switch answers before any data is looked at, and without the warning.
    if (Global<SharedSymbols>().IS_DEBUG_INVALID_SERVER_DATA_ENABLED) {
        return false;
    }
    // OwnWar is empty without a guild, so the season is only read when ownGuild is set.
    if (!OwnWar() || !ownGuild->season) {
        Console::Warning("GUILD PVP : invalid guild, war or season");
        return false;
    }
    return true;
}

void GuildModel::SyncWar(const GuildsConfigModel& config)
{
    RefreshAssignmentList();
    const Ref<GuildPvpWarConfig> war = OwnWar();
    if (!war) {
        return;
    }

    // Runs backwards because RemoveAt shifts the later entries down. If index 1 of three is
    // dropped, the old entry 2 moves to 1, which has been handled already, and the loop goes on
    // with 0.
    for (int index = Count(war->assignments) - 1; index >= 0; --index) {
        GuildPvpAssignmentConfig& assignment = *war->assignments[index];
        if (const auto* missions = config.assignmentMissionsByAssignmentId.Find(assignment.assignmentRef)) {
            assignment.missions = *missions;
        } else {
            Console::Log(fmt::format("Assignment {} isn't define in the game data", assignment.assignmentRef));
            RemoveAt(war->assignments, index);
        }
    }
    war->SortGuildPvpTeamProgression();
}

void GuildModel::RefreshAssignmentList()
{
    if (const Ref<GuildPvpWarConfig> war = OwnWar()) {
        war->idToAssignments.Clear();
        for (const Ref<GuildPvpAssignmentConfig>& assignment : war->assignments) {
            war->idToAssignments.Set(assignment->assignmentRef, assignment);
        }
    }
}

void GuildModel::SyncShards()
{
    if (const Ref<GuildPvpWarConfig> war = OwnWar()) {
        // Cleared first, so that a soldier who is no longer in the list does not keep an old
        // count.
        war->shardCountBySoldierId.Clear();
        for (const GuildPvpShardConfig& shards : war->shards) {
            war->shardCountBySoldierId.Set(shards.reference, shards.value);
        }
    }
}

void GuildModel::SyncLeaderboards()
{
    if (!leaderboards) {
        return;
    }
    const auto isOwn = [this](const auto& line) { return ownGuild && line->id == ownGuild->id; };
    // Without a match the earlier own line stays as it is.
    if (const auto* ownLine = FindFirst(leaderboards->guildLeaderboard, isOwn)) {
        leaderboards->ownGuildLeaderboard = *ownLine;
    }
    // The copy has its own order but shares the line objects, so guildLeaderboard keeps the order
    // it came in.
    leaderboards->guildLeaderboardSortedById = leaderboards->guildLeaderboard;
    StableSortBy(leaderboards->guildLeaderboardSortedById, [](const auto& line) { return Unicode::SortKey(line->id); });
}

void GuildModel::UpdateGuildSeasonRank()
{
    if (!ownGuild || !ownGuild->season || !seasonInfo) {
        return;
    }
    // The loop below needs the lowest points first, because the last rank that is reached wins.
    // With ranks at 0, 100 and 500 points and 250 trophies, it sets the first, then the second,
    // and stops changing there.
    StableSortBy(seasonInfo->ranks, &PvpRank::points);
    for (const Ref<PvpRank>& rank : seasonInfo->ranks) {
        if (rank->points <= ownGuild->season->trophies) {
            ownGuild->season->currentRank = rank;
        }
    }
}

void GuildModel::ApplyRealTimeData(std::span<const GuildChatMemberInfoMessage> members,
                                   std::span<const GuildChatLeaderboardMessage> lines)
{
    if (ownGuild && !members.empty()) {
        ReplaceMembers(members);
        ownGuildUpdated.Execute();
    }
    if (leaderboards && !lines.empty()) {
        UpdateLeaderboard(lines);
    }
    // Raised for each update, even when neither list changed anything.
    realTimeMessageReceived.Execute();
}

void GuildModel::CleanUp()
{
    ownGuild = nullptr;
    selectedGuild = nullptr;
    searchedGuilds.clear();
    idToGuild.Clear();
    maxPageOfSearchedGuilds = 0;
    activeGuildsCount = 0;

    seasonInfo = nullptr;
    playerInfo = nullptr;
    leaderboards = nullptr;
    rewards = nullptr;
    // These take UNSET_INT and not 0, since 0 would be a valid index into pvpMatchs.
    matchmakingTimeOut = UNSET_INT;
    lastEarnedPoints = UNSET_INT;
    isSpectator = false;
    pvpMatchs.clear();
    pvpMatchIndex = UNSET_INT;
    pvpSkipCount = UNSET_INT;
}

void GuildModel::ReplaceMembers(std::span<const GuildChatMemberInfoMessage> members)
{
    // Takes the old members out and leaves the map empty, so whoever is missing from the message
    // is gone from the guild afterwards.
    const auto oldMembers = std::exchange(ownGuild->members, {});
    for (const GuildChatMemberInfoMessage& message : members) {
        const Ref<GuildMemberConfig> member = message.ConvertIntoGuildMemberConfig();

        // The channel is shared, so it cannot say what this player has given.
        if (const Ref<GuildMemberConfig>* oldMember = oldMembers.Find(message.id)) {
            member->donationValue = (*oldMember)->donationValue;
        }
        ownGuild->members.TryAdd(message.id, member);
    }
    // The guild's member lists have to be rebuilt, as the member objects are new.
    ownGuild->RefreshMemberLists();
}

void GuildModel::UpdateLeaderboard(std::span<const GuildChatLeaderboardMessage> lines)
{
    // Only lines that are already on the leaderboard are updated. A message with an unknown id is
    // ignored, and no line is added or removed.
    for (const Ref<GuildPvpWarGuildLeaderboardConfig>& line : leaderboards->guildLeaderboard) {
        if (const auto* update = FindFirst(lines, [&](const auto& message) { return message.id == line->id; })) {
            line->lives = update->lives;
            line->points = update->points;
            line->rank = update->rank;
        }
    }
    SyncLeaderboards();
}

} // namespace Halberd
