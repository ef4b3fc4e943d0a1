#pragma once

#include "server/players/Player.h"

namespace GameServer {

/// One line of an arena board: a sample commander, or the player.
struct ArenaEntry
{
    std::string id;
    std::string username;
    int hashtag = 0;
    uint32_t portrait = 0;
    int level = 1;
    int points = 0;
    std::string guildName;

    /// From 1.
    int position = 0;
};

/// The player's side of the arena: the season that runs, the boards of its ranks and what a fight changes. Each rank
/// has its own board, which holds the sample commanders whose points fall in the rank, and the player once they have
/// fought in the season. Making one brings the player's standing to the current season and day.
class Arena
{
public:
    /// The records of a page, and of a board's top.
    static constexpr int PAGE_SIZE = 100;

    explicit Arena(Player& player);

    const PvpSeasonRules& Season() const { return _rules; }
    int RankIndex() const { return _rules.RankIndexOf(_standing.rankingPoints); }

    /// Throws a RuleError for a code that names no rank.
    int RankIndexOfCode(std::string_view code) const;

    /// The best first.
    std::vector<ArenaEntry> Board(int rankIndex) const;

    /// On the board of the player's rank, or 0 before the first fight of the season.
    int PlayerPlace() const;

    /// Today's first win is behind the player.
    bool HasWonToday() const { return _standing.firstWinDay == _player.now.Date(); }
    int ChallengeProgress() const;

    /// The answer of "player/pvp", and of the season in the login's player.
    Json DescribeSeason() const;

    /// The arena's part of the login's "findItemPvp": the loot tables that this season and the next reward, with their
    /// ends.
    Json DescribeRewardCycles() const;

    /// The three best of the elite, and when the player is of the elite, the one just above them.
    Json DescribeTopPlayers() const;

    /// A soldier of a sample commander's squad, at their tier's first rank with their first weapon, and their power.
    static void ArmSquadSoldier(const Rules& rules, const PvpOpponentSoldierRule& member, SoldierProgression& soldier);

    /// As leaderboards give their lines.
    static Json DescribeEntry(const ArenaEntry& entry);

    /// Best first, numbered from 1. Stable, so that equal points keep the order of the configuration, with the player
    /// last.
    static void SortBest(std::vector<ArenaEntry>& entries);

    /// The commanders nearest the player in points, whom the next fight's index names.
    Json ProposeOpponents();

    /// Counts a fight against the proposed commander at that index, and returns the answer of "pvp.play".
    Json Fight(int opponentIndex, bool isWon);

    /// Gives the rewards of a milestone of a rank that the player has reached.
    Json CollectMilestone(uint32_t milestoneReward);

private:
    void StartSeasonIfNew();
    ArenaEntry PlayerEntry() const;
    std::vector<ArenaEntry> AllEntries() const;
    Json DescribeOpponent(const PvpOpponentRule& opponent) const;
    Json DescribeGachaOffer() const;

    Player& _player;
    PvpStanding& _standing;
    const PvpSeasonRules& _rules;
    int _seasonIndex = 0;
};

} // namespace GameServer
