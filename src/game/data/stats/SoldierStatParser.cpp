/*
 * Merges two design tables into one Stat per soldier. ParseFromGameData passes both tables to
 * ImportTable with the same map, and each row is laid over what the map already holds for its
 * soldier. The computed totals, such as bsHp, have no column and stay 0.
 */
#include "game/data/stats/SoldierStatParser.h"

#include "framework/data/ConvertingReader.h"
#include "game/data/ImportFailure.h"
#include "game/helpers/sheets/SoldierProgressionSheets.h"
#include "game/helpers/sheets/SoldierSheets.h"

namespace Halberd::SoldierStatParser {
namespace {

/// The columns of both tables, which are read over one another.
struct StatColumns : Stat
{
    static void Describe(TypeBuilder<StatColumns>& type)
    {
        type.Field("Bs_Hp_Base", &Stat::bsHpBase);
        type.Field("Bs_Hp_Mod", &Stat::bsHpMod);
        type.Field("Bs_Dmg_Base", &Stat::bsDmgBase);
        type.Field("Bs_Dmg_Mod", &Stat::bsDmgMod);
        type.Field("Bs_Armor_Base", &Stat::bsArmorBase);
        type.Field("Bs_Armor_Mod", &Stat::bsArmorMod);
        type.Field("Bs_Skill_Dmg_Base", &Stat::bsSkillDmgBase);
        type.Field("Bs_Skill_Dmg_Mod", &Stat::bsSkillDmgMod);
        type.Field("Bs_Skill_Armor_Base", &Stat::bsSkillArmorBase);
        type.Field("Bs_Skill_Armor_Mod", &Stat::bsSkillArmorMod);
        type.Field("THREAT", &Stat::threat);
        type.Field("TENACITY", &Stat::tenacity);
        type.Field("POTENCY", &Stat::potency);
        type.Field("FOCUS_MIN", &Stat::focusMin);
        type.Field("FOCUS_MAX", &Stat::focusMax);
    }
};

// A table that the document lacks is skipped, and the other one is still imported.
void ImportTable(const Json* table, OrderedMap<uint32_t, Stat>& statsBySoldierId)
{
    if (!table) {
        return;
    }

    ConvertingReader reader;
    for (const Json& row : table->AsArray()) {
        // The tables write the id with 64 bits.
        const auto soldierId = static_cast<uint32_t>(reader.Read<uint64_t>(row.At(SoldierDataHelper::SOLDIER_KEY_CRC)));
        // Starting from the stored stats keeps what the first table gave: a soldier with a
        // bsHpBase of 100 still has it after the second table adds threat. An unknown soldier
        // starts with zeros.
        StatColumns columns{statsBySoldierId.GetOr(soldierId, {})};
        reader.Read(columns, row);
        statsBySoldierId.Set(soldierId, columns);
    }
}

} // namespace

// The map lives outside the try block, so rows imported before a failure are still returned.
OrderedMap<uint32_t, Stat> ParseFromGameData(std::string_view json)
{
    OrderedMap<uint32_t, Stat> statsBySoldierId;
    try {
        const Json root = Json::Parse(json);
        ImportTable(root.Find(SoldierStatHelper::BATTLE_STAT_BASE_CALC_ROOT), statsBySoldierId);
        ImportTable(root.Find(SoldierStatHelper::SOLDIER_STAT_MISC_ROOT), statsBySoldierId);
    } catch (const std::exception& exception) {
        LogImportFailure("SoldierStatParser parser has failed", exception, json);
    }
    return statsBySoldierId;
}

} // namespace Halberd::SoldierStatParser
