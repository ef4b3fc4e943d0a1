/*
 * Registers the fields of a war's leaderboards and of their rewards by name, so that generic code
 * can fill the objects from data. The quoted names are the keys looked up, so they must stay as
 * they are even if a member is renamed. Guild and player lines share a base that registers `id`
 * and `points`, and the group holds a list of each kind. Rewards are kept apart from the lines, in
 * two lists of their own.
 */
#include "game/data/guild/war/GuildPvpLeaderboards.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void AGuildPvpLeaderboardConfig::Describe(TypeBuilder<AGuildPvpLeaderboardConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("id", &AGuildPvpLeaderboardConfig::id);
    type.Field("points", &AGuildPvpLeaderboardConfig::points);
}

// Lists just what a guild's line adds, since `id` and `points` are already described by the base
// type.
void GuildPvpWarGuildLeaderboardConfig::Describe(TypeBuilder<GuildPvpWarGuildLeaderboardConfig>& type)
{
    type.Field("name", &GuildPvpWarGuildLeaderboardConfig::name);
    type.Field("icon", &GuildPvpWarGuildLeaderboardConfig::icon);
    type.Field("rank", &GuildPvpWarGuildLeaderboardConfig::rank);
    type.Field("lives", &GuildPvpWarGuildLeaderboardConfig::lives);
    type.Field("trophies", &GuildPvpWarGuildLeaderboardConfig::trophies);
}

void GuildPvpWarPlayerLeaderboardConfig::Describe(TypeBuilder<GuildPvpWarPlayerLeaderboardConfig>& type)
{
    type.Field("username", &GuildPvpWarPlayerLeaderboardConfig::username);
    type.Field("guildName", &GuildPvpWarPlayerLeaderboardConfig::guildName);
    type.Field("hashtag", &GuildPvpWarPlayerLeaderboardConfig::hashtag);
    type.Field("portrait", &GuildPvpWarPlayerLeaderboardConfig::portrait);
    type.Field("level", &GuildPvpWarPlayerLeaderboardConfig::level);
    type.Field("pvpPoints", &GuildPvpWarPlayerLeaderboardConfig::pvpPoints);
    type.Field("donations", &GuildPvpWarPlayerLeaderboardConfig::donations);
}

// `ownGuildLeaderboard` and `guildLeaderboardSortedById` are left out because they are derived
// from `guildLeaderboard`. Whenever that list is replaced they must be derived again, or they go
// on pointing at the old lines.
void GuildPvpLeaderboardGroupConfig::Describe(TypeBuilder<GuildPvpLeaderboardGroupConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("guildLeaderboard", &GuildPvpLeaderboardGroupConfig::guildLeaderboard);
    type.Field("guildRank", &GuildPvpLeaderboardGroupConfig::guildRank);
    type.Field("bonusLeaderboard", &GuildPvpLeaderboardGroupConfig::bonusLeaderboard);
    type.Field("bonusRank", &GuildPvpLeaderboardGroupConfig::bonusRank);
}

void GuildPvpLeaderboardRewardConfig::Describe(TypeBuilder<GuildPvpLeaderboardRewardConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("position", &GuildPvpLeaderboardRewardConfig::position);
    type.Field("trophyReward", &GuildPvpLeaderboardRewardConfig::trophyReward);
    type.Field("rewardReference", &GuildPvpLeaderboardRewardConfig::rewardReference);
}

void GuildPvpLeaderboardRewardGroupConfig::Describe(TypeBuilder<GuildPvpLeaderboardRewardGroupConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("wars", &GuildPvpLeaderboardRewardGroupConfig::wars);
    type.Field("bonuses", &GuildPvpLeaderboardRewardGroupConfig::bonuses);
}

} // namespace Halberd
