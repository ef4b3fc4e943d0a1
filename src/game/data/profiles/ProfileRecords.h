#pragma once

#include "base/types/Type.h"
#include "game/data/guild/GuildRank.h"

namespace Halberd {

class SoldierProgression;

struct AnotherUserGameModeRankConfig
{
    static void Describe(TypeBuilder<AnotherUserGameModeRankConfig>& type);

    std::string name;
    std::string icon;
    int points = 0;
};

/// A player's record in solo PvP or in guild wars.
struct PlayerProfileGameModeConfig
{
    static void Describe(TypeBuilder<PlayerProfileGameModeConfig>& type);

    std::optional<AnotherUserGameModeRankConfig> rank;
    uint32_t totalMatch = 0;
    uint32_t winMatch = 0;
    uint32_t leaderboardPlace = 0;
    uint32_t bestLeaderboardPlace = 0;
};

/// Adds the guild, and the player's role in it.
struct PlayerProfileGuildConfig : PlayerProfileGameModeConfig
{
    using Super = PlayerProfileGameModeConfig;
    static void Describe(TypeBuilder<PlayerProfileGuildConfig>& type);

    GuildRank playerRank{};
    std::string icon;
    std::string name;
};

/// Who another player is.
struct AnotherUserPlayerProfileGeneralConfig
{
    static void Describe(TypeBuilder<AnotherUserPlayerProfileGeneralConfig>& type);

    /// "Ann#42"
    std::string UniqueName() const;

    std::string username;
    int hashtag = 0;
    std::string portrait;
    int level = 0;
    int pvpPoints = 0;
    int power = 0;
    std::string connectedAt;
    std::string guildname;
};

struct AnotherUserFavoriteSoldierConfig
{
    static void Describe(TypeBuilder<AnotherUserFavoriteSoldierConfig>& type);

    uint32_t soldierRef = 0;
    uint32_t soldierPower = 0;
};

/// The soldiers that another player owns.
struct AnotherUserSoldiersConfig
{
    static void Describe(TypeBuilder<AnotherUserSoldiersConfig>& type);

    Ref<SoldierProgression> Find(uint32_t soldierId) const;

    std::vector<Ref<SoldierProgression>> soldierIdToSoldierProgression;
    std::optional<AnotherUserFavoriteSoldierConfig> mostUsed;
};

struct AnotherUserMissionProgressionConfig
{
    static void Describe(TypeBuilder<AnotherUserMissionProgressionConfig>& type);

    uint32_t missionId = 0;

    /// Bits of MissionObjective, not a count.
    int objectivesCount = 0;
};

/// The missions that another player has won.
struct AnotherUserCampainConfig
{
    static void Describe(TypeBuilder<AnotherUserCampainConfig>& type);

    const AnotherUserMissionProgressionConfig* Find(uint32_t missionId) const;

    std::vector<AnotherUserMissionProgressionConfig> missionIdToObjectives;
};

} // namespace Halberd
