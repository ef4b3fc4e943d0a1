#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// A line of a war's leaderboards.
class AGuildPvpLeaderboardConfig : public Object
{
    DECLARE_TYPE(AGuildPvpLeaderboardConfig, Object);

public:
    static void Describe(TypeBuilder<AGuildPvpLeaderboardConfig>& type);

    std::string id;
    int points = 0;

protected:
    AGuildPvpLeaderboardConfig() = default;
};

/// A guild's line.
class GuildPvpWarGuildLeaderboardConfig final : public AGuildPvpLeaderboardConfig
{
    DECLARE_TYPE(GuildPvpWarGuildLeaderboardConfig, AGuildPvpLeaderboardConfig);

public:
    static void Describe(TypeBuilder<GuildPvpWarGuildLeaderboardConfig>& type);

    std::string name;
    std::string icon;
    int rank = 0;
    int lives = 0;
    int trophies = 0;
};

/// A player's line.
class GuildPvpWarPlayerLeaderboardConfig final : public AGuildPvpLeaderboardConfig
{
    DECLARE_TYPE(GuildPvpWarPlayerLeaderboardConfig, AGuildPvpLeaderboardConfig);

public:
    static void Describe(TypeBuilder<GuildPvpWarPlayerLeaderboardConfig>& type);

    std::string username;
    std::string guildName;
    std::string hashtag;
    std::string portrait;
    int level = 0;
    int pvpPoints = 0;
    int donations = 0;
};

/// A war's two leaderboards: that of the guilds, and the bonus one of the players.
class GuildPvpLeaderboardGroupConfig final : public Object
{
    DECLARE_TYPE(GuildPvpLeaderboardGroupConfig, Object);

public:
    static void Describe(TypeBuilder<GuildPvpLeaderboardGroupConfig>& type);

    std::vector<Ref<GuildPvpWarGuildLeaderboardConfig>> guildLeaderboard;
    int guildRank = 0;
    std::vector<Ref<GuildPvpWarPlayerLeaderboardConfig>> bonusLeaderboard;
    int bonusRank = 0;

    // GuildModel::SyncLeaderboards takes both from `guildLeaderboard`.
    Ref<GuildPvpWarGuildLeaderboardConfig> ownGuildLeaderboard;
    std::vector<Ref<GuildPvpWarGuildLeaderboardConfig>> guildLeaderboardSortedById;
};

/// What one place on a leaderboard wins.
struct GuildPvpLeaderboardRewardConfig
{
    static void Describe(TypeBuilder<GuildPvpLeaderboardRewardConfig>& type);

    int position = 0;
    int trophyReward = 0;
    uint32_t rewardReference = 0;
};

/// The rewards of the guilds' leaderboard, and of the players'.
class GuildPvpLeaderboardRewardGroupConfig final : public Object
{
    DECLARE_TYPE(GuildPvpLeaderboardRewardGroupConfig, Object);

public:
    static void Describe(TypeBuilder<GuildPvpLeaderboardRewardGroupConfig>& type);

    std::vector<GuildPvpLeaderboardRewardConfig> wars;
    std::vector<GuildPvpLeaderboardRewardConfig> bonuses;
};

} // namespace Halberd
