#pragma once

#include "base/containers/OrderedMap.h"
#include "base/time/DateTime.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpState.h"

namespace Halberd {

class GuildPvpAssignmentMissionConfig;

/// A series of missions that a war offers during enlistment.
class GuildPvpAssignmentConfig final : public Object
{
    DECLARE_TYPE(GuildPvpAssignmentConfig, Object);

public:
    static void Describe(TypeBuilder<GuildPvpAssignmentConfig>& type);

    uint32_t tableRef = 0;
    uint32_t assignmentRef = 0;
    bool unlocked = false;

    /// GuildModel::SyncWar takes them from the configuration.
    std::vector<Ref<GuildPvpAssignmentMissionConfig>> missions;
};

/// One battle of the war phase.
struct GuildPvpBattleConfig
{
    static void Describe(TypeBuilder<GuildPvpBattleConfig>& type);

    /// The order ids of `orders`, which the server names by their references, as order loadouts do.
    std::vector<uint32_t> OrderIds() const;

    /// The orders that the player must take, and how many of the last are kept secret until then.
    std::vector<uint32_t> orders;
    int ordersHidden = 0;

    int pointsPerWin = 0;
    int pointsPerLose = 0;
    uint32_t winRewardReference = 0;
    uint32_t loseRewardReference = 0;
};

/// The shards that a guild has collected of one soldier.
struct GuildPvpShardConfig
{
    static void Describe(TypeBuilder<GuildPvpShardConfig>& type);

    int value = 0;
    uint32_t reference = 0;
};

/// One war, as one guild sees it.
class GuildPvpWarConfig final : public Object
{
    DECLARE_TYPE(GuildPvpWarConfig, Object);

public:
    static void Describe(TypeBuilder<GuildPvpWarConfig>& type);

    /// The local time now, if the text is not a date.
    DateTime ParsedMatchmakingDate() const;

    /// Gives a newer record of this war, which lacks them, the two counts of players. Returns that record.
    Ref<GuildPvpWarConfig> Merge(Ref<GuildPvpWarConfig> war) const;

    /// The highest score first.
    void SortGuildPvpTeamProgression();

    std::string id;
    std::string groupId;
    GuildPvpState state = GuildPvpState::ENLISTMENT;
    int matchmakingValid = 0;
    int averagePower = 0;
    int activePlayerCount = 0;
    int playerCount = 0;
    int warRank = 0;
    std::string matchmakingDate;
    std::string battleDate;
    std::string endDate;

    std::vector<Ref<GuildPvpAssignmentConfig>> assignments;

    /// How many assignments have been unlocked, which decides the price of the next.
    int unlocks = 0;
    std::vector<GuildPvpShardConfig> shards;
    std::vector<GuildPvpPlayerEnlistmentProgressionConfig> enlistmentProgression;

    /// Each soldier's rank in this war, by id.
    OrderedMap<uint32_t, int> unlockedSoldiers;

    /// In the order in which they are played.
    std::vector<GuildPvpBattleConfig> battles;
    std::vector<GuildPvpPlayerProgressionConfig> teamProgression;

    // GuildModel builds these two from the lists.
    OrderedMap<uint32_t, Ref<GuildPvpAssignmentConfig>> idToAssignments;
    OrderedMap<uint32_t, int> shardCountBySoldierId;
};

} // namespace Halberd
