/*
 * Times how long it takes to turn config files into loaded models, for the sample game and for an
 * enlarged copy of it. Both benchmarks hand their file texts to one shared loop, so making the
 * larger set falls outside the timing.
 */
#include "engine/loop/Runtime.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "support/game/SampleConfig.h"

#include <benchmark/benchmark.h>

namespace Halberd {
namespace {

constexpr size_t SOLDIER_COUNT = 100;
constexpr size_t LOOT_ROW_COUNT = 5000;

size_t CountRows(const std::string& file, const std::string& sheet)
{
    return Json::Parse(file).At(sheet).AsArray().size();
}

/// Repeats the rows of a sheet until it has `count`, with other ids in each round.
void Repeat(std::string& file, const std::string& sheet, const std::string& idColumn, size_t count)
{
    Json root = Json::Parse(file);
    Json::Array rows = root.At(sheet).AsArray();
    // Copies are read from the growing array itself, so a later round copies the round before it:
    // ids 10 and 20 with a count of 5 give 10, 20, 11, 21, 12. The sheet needs at least one row to
    // start from.
    for (size_t index = 0; rows.size() < count; ++index) {
        Json row = rows[index];
        row.Set(idColumn, row.At(idColumn).AsInt64() + 1);
        rows.push_back(std::move(row));
    }
    root.Set(sheet, std::move(rows));
    file = root.ToText();
}

Testing::ConfigFiles MakeLargeGame()
{
    Testing::ConfigFiles files = Testing::ReadSampleFiles();
    Repeat(files.At(ConfigHelper::SOLDIER_CONFIG_RESOURCES_PATH), "soldiers", "id", SOLDIER_COUNT);

    std::string& loot = files.At(ConfigHelper::LOOT_TABLE_CONFIG_RESOURCES_PATH);
    // Counted before the rows are repeated, while the sheet still has its own length. The added
    // one covers a partly filled last round: 30 rows give 5000 / 30 + 1 = 167 rounds, so every
    // shifted row key has a definition shifted as far.
    const size_t rounds = LOOT_ROW_COUNT / CountRows(loot, "Loot_Table_Item_List") + 1;
    Repeat(loot, "Loot_Table_Item_List", "Table_Key_CRC", LOOT_ROW_COUNT);
    Repeat(loot, "Loot_Table_Define", "Table_ID_CRC", rounds * CountRows(loot, "Loot_Table_Define"));
    return files;
}

void Load(benchmark::State& state, const Testing::ConfigFiles& files)
{
    const Runtime runtime(std::make_unique<VirtualClock>());
    for (auto _ : state) {
        // The files are read and parsed as a test process does once, and the models built from them.
        const Testing::SampleFiles parsed(files);
        Testing::SampleConfig config(parsed);
        benchmark::DoNotOptimize(config);
    }
}

void LoadTheSampleGame(benchmark::State& state)
{
    Load(state, Testing::ReadSampleFiles());
}
BENCHMARK(LoadTheSampleGame)->Unit(benchmark::kMillisecond);

void LoadHundredSoldiersAndFiveThousandLootRows(benchmark::State& state)
{
    Load(state, MakeLargeGame());
}
BENCHMARK(LoadHundredSoldiersAndFiveThousandLootRows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Halberd
