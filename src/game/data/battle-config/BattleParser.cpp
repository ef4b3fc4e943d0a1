/*
 * Builds BattleConfig objects from two JSON layouts, the nested battles file and the flat table
 * with numbered columns. Both paths meet in BattleRecord: Parse has ConvertingReader fill it
 * through the Describe functions, while ParseData fills it cell by cell through ParseRow.
 * BuildBattle then moves the record into a config. Parse files its battles by id, whereas
 * ParseData appends them to a list in row order and does not compare ids.
 */
#include "game/data/battle-config/BattleParser.h"

#include "base/containers/Lists.h"
#include "base/json/JsonConversions.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/helpers/battle/BattleConfigHelper.h"

#include <fmt/format.h>

namespace Halberd::BattleParser {

namespace {

// Both counts are part of the column names, which are numbered from 1: the last loadout column is
// "Wave_3_5".
constexpr int TABLE_WAVE_COUNT = 3;
constexpr int TABLE_SLOT_COUNT = 5;

struct WaveRecord
{
    static void Describe(TypeBuilder<WaveRecord>& type)
    {
        // The file calls the loadout ids "stats".
        type.Field("stats", &WaveRecord::loadoutIds);
        type.Field("statuses", &WaveRecord::statuses);
        type.Field("soldiers", &WaveRecord::soldierIds);
    }

    std::vector<int64_t> loadoutIds;
    std::vector<int> statuses;
    std::vector<uint32_t> soldierIds;
};

struct BattleRecord
{
    static void Describe(TypeBuilder<BattleRecord>& type)
    {
        using namespace BattleConfigHelper;
        type.Field(ID, &BattleRecord::id);
        type.Field(TEMPLATE_SCENE_NAME, &BattleRecord::templateSceneName);
        type.Field(GRID_ID, &BattleRecord::gridId);
        type.Field(POWER, &BattleRecord::power);
        type.Field(IS_BOSS_BATTLE, &BattleRecord::isBossBattle);
        type.Field(WAVES, &BattleRecord::waves);
        type.Field(PRESELECTED_SOLDIERS, &BattleRecord::preselectedSoldiers);
        type.Field(PRESELECTED_LOADOUTS, &BattleRecord::preselectedLoadouts);
        type.Field(BATTLE_TECH_IDS, &BattleRecord::battleTechIds);
        type.Field(USE_BATTLE_TECH_AFTER_UNLOCK, &BattleRecord::useBattleTechAfterUnlock);
    }

    int id = 0;
    std::string templateSceneName;
    std::string gridId;
    int power = 0;
    bool isBossBattle = false;
    std::vector<WaveRecord> waves;
    std::vector<uint32_t> preselectedSoldiers;
    std::vector<int> preselectedLoadouts;
    std::vector<uint32_t> battleTechIds;
    bool useBattleTechAfterUnlock = false;
};

struct BattlesRoot
{
    static void Describe(TypeBuilder<BattlesRoot>& type)
    {
        type.Field(BattleConfigHelper::ROOT, &BattlesRoot::battles);
    }

    std::vector<BattleRecord> battles;
};

// Takes the record by value so that its strings and lists can be moved rather than copied. Each
// wave adds one element to all three outer lists, which therefore stay equally long;
// BattleConfig::CopyWaves indexes statuses and soldiers by the wave's number and depends on that.
Ref<BattleConfig> BuildBattle(BattleRecord record)
{
    const auto battle = New<BattleConfig>(record.id);
    battle->templateSceneName = std::move(record.templateSceneName);
    battle->gridId = std::move(record.gridId);
    battle->power = record.power;
    battle->isBossBattle = record.isBossBattle;
    battle->preselectedSoldierIds = std::move(record.preselectedSoldiers);
    battle->preselectedLoadoutIds = std::move(record.preselectedLoadouts);
    battle->battleTechIds = std::move(record.battleTechIds);
    battle->useBattleTechAfterUnlock = record.useBattleTechAfterUnlock;
    for (WaveRecord& wave : record.waves) {
        battle->waves.push_back(std::move(wave.loadoutIds));
        battle->statuses.push_back(std::move(wave.statuses));
        battle->soldiers.push_back(std::move(wave.soldierIds));
    }
    return battle;
}

/// The table's columns are numbered, so its cells are looked up by name rather than described.
template <class T>
T Cell(const Json& row, std::string_view column)
{
    // A missing column yields the type's default: 0, false or an empty text.
    const Json* cell = row.Find(column);
    return cell ? ConvertTo<T>(*cell) : T();
}

// Appends only what parses, so a position in the list is not a slot number. With "Wave_1_1" and
// "Wave_1_3" filled and "Wave_1_2" holding no number, the loadout of slot 3 ends up at index 1.
template <class T>
void ParseNumber(const Json& row, std::string_view column, std::vector<T>& numbers)
{
    if (const std::optional<T> number = Numbers::TryParse<T>(Cell<std::string>(row, column))) {
        numbers.push_back(*number);
    }
}

/// A soldier's reference is a number; any other text leaves the slot empty.
void ParseSoldier(const Json& row, const std::string& column, std::vector<uint32_t>& soldierIds)
{
    if (Numbers::TryParse<uint32_t>(Cell<std::string>(row, column))) {
        // The numeric cell only shows that the slot is taken. The id itself comes from the
        // companion column, for example "Soldier_1_2_CRC" for "Soldier_1_2"; if that column is
        // missing, 0 is appended.
        soldierIds.push_back(Cell<uint32_t>(row, column + "_CRC"));
    }
}

// The match is exact, including case. Any other text, an empty cell among them, appends nothing.
void ParseStatus(const Json& row, std::string_view column, std::vector<int>& statuses)
{
    const auto text = Cell<std::string>(row, column);
    if (text == "Normal") {
        statuses.push_back(EnemyStatus::NORMAL);
    } else if (text == "Elite") {
        statuses.push_back(EnemyStatus::ELITE);
    } else if (text == "Boss") {
        statuses.push_back(EnemyStatus::BOSS);
    }
}

// Collects up to three waves from one row, reading the loadout, status and soldier columns of five
// slots for each.
std::vector<WaveRecord> ParseWaves(const Json& row)
{
    std::vector<WaveRecord> waves;
    for (int number = 1; number <= TABLE_WAVE_COUNT; ++number) {
        WaveRecord wave;
        for (int slot = 1; slot <= TABLE_SLOT_COUNT; ++slot) {
            ParseNumber(row, fmt::format("Wave_{}_{}", number, slot), wave.loadoutIds);
            ParseStatus(row, fmt::format("Status_{}_{}", number, slot), wave.statuses);
            ParseSoldier(row, fmt::format("Soldier_{}_{}", number, slot), wave.soldierIds);
        }
        // The first wave is kept even when empty, so a battle from the table has at least one. A
        // later wave without loadouts is dropped along with its statuses and soldiers, and those
        // after it move up: if wave 2 is empty and wave 3 is not, wave 3 lands at index 1.
        if (number == 1 || !wave.loadoutIds.empty()) {
            waves.push_back(std::move(wave));
        }
    }
    return waves;
}

// The table path does not set isBossBattle, which stays false.
BattleRecord ParseRow(const Json& row)
{
    BattleRecord record;
    record.id = Cell<int>(row, "Battle_ID");
    record.power = Cell<int>(row, "Power");
    record.templateSceneName = Cell<std::string>(row, "Template_ID");
    record.gridId = Cell<std::string>(row, "Grid_Id");
    record.useBattleTechAfterUnlock = Cell<bool>(row, "Use_Battle_Tech_After_Unlock");
    record.waves = ParseWaves(row);
    // Soldier and loadout are read independently, so the two lists pair up by index only if a slot
    // fills both cells or neither.
    for (int slot = 1; slot <= TABLE_SLOT_COUNT; ++slot) {
        ParseSoldier(row, fmt::format("Preselected_Soldier_{}", slot), record.preselectedSoldiers);
        ParseNumber(row, fmt::format("Preselected_Loadout_{}", slot), record.preselectedLoadouts);
    }
    for (int number = 1; number <= BattlesConfigModel::BATTLE_TECH_COUNT_MAX; ++number) {
        // An id of 0, which a missing column also yields, means no tech. The gaps close up: techs
        // in columns 1 and 3 become the first and second entries.
        if (const auto techId = Cell<uint32_t>(row, fmt::format("Battle_Tech_{}_CRC", number))) {
            record.battleTechIds.push_back(techId);
        }
    }
    return record;
}

} // namespace

void Parse(std::string_view text, OrderedMap<int64_t, Ref<BattleConfig>>& battlesById)
{
    // Not const, because the loop moves the records out of it.
    auto root = ConvertingReader().Read<BattlesRoot>(Json::Parse(text));
    for (BattleRecord& record : root.battles) {
        const Ref<BattleConfig> battle = BuildBattle(std::move(record));
        // When a repeated id makes this throw, the battles added before it remain in the map.
        battlesById.Add(battle->id, battle);
    }
}

void ParseData(std::string_view text, std::vector<Ref<BattleConfig>>& battles)
{
    const Json root = Json::Parse(text);
    for (const Json& row : root.At("Battle_Format").AsArray()) {
        battles.push_back(BuildBattle(ParseRow(row)));
    }
}

} // namespace Halberd::BattleParser
