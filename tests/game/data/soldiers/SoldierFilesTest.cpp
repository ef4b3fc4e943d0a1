/*
 * Runs the soldier parsers on small JSON texts and checks what ends up in the configuration model:
 * soldiers, layers, ratings, levels, tiers and loadouts. Most tests parse a text into the
 * fixture's `model` or a local map and then read the result back through lookups. The parsers add
 * to the containers they are given, so parsing twice into the same one meets the ids of the first
 * run. Failures come in two kinds, which the tests keep apart: some parsers throw, while the
 * design import logs the error and returns what it could read.
 */
#include "engine/logging/SharedSymbols.h"
#include "game/data/campaigns/GatingConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/soldiers/parsers/SoldierConfigParser.h"
#include "game/data/soldiers/parsers/SoldierEcoParser.h"
#include "game/data/soldiers/parsers/SoldierInfoParsers.h"
#include "game/data/soldiers/parsers/SoldierLoadoutParser.h"
#include "support/game/LocalizedTest.h"

namespace Halberd {
namespace {

using Ids = std::vector<uint32_t>;

class SoldierFilesTest : public Testing::LocalizedTest
{
protected:
    SoldiersConfigModel model;
};

// Three rows shared by several tests. The first is full, and its id 4000000000 fits only an
// unsigned 32-bit integer. The second is an NPC that carries fields which are expected to be
// dropped. The third has no second name and starts with an accented letter, for the naming and
// sorting cases.
constexpr char SOLDIERS[] = R"({"soldiers": [
    {"id": 4000000000, "soldierKey": "1042", "first_Name": "Jean-Luc", "second_Name": "Dupré",
     "first_Name_Localized": "FIRST", "second_Name_Localized": "SECOND", "bio": "BIO", "genderId": 9, "Age": 31,
     "weaponFamily": "SNP", "bundleName": "scouts", "maxSpeed": 3.5, "archetypePath": "Archetype/Base/LongRangeArchetype",
     "abilities": [
        {"Ability_Key_CRC": 1, "Mode": true, "Ability_Type": "ab_def", "Cooldown": 12, "Ability_Name": "Smoke",
         "Ability_Name_Localized": "SMOKE"},
        {"Ability_Key_CRC": 2}],
     "weapons": [
        {"Weapon_Key_CRC": 70, "Ws_FireType_CRC": 615818141, "Ws_Burst_Limit": 3, "Ws_Ammo": 25, "Ws_Rate_Of_Fire": 4,
         "maxRange": 10.5, "prefabPath": "Weapons/AR/Rifle_01"},
        {"Weapon_Key_CRC": 71, "Ws_FireType_CRC": 2786802821, "Ws_Burst_Limit": 3, "Ws_Ammo": 24, "Ws_Rate_Of_Fire": 2}],
     "mods": [{"slots": []}, {"slots": [{"slot_index": 2, "gear_level": 9, "Equipped": [{"Stat_ID": 3, "Stat_Value": 8}]}]}],
     "stat": {"BS_HP_BASE": 100, "BS_SKILL_ARMOR_MOD": 0.25, "FOCUS_MAX": 4}},
    {"id": 11, "first_Name": "Rifle", "bio_Name": "Grunt Rifle", "npc": true, "factionId": 2593312701, "bio": "BIO",
     "genderId": 9, "weaponFamily": "SHD"},
    {"id": 12, "first_Name": "émile", "first_Name_Localized": "FIRST", "weaponFamily": "AR"}]})";

TEST_F(SoldierFilesTest, ReadsASoldierWithItsAbilitiesWeaponsAndGear)
{
    SoldierConfigParser::Parse(SOLDIERS, model.soldiersById);
    SoldierConfig& soldier = *model.GetSoldierConfigById(4000000000);

    EXPECT_EQ(soldier.ReferenceNumber(), 1042);
    EXPECT_EQ(soldier.weaponFamily, WeaponFamily::SNP);
    EXPECT_EQ(soldier.age, 31);
    // No field of the row holds this score, so it has to be derived while parsing.
    EXPECT_GT(soldier.coverPriorityScore, 0);
    // The bare indices 1 and 14 pin the positions of BS_HP_BASE and BS_SKILL_ARMOR_MOD in the stat
    // layout, so reordering the stats breaks these lines.
    EXPECT_EQ(soldier.rawStat[1], 100);
    EXPECT_EQ(soldier.rawStat[14], 0.25f);
    EXPECT_EQ(soldier.rawStat[StatType::FOCUS_MAX], 4);

    const AbilityConfig& active = *soldier.abilityConfigs.at(0);
    EXPECT_EQ(active.BtName(), "ActiveAbility");
    EXPECT_EQ(active.typeName, "SOLDIER_ABILITY_TYPE_DEFENSIVE");
    EXPECT_EQ(active.loc_name, "SMOKE");
    // The second ability has nothing but its key: a missing `Mode` makes it passive, and a missing
    // type falls back to HEAL.
    EXPECT_EQ(soldier.abilityConfigs.at(1)->Tag(), "PASSIVE_ABILITY");
    EXPECT_EQ(soldier.abilityConfigs.at(1)->type, AbilityType::HEAL);

    WeaponConfig& automatic = *soldier.idToWeapons.At(70);
    // The fire type decides which column gives the limit. This weapon takes its ammo, 25, and
    // ignores the burst limit of 3; weapon 71, with the other fire type, takes its burst limit, 3,
    // and not its ammo of 24.
    EXPECT_EQ(automatic.bulletLimit, 25);
    // The tick is the time between shots, the inverse of the rate of fire: 1 / 4 = 0.25.
    EXPECT_EQ(automatic.fireTick, 0.25f);
    EXPECT_EQ(automatic.accuracy, 0);
    EXPECT_EQ(automatic.Range(), WeaponRange::MEDIUM);
    automatic.AssignToBundle(false);
    // The bundle name comes from the last part of the prefab path, `Rifle_01`, in lower case.
    EXPECT_EQ(automatic.bundleName, "weapon_rifle_01_assets");
    EXPECT_EQ(soldier.idToWeapons.At(71)->bulletLimit, 3);

    // The level is the position in `mods`, so the second entry is level 1. The `gear_level` of 9
    // written in the slot is overridden by that position.
    const GearSlotConfig& slot = soldier.soldierGearLevelToSoldierGearSlotConfig.At(1).at(0);
    EXPECT_EQ(slot.gearLevel, 1);
    EXPECT_EQ(slot.equippedBonuses, (std::vector<StatBonus>{{StatType::BS_DMG, 8}}));
}

TEST_F(SoldierFilesTest, NamesAndSortsSoldiers)
{
    Texts().AddContent({{"FIRST", "Jan"}, {"SECOND", "Dupre"}, {"SOLDIER_FULL_NAME", "{:SecondName} {:FirstName}"}});
    SoldierConfigParser::Parse(SOLDIERS, model.soldiersById);
    model.InitSorting();
    // The NPC, id 11, is left out. The order is not that of the displayed full names, as "Dupre
    // Jan" would then come before "Jan".
    EXPECT_EQ(model.soldierIdsSortByName, (Ids{12, 4000000000}));

    SoldierConfig& soldier = *model.soldiersById.At(4000000000);
    // The system name uses the raw names of the file, while `FullName` uses the localized texts;
    // both follow the same template.
    EXPECT_EQ(soldier.FullNameSystem(), "Dupré Jean-Luc");
    EXPECT_EQ(soldier.FullName(), "Dupre Jan");
    EXPECT_EQ(model.soldiersById.At(12)->FullName(), "Jan");
    // Japanese joins a full name with a middle dot.
    Texts().AddContent({{"SOLDIER_FULL_NAME", "{:SecondName}・{:FirstName}"}});
    // The template changed after parsing and the result follows, so the full name is put together
    // on request and not stored. A soldier without a second name gets no stray separator, neither
    // the space nor the dot.
    EXPECT_EQ(soldier.FullName(), "Dupre・Jan");
    EXPECT_EQ(model.soldiersById.At(12)->FullName(), "Jan");
    soldier.AssignToBundle(false);
    // Built from the system name, not the localized one: "Dupré Jean-Luc" loses its accent, space,
    // hyphen and capitals. It replaces the bundle "scouts" read from the file.
    EXPECT_EQ(soldier.bundleName, "soldier_duprejeanluc_assets");

    const SoldierConfig& grunt = *model.soldiersById.At(11);
    EXPECT_EQ(grunt.EditorName(), "Rifle");
    // The row does give a bio and gender 9, but neither is kept for this soldier.
    EXPECT_EQ(grunt.bio, "");
    EXPECT_EQ(grunt.genderId, 0u);

    // An unknown id gives an empty result and one log line instead of an exception, so callers
    // have to check what they get.
    EXPECT_FALSE(model.GetSoldierConfigById(5));
    EXPECT_EQ(console.Take("Missing soldier configuration for id #5"), 1);
}

TEST_F(SoldierFilesTest, DesignTextsCanReplaceTheKeys)
{
    // The flag must be set before parsing, because the parser picks between `Ability_Name` and its
    // localized key once and stores the choice in `loc_name`.
    Global<SharedSymbols>().IS_FORCE_LOCALIZATION_EXCEL_ENABLED = true;
    SoldierConfigParser::Parse(SOLDIERS, model.soldiersById);
    EXPECT_EQ(model.soldiersById.At(4000000000)->abilityConfigs.at(0)->loc_name, "Smoke");
}

TEST_F(SoldierFilesTest, ABadSoldierStopsTheFileAndKeepsThoseBefore)
{
    // The faults are a soldier id used twice, a weapon family in the wrong case, and a weapon key
    // used twice within one soldier.
    for (const std::string badRow : {
             R"({"id": 10, "weaponFamily": "AR"})",
             R"({"id": 11, "weaponFamily": "ar"})",
             R"({"id": 11, "weaponFamily": "AR", "weapons": [{"Weapon_Key_CRC": 1}, {"Weapon_Key_CRC": 1}]})",
         }) {
        // Without the reset, the good row with id 10 would itself be a duplicate from the second
        // round on, and the parser would throw before it reached the row under test.
        model.Reset();
        const std::string file = R"({"soldiers": [{"id": 10, "weaponFamily": "AR"}, )" + badRow + "]}";
        EXPECT_THROW(SoldierConfigParser::Parse(file, model.soldiersById), Error) << badRow;
        // The row before the fault stays, and the faulty soldier 11 is not left behind half read.
        EXPECT_EQ(model.soldiersById.Keys(), Ids{10});
    }
}

TEST_F(SoldierFilesTest, DummiesFillTheMorphologiesThatTheFileLacks)
{
    SoldierConfigParser::ParseDummies("", model.soldiersById);
    EXPECT_EQ(model.soldiersById.Keys(), (Ids{1, 2, 3}));
    EXPECT_EQ(model.soldiersById.At(3)->FullName(), "DUMMY ManHvy");

    model.Reset();
    SoldierConfigParser::ParseDummies(R"({"soldiers": [{"id": 50, "first_Name": "FemStd", "weaponFamily": "AR"}]})",
                                      model.soldiersById);
    // Soldier 50 already has the FemStd morphology, so dummy 2 is not made. The file's soldiers
    // come first and the dummies are added after them.
    EXPECT_EQ(model.soldiersById.Keys(), (Ids{50, 1, 3}));
}

TEST_F(SoldierFilesTest, TheDesignImportGoesOnToTheDescriptionsAfterABadDefinition)
{
    // The three definitions are one marked unreadable, which is skipped, one complete, with its
    // flag in capitals, and one that lacks its fields and fails. Description 10 belongs to the
    // skipped soldier and must not bring it back.
    const auto soldiers = SoldierConfigParser::ParseFromGameData(R"({
        "Soldier_Define": [
            {"Readable": "false", "Soldier_Key_CRC": 10},
            {"Readable": "TRUE", "Soldier_Key_CRC": 11, "Soldier_Key": 1011, "Morphology": "ManHvy", "Tier_ID_CRC": 1,
             "Alignment_ID_CRC": 2, "Faction_ID_CRC": 2593312701, "Gender_ID_CRC": 4, "Role_ID_CRC": 5,
             "Expertise_ID_CRC": 6, "Weapon_Family_ID_CRC": 3218560014, "SubRole_ID_CRC": 8, "Playable": "false",
             "Primary_Bundle": "", "Shield": "true"},
            {"Soldier_Key_CRC": 12}],
        "Soldier_Description": [
            {"Soldier_Key_CRC": 10},
            {"Soldier_Key_CRC": 11, "loc_bio": "", "loc_nationality": "", "Icon_Nationality": "", "Age": 20, "Height": "",
             "Weight": "", "First_Name": "A", "Second_Name": "B", "loc_first_name": "", "loc_second_name": "",
             "Bio_Name": "Grunt Rifle", "loc_bio_name": "", "Portrait": ""}]})");

    // The index counts from zero and includes skipped rows, so the third definition is index 2.
    EXPECT_EQ(console.Take("SoldierConfigParser parser has failed at index 2\nWith exception : "), 1);
    ASSERT_EQ(soldiers.Keys(), Ids{11});
    EXPECT_EQ(soldiers.At(11)->referenceId, "1011");
    EXPECT_EQ(soldiers.At(11)->weaponFamily, WeaponFamily::SHD);
    // Made from `Bio_Name`, which stands only in the description table. This shows that the
    // descriptions were still read after the definitions had failed.
    EXPECT_EQ(soldiers.At(11)->bundleName, "soldier_gruntrifle_assets");
}

TEST_F(SoldierFilesTest, ReadsLayersAndOverviews)
{
    const SoldierInfoRoot root = SoldierLayerParser::ParseRoot(R"({
        "SubRole_Define": [{"SubRole_ID_CRC": 2, "Role_ID_CRC": 1, "loc_subrole_name": "SUB"}],
        "Role_Define": [{"Role_ID_CRC": 1, "loc_role_name": "ROLE", "Icon": "role"}],
        "Faction_Define": [{"Faction_ID": "shown", "Faction_ID_CRC": 3, "Display_Faction": true},
                           {"Faction_ID": "hidden", "Faction_ID_CRC": 4}],
        "Expertise_Define": [{"Expertise_ID_CRC": 5}],
        "Alignment_Define": [{"Alignment_ID_CRC": 6}],
        "Gender_Define": [{"Gender_ID_CRC": 7}],
        "Overview_Define": [{"Overview_ID": "Ov_6", "Overview_ID_CRC": 20}, {"Overview_ID": "Ov_2", "Overview_ID_CRC": 21}],
        "Overview_Calc": [{"Soldier_Key_CRC": 10, "Ov_2": 1, "Ov_6": 1}, {"Soldier_Key_CRC": 10, "Ov_2": 4}]})");
    SoldierLayerParser::Parse(root, model);
    FactionStringIdParser::Parse(root, model.factionsStringIdByUintId);
    const auto ratings = SoldierOverviewConfigParser::Parse(root, model.overviewsById);

    // Keys keep the order of insertion: role, expertise, factions, alignment, gender and then
    // sub-role. The parser sets this order, as the text above lists the sub-roles first.
    EXPECT_EQ(model.layersById.Keys(), (Ids{1, 5, 3, 4, 6, 7, 2}));
    EXPECT_EQ(model.layersById.At(2).name, "SUB");
    EXPECT_EQ(model.roleIdBySubroleId.At(2), 1u);
    // Only a faction with `Display_Faction` is listed here; the hidden one, 4, still has its layer
    // and its string id.
    EXPECT_EQ(model.factionLayerIds, Ids{3});
    EXPECT_EQ(model.factionsStringIdByUintId.At(4), "hidden");
    // Two rows for soldier 10 are not merged. The later one replaces the earlier, so `Ov_6` falls
    // from 1 to 0 because the second row lacks that column. The entries follow the order of the
    // overview definitions, not the numbers in their names.
    EXPECT_EQ(ratings.At(10), (OrderedMap<uint32_t, int>{{20, 0}, {21, 4}}));

    using enum GatingParamType;
    uint32_t layerId = 1;
    // Covers layer ids 1 to 7 in turn. The sub-role, 2, and the hidden faction, 4, match no trait
    // of their own and come out as WEAPON.
    for (const GatingParamType expected : {ROLE, WEAPON, FACTION, WEAPON, EXPERTISE, ALIGNMENT, GENDER}) {
        EXPECT_EQ(model.GetTraitParamType(layerId++), expected);
    }
}

TEST_F(SoldierFilesTest, RefusesSharedLayerIdsAndUnknownRatingColumns)
{
    const SoldierInfoRoot root = SoldierLayerParser::ParseRoot(R"({"Role_Define": [{"Role_ID_CRC": 1}],
        "SubRole_Define": [{"SubRole_ID_CRC": 1}], "Overview_Define": [{"Overview_ID": "Ov_7"}]})");
    // Roles and sub-roles share one map of layers, so an id used by both is refused even though it
    // stands in different tables.
    EXPECT_THROW(SoldierLayerParser::Parse(root, model), ArgumentError);
    EXPECT_THROW(SoldierOverviewConfigParser::Parse(root, model.overviewsById), FormatError);
}

TEST_F(SoldierFilesTest, ReadsLevelsTiersAndTrainingMaterials)
{
    const SoldierEcoInfoRoot root = SoldierEcoParser::ParseRoot(R"({
        "Soldier_Level_Define": [{"Level": 3, "XP_For_Inc": 300}, {"Level": 1, "XP_For_Inc": 100},
                                 {"Level": 2, "XP_For_Inc": 200}],
        "Soldier_Rank_Define": [
            {"Tier_ID_CRC": 1, "R3_Shards": 3, "R4_Shards": 4, "R5_Shards": 5, "R6_Shards": 6, "R7_Shards": 7,
             "R8_Shards": 8, "R9_Shards": 9, "R10_Shards": 10, "R10_SC": 900},
            {"Tier_ID_CRC": 2}],
        "Training_Calc": [{"Item_ID": 5, "Item_ID_CRC": 50, "XP_Value": 10, "SC_Cost": 2}]})");
    std::vector<Ref<TrainingMaterialItemConfig>> materials;
    SoldierEcoParser::ParseLevels(root, model.levelThresholds);
    SoldierEcoParser::ParseTiers(root, model.tiersById, model.soldierRankMax);
    SoldierEcoParser::ParseTrainingMaterials(root, materials);

    // The rows come as 3, 1, 2 and are placed by level, with 0 in front so that the index equals
    // the level. Thresholds are the values of the file, not running totals: level 3 holds 300, not
    // 600.
    EXPECT_EQ(model.levelThresholds, (std::vector{0, 100, 200, 300}));
    EXPECT_EQ(model.soldierRankMax, 10);
    // The index is the rank. Ranks 0 to 2 have no shard column, so they stay at 0.
    EXPECT_EQ(model.tiersById.At(1).tokens, (std::vector{0, 0, 0, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(model.tiersById.At(1).currency.at(10), 900);
    EXPECT_EQ(model.tiersById.At(1).startRank, 3);
    // Tier 1 starts at 3, its first rank with shards. Tier 2 has none at all, so its start lies
    // one past the highest rank, 10 + 1.
    EXPECT_EQ(model.tiersById.At(2).startRank, 11);
    EXPECT_EQ(materials.at(0)->itemIdCRC, 50u);
    EXPECT_EQ(materials.at(0)->xpValue, 10);

    // The tiers are already in the map, so a second parse into it is refused. An empty root is
    // another fault with its own error type.
    EXPECT_THROW(SoldierEcoParser::ParseTiers(root, model.tiersById, model.soldierRankMax), ArgumentError);
    EXPECT_THROW(SoldierEcoParser::ParseTiers({}, model.tiersById, model.soldierRankMax), FormatError);
}

TEST_F(SoldierFilesTest, ALoadoutsInstanceHasItsOwnProgression)
{
    OrderedMap<int64_t, Ref<SoldierLoadoutConfig>> templates;
    // " True " checks that spaces and case are ignored, and "no" that other words count as false.
    SoldierLoadoutParser::Parse(R"({"Soldier_Loadout_Converter": [{"Loadout_ID": 3, "Level": 7, "Rank": 2, "Grade": 1,
        "Weapon_Tier": 2, "Use_Ability": " True ", "Use_Passive": "no", "Bs_Hp": 1.5, "Bs_Crit_Bonus": 2}]})",
                                templates);
    const SoldierLoadoutConfig& loadout = *templates.At(3);
    EXPECT_EQ(loadout.weaponTier, "2");
    // Every battle stat gets an entry, with 0 for those the row leaves out, so lookups need no
    // check for a missing key.
    EXPECT_EQ(loadout.statIdToPercentage.Size(), 10);
    EXPECT_EQ(loadout.statIdToPercentage.At(StatType::BS_HP), 1.5f);
    EXPECT_EQ(loadout.statIdToPercentage.At(StatType::WS_CRIT_POWER), 2);
    EXPECT_EQ(loadout.statIdToPercentage.At(StatType::BS_DMG), 0);

    const SoldierLoadoutConfig instance(loadout);
    // The copy gets a new progression object with equal values. If the two shared one, levelling
    // up an instance would change the template as well.
    EXPECT_NE(instance.soldierProgression, loadout.soldierProgression);
    EXPECT_EQ(instance.soldierProgression->soldierLevel, 7);
    EXPECT_EQ(instance.soldierProgression->unlockables, std::vector{UnlockableType::ABILITY_ACTIVE_ONE});
    // The loadout id fills the upper 32 bits and the soldier's number the lower: 3 * 4294967296 +
    // 1042 = 12884902930.
    EXPECT_EQ(SoldierLoadoutConfig::MergeSoldierLoadoutID(3, 1042), 12884902930);
}

} // namespace

} // namespace Halberd
