/*
 * Turns the combat stat document into stat descriptions and formula tables. The reader fills one
 * RootObject through the Describe methods, which tie column names to fields, and ParseDescriptions
 * and ParseFormulas then build the results from its rows. Both take their map keys from
 * GetStatKey, so the description and the power modifier of one stat are found under the same
 * number.
 */
#include "game/data/stats/CombatStatParser.h"

#include "base/text/Crc32.h"
#include "base/text/Unicode.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/stats/Stat.h"

namespace Halberd::CombatStatParser {
namespace {

// Inherits the description fields so that a row can be stored as a StatDescripton; statId serves
// as the key and is cut off by that copy. No column here fills iconPath.
struct StatDefine : StatDescripton
{
    static void Describe(TypeBuilder<StatDefine>& type)
    {
        type.Field("Stat_Id", &StatDefine::statId);
        type.Field("loc_in_game_name", &StatDefine::nameKey);
        type.Field("loc_desc", &StatDefine::descriptionKey);
        type.Field("Shorten_Name", &StatDefine::shortenName);
        type.Field("loc_shorten_name", &StatDefine::shortNameKey);
    }

    std::string statId;
};

struct PowerRatingModCalc
{
    static void Describe(TypeBuilder<PowerRatingModCalc>& type)
    {
        type.Field("Battle_Stat_Id", &PowerRatingModCalc::statId);
        type.Field("Modifier", &PowerRatingModCalc::modifier);
    }

    std::string statId;
    float modifier = 0;
};

// Carries no rank number: the row's position in its table decides the rank.
struct RankDefine
{
    static void Describe(TypeBuilder<RankDefine>& type) { type.Field("RankMod", &RankDefine::rankMod); }

    float rankMod = 0;
};

struct GradeDefine
{
    static void Describe(TypeBuilder<GradeDefine>& type)
    {
        type.Field("Grade_Mod_Offense", &GradeDefine::offense);
        type.Field("Grade_Mod_Defense", &GradeDefine::defense);
        type.Field("Grade_Mod_Skill", &GradeDefine::skill);
    }

    float offense = 0;
    float defense = 0;
    float skill = 0;
};

struct RootObject
{
    static void Describe(TypeBuilder<RootObject>& type)
    {
        type.Field("Battle_Stat_Define", &RootObject::battleStats);
        type.Field("Special_Stat_Define", &RootObject::specialStats);
        type.Field("Weapon_Stat_Define", &RootObject::weaponStats);
        type.Field("Power_Rating_Mod_Calc", &RootObject::powerMods);
        type.Field("Battle_Stat_Rank_Calc", &RootObject::ranks);
        type.Field("Battle_Stat_Grade_Calc", &RootObject::grades);
    }

    std::vector<StatDefine> battleStats;
    std::vector<StatDefine> specialStats;
    std::vector<StatDefine> weaponStats;
    std::vector<PowerRatingModCalc> powerMods;
    std::vector<RankDefine> ranks;
    std::vector<GradeDefine> grades;
};

// Set lets a later row replace an earlier one with the same key. The weapon table is read last, so
// it wins over the other two.
OrderedMap<int, StatDescripton> ParseDescriptions(const RootObject& root)
{
    OrderedMap<int, StatDescripton> descriptions;
    for (const std::vector<StatDefine>* rows : {&root.battleStats, &root.specialStats, &root.weaponStats}) {
        for (const StatDefine& row : *rows) {
            descriptions.Set(GetStatKey(row.statId), row);
        }
    }
    return descriptions;
}

StatFormulas ParseFormulas(const RootObject& root)
{
    StatFormulas formulas;
    // Spellings that differ only in letter case share a key, so Add treats them as duplicates and
    // throws.
    for (const PowerRatingModCalc& row : root.powerMods) {
        formulas.battleStatIdToPowerMod.Add(GetStatKey(row.statId), row.modifier);
    }
    // The list keeps the file's order, so the rows must ascend without gaps: the modifier of rank
    // 3 is at index 2.
    for (const RankDefine& row : root.ranks) {
        formulas.rankToRankMod.push_back(row.rankMod);
    }
    // Grades start at 0, so here the index is the grade itself.
    for (const GradeDefine& row : root.grades) {
        StatFormulas::GradeMods& mods = formulas.gradeToGradMod.emplace_back();
        mods[Stat::GRADE_MOD_OFFENSE_INDEX] = row.offense;
        mods[Stat::GRADE_MOD_DEFENSE_INDEX] = row.defense;
        mods[Stat::GRADE_MOD_SKILL_INDEX] = row.skill;
    }
    return formulas;
}

} // namespace

void Parse(std::string_view json, OrderedMap<int, StatDescripton>& statDescriptionsById, StatFormulas& formulas)
{
    ParseDocument(Json::Parse(json), statDescriptionsById, formulas);
}

void ParseDocument(const Json& document, OrderedMap<int, StatDescripton>& statDescriptionsById, StatFormulas& formulas)
{
    // Reading comes first, so a document that makes the reader throw leaves both outputs as they
    // were.
    const auto root = ConvertingReader().Read<RootObject>(document);
    statDescriptionsById = ParseDescriptions(root);
    formulas = ParseFormulas(root);
}

// Upper-casing comes before the enum lookup and the hash, so both ignore letter case.
int GetStatKey(std::string_view statId)
{
    const std::string name = Unicode::ToUpper(statId);
    if (const std::optional<StatType> stat = TryParseEnum<StatType>(name)) {
        return static_cast<int>(*stat);
    }
    if (name == "DPS") {
        return StatFormulas::DPS_MOD;
    }
    if (name == "ABILITY_PASSIVE_ONE") {
        return StatFormulas::ABILITY_PASSIVE_ONE_MOD;
    }

    // The top bit makes the key negative and keeps it apart from the stat slots: a hash of 5
    // becomes 0x80000005, which is -2147483643 and not slot 5.
    constexpr uint32_t SIGN_BIT = 0x80000000;
    return static_cast<int>(Crc32::Compute(name) | SIGN_BIT);
}

} // namespace Halberd::CombatStatParser
