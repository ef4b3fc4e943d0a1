#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// One line of a leaderboard.
class ALeaderboardRecord : public Object
{
    DECLARE_TYPE(ALeaderboardRecord, Object);

public:
    static void Describe(TypeBuilder<ALeaderboardRecord>& type);

    virtual int Points() const = 0;

    /// The player's or the guild's.
    std::string id;

    /// From 1.
    int position = 0;
};

/// Where the player knows themselves to stand.
struct SimpleLeaderboardRecord
{
    int position = 0;
    std::string id;
    int points = 0;
};

class SoloPvpLeaderboardRecord final : public ALeaderboardRecord
{
    DECLARE_TYPE(SoloPvpLeaderboardRecord, ALeaderboardRecord);

public:
    static void Describe(TypeBuilder<SoloPvpLeaderboardRecord>& type);

    /// Some answers send the points under one name, and some under the other.
    int Points() const override { return std::max(rankingPoints, pvpPoints); }

    std::string username;
    int hashtag = 0;
    std::string portrait;
    int level = 0;
    int rankingPoints = 0;
    int pvpPoints = 0;
    std::string guildName;
    std::string connectedAt;
    int power = 0;
};

/// One line of an event's or of the guilds' leaderboard: a player or a guild.
class LeaderboardEntry final : public Object
{
    DECLARE_TYPE(LeaderboardEntry, Object);

public:
    static void Describe(TypeBuilder<LeaderboardEntry>& type);

    std::string id;
    int position = 0;
    int rankingPoints = 0;
    int pvpPoints = 0;

    // A player's
    std::string username;
    int hashtag = 0;
    std::string portrait;
    int level = 0;

    // A guild's
    std::string name;
    std::string icon;
    int state = 0;
    int collectionPower = 0;
    int numberOfMembers = 0;
};

} // namespace Halberd
