/*
 * Reads the arena's seasons from the sheets of the configuration and answers questions of time and
 * rank from them. Read fills one value in three passes: the settings, then the ladder with its
 * rewards and crate, then the sample commanders with their squads. The passes check what the later
 * arithmetic relies on, such as a positive season length and ranks that rise in points. The
 * queries change nothing and work from the fields alone.
 */
#include "server/PvpSeasonRules.h"

#include "base/json/JsonConversions.h"
#include "base/text/Crc32.h"
#include "game/data/SheetRows.h"

#include <cmath>
#include <fmt/format.h>

namespace GameServer {
namespace {

/// The sample commanders' ids look like players' but can never be one: players count up from 1.
std::string OpponentId(uint32_t keyId)
{
    // The key is padded to 16 hexadecimal digits after eight f's, which makes 24 characters: key
    // 255 gives "ffffffff00000000000000ff".
    return fmt::format("ffffffff{:016x}", keyId);
}

/// 0 for an empty cell.
uint32_t OptionalId(const Json& row, std::string_view column)
{
    const Json* cell = row.Find(column);
    return cell ? ConvertTo<uint32_t>(*cell) : 0;
}

// An absent cell reads as an empty string, so a commander without a guild needs no cell for it.
std::string OptionalText(const Json& row, std::string_view column)
{
    const Json* cell = row.Find(column);
    return cell ? ConvertTo<std::string>(*cell) : std::string();
}

void ReadSettings(const Json& file, PvpSeasonRules& rules)
{
    // The sheet holds one setting a row. They are gathered by name first, so that the rows may
    // stand in any order.
    OrderedMap<std::string, Json> settings;
    ForEachRow(file, "Pvp_Season",
               [&](const Json& row) { settings.Add(ConvertTo<std::string>(row.At("Setting")), row.At("Value")); });
    const auto number = [&](std::string_view name) { return ConvertTo<int>(settings.At(name)); };
    rules.firstSeason = DateTime::Parse(ConvertTo<std::string>(settings.At("First_Season")));
    rules.seasonDays = number("Season_Days");
    rules.energy = number("Energy");
    rules.arenaId = number("Arena");
    rules.battleTemplate = ConvertTo<std::string>(settings.At("Template"));
    rules.background = ConvertTo<std::string>(settings.At("Background"));
    rules.winPoints = number("Win_Points");
    rules.lossPoints = number("Loss_Points");
    rules.firstWinPoints = number("First_Win_Points");
    rules.streakPoints = number("Streak_Points");
    rules.opponentsPerMatchmaking = number("Opponents");
    // Each row overwrites the one before, so the last soldier listed is the one kept. Without rows
    // the id stays 0.
    ForEachRow(file, "Pvp_Hub_Soldier",
               [&](const Json& row) { rules.hubSoldierId = ConvertTo<uint32_t>(row.At("Soldier_CRC")); });
    // SeasonIndexAt divides by the season's days, so zero must not get past this point.
    if (rules.seasonDays <= 0 || rules.opponentsPerMatchmaking <= 0) {
        throw InvalidOperationError("A season must last a day and propose an opponent");
    }
}

void ReadLadder(const Json& file, PvpSeasonRules& rules)
{
    ForEachRow(file, "Pvp_Rank", [&](const Json& row) {
        rules.ranks.push_back({.name = ConvertTo<std::string>(row.At("Name")),
                               .icon = ConvertTo<std::string>(row.At("Icon")),
                               .points = ConvertTo<int>(row.At("Points")),
                               .seasonReward = OptionalId(row, "Season_Reward_CRC"),
                               .milestoneReward = OptionalId(row, "Milestone_Reward_CRC"),
                               .leaderboardCode = ConvertTo<std::string>(row.At("Code"))});
    });
    // EliteRank takes the last rank and RankIndexOf gives at least index 0, so both need a rank to
    // exist.
    if (rules.ranks.empty()) {
        throw InvalidOperationError("The arena has no rank");
    }
    // RankIndexOf stops at the first threshold out of reach, which is right only while the points
    // strictly rise. Two ranks with equal points are refused too.
    for (size_t index = 1; index < rules.ranks.size(); ++index) {
        if (rules.ranks[index].points <= rules.ranks[index - 1].points) {
            throw InvalidOperationError("The arena's ranks must rise in points");
        }
    }
    ForEachRow(file, "Pvp_Elite_Reward", [&](const Json& row) {
        rules.eliteTiers.push_back(
            {.position = ConvertTo<int>(row.At("Position")), .seasonReward = OptionalId(row, "Season_Reward_CRC")});
    });
    // The challenge and the crate are single sets of fields: of several rows the last one counts,
    // and without rows the defaults stay.
    ForEachRow(file, "Pvp_Daily_Challenge", [&](const Json& row) {
        rules.challengeActionId = ConvertTo<uint32_t>(row.At("Action_ID_CRC"));
        rules.challengeQuantity = ConvertTo<int>(row.At("Quantity"));
        rules.challengeReward = ConvertTo<uint32_t>(row.At("Reward_CRC"));
        rules.challengeDescriptionKey = ConvertTo<std::string>(row.At("Description"));
    });
    ForEachRow(file, "Pvp_Gacha", [&](const Json& row) {
        rules.gachaName = ConvertTo<std::string>(row.At("Name"));
        rules.gachaLootTableId = ConvertTo<uint32_t>(row.At("Loot_Table_CRC"));
        rules.gachaCurrencyId = ConvertTo<uint32_t>(row.At("Currency_CRC"));
        rules.gachaPrice = ConvertTo<int>(row.At("Price"));
        rules.gachaNameKey = ConvertTo<std::string>(row.At("Name_Key"));
    });
}

void ReadOpponents(const Json& file, PvpSeasonRules& rules)
{
    // Commanders are gathered by their numeric key, because the soldiers' sheet names its
    // commander by that key and not by the id made from it.
    OrderedMap<uint32_t, PvpOpponentRule> byKey;
    ForEachRow(file, "Pvp_Opponent", [&](const Json& row) {
        const uint32_t keyId = ConvertTo<uint32_t>(row.At("Opponent_Key_CRC"));
        byKey.Add(keyId, {.id = OpponentId(keyId),
                          .name = ConvertTo<std::string>(row.At("Name")),
                          .hashtag = ConvertTo<int>(row.At("Hashtag")),
                          .portrait = ConvertTo<uint32_t>(row.At("Portrait_CRC")),
                          .level = ConvertTo<int>(row.At("Level")),
                          .points = ConvertTo<int>(row.At("Points")),
                          .guildName = OptionalText(row, "Guild")});
    });
    ForEachRow(file, "Pvp_Opponent_Soldier", [&](const Json& row) {
        byKey.At(ConvertTo<uint32_t>(row.At("Opponent_Key_CRC")))
            .squad.push_back({.soldierId = ConvertTo<uint32_t>(row.At("Soldier_CRC")),
                              .cell = ConvertTo<int>(row.At("Cell")),
                              .level = ConvertTo<int>(row.At("Level"))});
    });
    std::vector<PvpOpponentRule> sorted;
    for (const auto& [keyId, opponent] : byKey) {
        if (opponent.squad.empty()) {
            throw InvalidOperationError(fmt::format("The arena's commander {} has no squad", opponent.name));
        }
        sorted.push_back(opponent);
    }
    // Most points first. The sort is stable, so commanders with equal points keep the order in
    // which the map gave them.
    std::ranges::stable_sort(sorted, std::ranges::greater(), &PvpOpponentRule::points);
    for (PvpOpponentRule& opponent : sorted) {
        rules.opponents.Add(opponent.id, std::move(opponent));
    }
}

} // namespace

// The ladder and the commanders fill separate fields and neither reads the other's. A check that
// fails throws, so no half-read rules are returned.
PvpSeasonRules PvpSeasonRules::Read(const Json& file)
{
    PvpSeasonRules rules;
    ReadSettings(file, rules);
    ReadLadder(file, rules);
    ReadOpponents(file, rules);
    return rules;
}

// Whole seasons elapsed, rounded down: with seasons of 14 days, 30 days after the first start is
// 30 / 14 = 2.14, so index 2. A time before the first season counts as season 0.
int PvpSeasonRules::SeasonIndexAt(DateTime utcNow) const
{
    const double days = (utcNow - firstSeason).TotalDays();
    return days < 0 ? 0 : static_cast<int>(std::floor(days / seasonDays));
}

// With seasons of 14 days, index 2 starts 28 days after the first. The index is widened to double
// before the product, which therefore cannot overflow an int. SeasonEnd is the next season's
// start, so seasons meet without a gap.
DateTime PvpSeasonRules::SeasonStart(int seasonIndex) const
{
    return firstSeason.AddDays(static_cast<double>(seasonIndex) * seasonDays);
}

// Climbs while the next rank's threshold is reached. With ranks at 0, 100 and 250, 180 points give
// index 1 and 250 give index 2. The first rank's own threshold is not tested, so fewer points than
// it asks still give 0.
int PvpSeasonRules::RankIndexOf(int points) const
{
    int index = 0;
    while (index + 1 < static_cast<int>(ranks.size()) && ranks[index + 1].points <= points) {
        ++index;
    }
    return index;
}

// Computed from the crate's name at each call, so another name in the configuration gives another
// reference.
uint32_t PvpSeasonRules::GachaReference() const
{
    return Crc32::Compute(gachaName);
}

} // namespace GameServer
