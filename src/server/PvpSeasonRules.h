#pragma once

#include "base/containers/OrderedMap.h"
#include "base/json/Json.h"
#include "base/time/DateTime.h"
#include "server/Namespace.h"

#include <string>
#include <vector>

namespace GameServer {

/// One rank of the arena's ladder.
struct PvpRankRule
{
    std::string name;
    std::string icon;

    /// Needed to hold the rank.
    int points = 0;

    /// Loot tables, 0 for none: for ending the season at this rank, and for first reaching it.
    uint32_t seasonReward = 0;
    uint32_t milestoneReward = 0;

    std::string leaderboardCode;
};

/// The elite places down to `position` that end the season with `seasonReward`.
struct PvpEliteTierRule
{
    int position = 0;
    uint32_t seasonReward = 0;
};

/// A soldier of a sample commander's squad.
struct PvpOpponentSoldierRule
{
    uint32_t soldierId = 0;
    int cell = 0;
    int level = 1;
};

/// A commander whom the arena matches players against, with their standing in every season.
struct PvpOpponentRule
{
    std::string id;
    std::string name;
    int hashtag = 0;
    uint32_t portrait = 0;
    int level = 1;
    int points = 0;
    std::string guildName;
    std::vector<PvpOpponentSoldierRule> squad;
};

/// The arena's seasons, as the configuration's Pvp_Info gives them.
struct PvpSeasonRules
{
    /// Reads the sheets of "JSON/Data/Pvp_Info". Throws with the sheet and the row of a damaged one.
    static PvpSeasonRules Read(const Json& file);

    /// How many seasons have begun since the first one before `utcNow`, from 0.
    int SeasonIndexAt(DateTime utcNow) const;
    DateTime SeasonStart(int seasonIndex) const;
    DateTime SeasonEnd(int seasonIndex) const { return SeasonStart(seasonIndex + 1); }

    /// The highest rank that the points reach, and the first below the first threshold.
    int RankIndexOf(int points) const;
    const PvpRankRule& EliteRank() const { return ranks.back(); }

    DateTime firstSeason;
    int seasonDays = 14;
    int energy = 1;
    int arenaId = 0;
    std::string battleTemplate;
    std::string background;
    uint32_t hubSoldierId = 0;
    int winPoints = 0;
    int lossPoints = 0;
    int firstWinPoints = 0;
    int streakPoints = 0;
    int opponentsPerMatchmaking = 1;

    /// Lowest first.
    std::vector<PvpRankRule> ranks;
    std::vector<PvpEliteTierRule> eliteTiers;

    // The daily challenge
    uint32_t challengeActionId = 0;
    int challengeQuantity = 0;
    uint32_t challengeReward = 0;
    std::string challengeDescriptionKey;

    // The season's crate
    std::string gachaName;
    /// The store sells the crate under this reference.
    uint32_t GachaReference() const;
    uint32_t gachaLootTableId = 0;
    uint32_t gachaCurrencyId = 0;
    int gachaPrice = 0;
    std::string gachaNameKey;

    /// By id, the strongest first.
    OrderedMap<std::string, PvpOpponentRule> opponents;
};

} // namespace GameServer
