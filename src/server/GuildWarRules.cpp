/*
 * Turns the sheets of one JSON document into a GuildWarRules value, the season's first and then
 * the war's. Rows are appended in the order of their sheet, and nothing here sorts them. Reading
 * throws unless there is exactly one season row, a first rank at 0 and at least one battle, while
 * the lists of places and recruits may stay empty.
 */
#include "server/GuildWarRules.h"

#include "base/Error.h"
#include "base/json/JsonConversions.h"
#include "game/data/SheetRows.h"
#include "game/helpers/ids/OrderIdHelper.h"

namespace GameServer {
namespace {

/// 0 for an empty cell.
uint32_t OptionalId(const Json& row, std::string_view column)
{
    // Columns read through here may be left empty, unlike those read with At.
    const Json* cell = row.Find(column);
    return cell ? ConvertTo<uint32_t>(*cell) : 0;
}

void ReadSeason(const Json& file, GuildWarRules& rules)
{
    // Each season row overwrites the same fields, so with two rows the last would win and with
    // none the defaults would stay. The count lets the check below refuse both.
    int seasons = 0;
    ForEachRow(file, "GPVP_Season_Define", [&](const Json& row) {
        rules.arenaId = ConvertTo<int>(row.At("Arena"));
        rules.battleTemplate = ConvertTo<std::string>(row.At("Template"));
        rules.background = ConvertTo<std::string>(row.At("Background"));
        rules.leaderboardCode = ConvertTo<std::string>(row.At("Leaderboard_Code"));
        rules.unlockCostId = ConvertTo<uint32_t>(row.At("Unlock_Cost_CRC"));
        rules.enlistmentTemplateId = ConvertTo<uint32_t>(row.At("Enlistment_CRC"));
        rules.gachaLootTableId = OptionalId(row, "Gacha_Reward_CRC");
        rules.gachaCurrencyId = OptionalId(row, "Gacha_Currency_CRC");
        rules.gachaPrice = ConvertTo<int>(row.At("Gacha_Price"));
        rules.gachaOfferId = OptionalId(row, "Gacha_Offer_CRC");
        ++seasons;
    });
    if (seasons != 1) {
        throw InvalidOperationError("The guild war needs exactly one season row");
    }
    // The sheet has to list the ranks from the lowest Min upwards, as they are stored as they
    // come. A first row with Min 0 gives a guild with 0 trophies a rank already.
    ForEachRow(file, "GPVP_Rank_Define", [&](const Json& row) {
        rules.ranks.push_back({.name = ConvertTo<std::string>(row.At("Name")),
                               .icon = ConvertTo<std::string>(row.At("Icon")),
                               .points = ConvertTo<int>(row.At("Min")),
                               .seasonReward = OptionalId(row, "Season_Reward_CRC")});
    });
    // The client reads the season's current rank without looking for none.
    if (rules.ranks.empty() || rules.ranks.front().points != 0) {
        throw InvalidOperationError("The guild season's first rank must start at 0 trophies");
    }
    // These places leave trophies at 0, as do the places of the best players below. Only the
    // places of a war's group set it.
    ForEachRow(file, "GPVP_Season_Leaderboard", [&](const Json& row) {
        rules.seasonPlaces.push_back(
            {.position = ConvertTo<int>(row.At("Position")), .reward = OptionalId(row, "Season_Reward_CRC")});
    });
}

void ReadWar(const Json& file, GuildWarRules& rules)
{
    ForEachRow(file, "GPVP_War_Battle_Define", [&](const Json& row) {
        GuildWarBattleRule battle{.ordersHidden = ConvertTo<int>(row.At("Orders_Hidden")),
                                  .pointsPerWin = ConvertTo<int>(row.At("Points_Win")),
                                  .pointsPerLose = ConvertTo<int>(row.At("Points_Lose")),
                                  .winReward = OptionalId(row, "Win_Reward_CRC"),
                                  .loseReward = OptionalId(row, "Lose_Reward_CRC")};
        // A battle has from zero to two orders. Empty cells are skipped, so a row with only
        // Order_2 filled yields one order, at index 0. The cell holds the order's number, which
        // the table turns into the reference that is stored.
        for (const char* column : {"Order_1", "Order_2"}) {
            if (const Json* order = row.Find(column)) {
                battle.orders.push_back(OrderIdHelper::OrderIdToCRC().At(ConvertTo<int>(*order)));
            }
        }
        rules.battles.push_back(std::move(battle));
    });
    if (rules.battles.empty()) {
        throw InvalidOperationError("A guild war needs a battle");
    }
    ForEachRow(file, "GPVP_War_Reward_Define", [&](const Json& row) {
        rules.warPlaces.push_back({.position = ConvertTo<int>(row.At("Position")),
                                   .trophies = ConvertTo<int>(row.At("Trophies")),
                                   .reward = OptionalId(row, "Reward_CRC")});
    });
    ForEachRow(file, "GPVP_Mvp_Reward_Define", [&](const Json& row) {
        rules.mvpPlaces.push_back(
            {.position = ConvertTo<int>(row.At("Position")), .reward = OptionalId(row, "Reward_CRC")});
    });
    // A recruit's place in this list becomes part of the member id that AddGuildMembers builds:
    // the first row gives an id ending in "-1". Reordering the sheet changes which recruit such an
    // id stands for.
    ForEachRow(file, "Guild_War_Recruits", [&](const Json& row) {
        rules.recruits.push_back({.username = ConvertTo<std::string>(row.At("Username")),
                                  .level = ConvertTo<int>(row.At("Level")),
                                  .power = ConvertTo<int>(row.At("Power")),
                                  .pvpPoints = ConvertTo<int>(row.At("Pvp_Points")),
                                  .portrait = ConvertTo<uint32_t>(row.At("Portrait_CRC"))});
    });
}

} // namespace

GuildWarRules GuildWarRules::Read(const Json& file)
{
    // Both readers fill this local value, so when one of them throws, the caller gets no
    // half-filled rules.
    GuildWarRules rules;
    ReadSeason(file, rules);
    ReadWar(file, rules);
    return rules;
}

} // namespace GameServer
