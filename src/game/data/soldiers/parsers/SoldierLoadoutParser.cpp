/*
 * Reads the loadout table and adds a SoldierLoadoutConfig for each row to the caller's map. The
 * rows are read in full first, then converted one at a time by ToTemplate. MULTIPLIER_COLUMNS
 * drives both steps, so a multiplier that is added there is read and passed on without further
 * changes.
 */
#include "game/data/soldiers/parsers/SoldierLoadoutParser.h"

#include "base/text/Numbers.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/stats/Stat.h"
#include "game/helpers/sheets/SoldierSheets.h"

namespace Halberd::SoldierLoadoutParser {
namespace {

using namespace SoldierLoadoutConfigHelper;

// The column and stat names differ in places: BS_CRIT_BONUS feeds WS_CRIT_POWER. A stat should
// stand here only once, because ToTemplate uses it as a key.
constexpr std::pair<std::string_view, StatType> MULTIPLIER_COLUMNS[] = {
    {BS_HP, StatType::BS_HP},
    {BS_DMG, StatType::BS_DMG},
    {BS_ARMOR, StatType::BS_ARMOR},
    {BS_SKILL_DMG, StatType::BS_SKILL_DMG},
    {BS_SKILL_ARMOR, StatType::BS_SKILL_ARMOR},
    {BS_CRIT_BONUS, StatType::WS_CRIT_POWER},
    {BS_CRIT_CHANCE, StatType::WS_CRIT_CHANCE},
    {BS_COOLDOWN, StatType::ABILITY_COOLDOWN},
    {BS_TENACITY, StatType::TENACITY},
    {BS_POTENCY, StatType::POTENCY},
};

struct LoadoutRow
{
    static void Describe(TypeBuilder<LoadoutRow>& type)
    {
        type.Field(ID, &LoadoutRow::id);
        type.Field(LEVEL, &LoadoutRow::level);
        type.Field(RANK, &LoadoutRow::rank);
        type.Field(GRADE, &LoadoutRow::grade);
        type.Field(WEAPON_TIER, &LoadoutRow::weaponTier);
        type.Field(USE_ABILITY, &LoadoutRow::useAbility);
        type.Field(USE_PASSIVE, &LoadoutRow::usePassive);
        for (const auto& [column, stat] : MULTIPLIER_COLUMNS) {
            // The values sit in a Stat that is indexed by StatType, so a pair of accessors takes
            // the place of a member pointer. Each captures its own stat by value.
            const auto get = [stat](const LoadoutRow& row) { return row.multipliers[stat]; };
            const auto set = [stat](LoadoutRow& row, float value) { row.multipliers[stat] = value; };
            type.Property(column, get, set);
        }
    }

    int id = 0;
    int level = 0;
    int rank = 0;
    int grade = 0;
    int weaponTier = 0;
    std::string useAbility;
    std::string usePassive;
    Stat multipliers;
};

struct LoadoutRoot
{
    static void Describe(TypeBuilder<LoadoutRoot>& type) { type.Field(ROOT, &LoadoutRoot::rows); }

    std::vector<LoadoutRow> rows;
};

bool ReadsTrue(std::string_view text)
{
    // Text that does not parse as a bool counts as false, so it leaves the ability out of the
    // unlockables instead of failing the import.
    return Numbers::TryParse<bool>(text).value_or(false);
}

Ref<SoldierLoadoutConfig> ToTemplate(const LoadoutRow& row)
{
    const Ref<SoldierLoadoutConfig> loadout = New<SoldierLoadoutConfig>();
    loadout->id = row.id;
    // The tier is stored twice, as text here and as a number in the progression: a 3 in the row
    // becomes "3" and 3.
    loadout->weaponTier = std::to_string(row.weaponTier);

    SoldierProgression& progression = *loadout->soldierProgression;
    progression.soldierLevel = row.level;
    progression.rank = row.rank;
    progression.gearLevel = row.grade;
    progression.selectedWeaponTier = row.weaponTier;

    if (ReadsTrue(row.useAbility)) {
        loadout->unlockables.push_back(UnlockableType::ABILITY_ACTIVE_ONE);
    }
    if (ReadsTrue(row.usePassive)) {
        loadout->unlockables.push_back(UnlockableType::ABILITY_PASSIVE_ONE);
    }
    for (const auto& [column, stat] : MULTIPLIER_COLUMNS) {
        // All ten stats are added, even those whose multiplier is 0.
        loadout->statIdToPercentage.Add(stat, row.multipliers[stat]);
    }
    return loadout;
}

} // namespace

void Parse(std::string_view json, OrderedMap<int64_t, Ref<SoldierLoadoutConfig>>& soldierLoadoutIdToConfig)
{
    const auto root = ConvertingReader().Read<LoadoutRoot>(Json::Parse(json));
    for (const LoadoutRow& row : root.rows) {
        // A repeated id throws, and the loadouts added before it stay.
        soldierLoadoutIdToConfig.Add(row.id, ToTemplate(row));
    }
}

} // namespace Halberd::SoldierLoadoutParser
