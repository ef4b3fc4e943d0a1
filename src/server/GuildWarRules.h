#pragma once

#include "base/json/Json.h"
#include "server/Namespace.h"

#include <string>
#include <vector>

namespace GameServer {

/// One battle of a war, which every member fights in turn.
struct GuildWarBattleRule
{
    /// Order references.
    std::vector<uint32_t> orders;
    int ordersHidden = 0;
    int pointsPerWin = 0;
    int pointsPerLose = 0;

    /// Loot tables.
    uint32_t winReward = 0;
    uint32_t loseReward = 0;
};

/// What a place of a war's group, or of its best players, wins.
struct GuildWarPlaceRule
{
    int position = 0;

    /// Season trophies for the guild; none for a player's place.
    int trophies = 0;
    uint32_t reward = 0;
};

/// A rank of the guild season, reached with season trophies.
struct GuildSeasonRankRule
{
    std::string name;
    std::string icon;
    int points = 0;
    uint32_t seasonReward = 0;
};

/// A member whom a play adds to a player's guild.
struct GuildWarRecruitRule
{
    std::string username;
    int level = 0;
    int power = 0;
    int pvpPoints = 0;
    /// The badge the recruit wears, a portrait item's id.
    uint32_t portrait = 0;
};

/// The guild war and its season, as the configuration's Guild_Info gives them to the server.
struct GuildWarRules
{
    /// Reads the server's sheets of "JSON/Data/Guild_Info". Throws on a damaged one.
    static GuildWarRules Read(const Json& file);

    // The season
    int arenaId = 0;
    std::string battleTemplate;
    std::string background;
    std::string leaderboardCode;
    uint32_t unlockCostId = 0;
    uint32_t enlistmentTemplateId = 0;
    uint32_t gachaLootTableId = 0;
    uint32_t gachaCurrencyId = 0;
    int gachaPrice = 0;
    /// The store's offer of the same crate.
    uint32_t gachaOfferId = 0;

    /// Lowest first; the first takes no trophies.
    std::vector<GuildSeasonRankRule> ranks;

    /// The standings' brackets, each down to its position.
    std::vector<GuildWarPlaceRule> seasonPlaces;

    std::vector<GuildWarBattleRule> battles;
    std::vector<GuildWarPlaceRule> warPlaces;
    std::vector<GuildWarPlaceRule> mvpPlaces;
    std::vector<GuildWarRecruitRule> recruits;
};

} // namespace GameServer
