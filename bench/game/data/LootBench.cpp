/*
 * Times parsing a generated loot file and filling a fresh model from it. The text is made once
 * before the loop, so each iteration covers only the parse, the fill and the model's own
 * construction and destruction.
 */
#include "game/data/loot/LootTableParser.h"
#include "game/data/loot/LootTablesConfigModel.h"

#include <benchmark/benchmark.h>

namespace Halberd {
namespace {

constexpr int TABLE_COUNT = 500;
// With 500 tables this makes the 5000 rows that the benchmark's name promises.
constexpr int ROWS_PER_TABLE = 10;

/// Every fifth table nests the next.
std::string MakeLootFile()
{
    Json::Array tables;
    Json::Array rows;
    for (int table = 1; table <= TABLE_COUNT; ++table) {
        tables.emplace_back(Json::Members{
            {"Table_ID", "Table_" + std::to_string(table)},
            {"Table_ID_CRC", table},
            {"Item_Min", 1},
            {"Item_Max", 3},
            {"Frequency_Type", table % 2 == 0 ? "Cumulative" : "Independent"},
            {"Gacha_Odds", "false"},
        });

        for (int row = 0; row < ROWS_PER_TABLE; ++row) {
            // Only the first row of tables 1, 6, 11 and so on to 496 nests. Its target, such as 2
            // or 497, exists and nests nothing itself, so nesting stays one level deep and cannot
            // form a cycle.
            const bool isNested = row == 0 && table % 5 == 1;
            // The offset keeps item ids above the table ids, which end at 500. Neighbouring tables
            // share items: table 1 row 1 and table 2 row 0 both give 10002.
            const int itemId = isNested ? table + 1 : 10000 + table + row;
            rows.emplace_back(Json::Members{
                {"Table_Key_CRC", table},
                {"Item_ID", "Item_" + std::to_string(itemId)},
                {"Item_ID_CRC", itemId},
                {"Item_Category", isNested ? "LOOT_TABLE" : "ITEM"},
                {"Item_Category_CRC", 3496042054u},
                {"Item_Min", 1},
                {"Item_Max", 4},
                {"Freq_Value", 10 * (row + 1)},
                {"Duplicate", "true"},
                {"Special", ""},
                {"Rarity_CRC", 0},
            });
        }
    }
    return Json(Json::Members{{"Loot_Table_Define", tables}, {"Loot_Table_Item_List", rows}}).ToText();
}

void LoadFiveThousandLootRows(benchmark::State& state)
{
    const std::string file = MakeLootFile();
    for (auto _ : state) {
        LootTablesConfigModel loot;
        loot.Fill(LootTableParser::ParseLootTableInfoRoot(file));
        benchmark::DoNotOptimize(loot);
    }
}
BENCHMARK(LoadFiveThousandLootRows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Halberd
