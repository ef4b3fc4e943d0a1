/*
 * Works through the arithmetic of soldier stats, power and weapon figures with numbers small
 * enough to follow by hand. The fixture loads the stat formulas into global state, and `Compute`
 * then runs a progression over a copy of the soldier's raw stats. That call returns the grown
 * stats and, as a side effect, leaves the power in `progression.power`, so a test must call it
 * again after each change before reading the power. The remaining tests cover the parsers that
 * supply these figures.
 */
#include "game/data/effects/Buff.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/stats/CombatStatParser.h"
#include "game/data/stats/SoldierStatParser.h"
#include "game/data/weapons/WeaponConfigParser.h"
#include "game/helpers/soldiers/PowerHelper.h"
#include "game/helpers/soldiers/WeaponConfigHelper.h"
#include "game/net/ObjectSynchronizer.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

constexpr float TOLERANCE = 0.01f;
// Rank rows are counted from rank 1 and grade rows from grade 0, so the second row of each table
// means rank 2 and grade 1. Stat names differ in case on purpose.
constexpr char COMBAT_STAT[] = R"({
    "Battle_Stat_Define": [{"Stat_Id": "bs_hp", "loc_in_game_name": "OLD"}, {"Stat_Id": "Crit"}],
    "Special_Stat_Define": [{"Stat_Id": "BS_HP", "loc_in_game_name": "NEW"}],
    "Power_Rating_Mod_Calc": [{"Battle_Stat_Id": "bs_hp", "Modifier": 0.5}, {"Battle_Stat_Id": "dps", "Modifier": 2},
                              {"Battle_Stat_Id": "ABILITY_PASSIVE_ONE", "Modifier": 0.125}],
    "Battle_Stat_Rank_Calc": [{"RankMod": 0}, {"RankMod": 0.5}],
    "Battle_Stat_Grade_Calc": [{}, {"Grade_Mod_Offense": 0.1, "Grade_Mod_Defense": 0.2, "Grade_Mod_Skill": 0.3}],
    "Fire_Type_Define": [{"Fire_Type_ID": "auto", "Fire_Type_ID_CRC": 615818141, "Name": "Auto", "loc_name": "AUTO"}]})";

/// Every battle stat has a base of 100 and grows by a tenth, so it is 110 at level 1.
class SoldierStatsTest : public Testing::EngineTest
{
protected:
    SoldierStatsTest()
    {
        CombatStatParser::Parse(COMBAT_STAT, descriptions, Global<StatFormulas>());
        for (const StatType stat : Stat::BATTLE_STAT_IDS) {
            soldier.rawStat[Stat::BaseId(stat)] = 100;
            soldier.rawStat[Stat::ModId(stat)] = 0.1f;
        }
        // Grades 0 and 1 need an entry even without slots, since the tests compute stats at both.
        soldier.soldierGearLevelToSoldierGearSlotConfig = {{0, {}}, {1, {}}};
    }

    Stat Compute(const std::vector<Ref<Buff>>& buffs = {})
    {
        // A copy, so that repeated calls start from the same base and growth does not pile up.
        Stat stat = soldier.rawStat;
        progression.UpdateStat(stat, soldier, buffs, true);
        return stat;
    }

    OrderedMap<int, StatDescripton> descriptions;
    SoldierConfig soldier;
    SoldierProgression progression;
};

TEST_F(SoldierStatsTest, GrowsWithLevelRankAndGrade)
{
    EXPECT_NEAR(Compute().bsHp, 110, TOLERANCE);
    progression.soldierLevel = 2;
    // Each level adds its own grown share: 100 * 1.1 = 110 for the first and 110 * 1.1 = 121 for
    // the second, 231 together.
    EXPECT_NEAR(Compute().bsHp, 231, TOLERANCE);

    progression.soldierLevel = 1;
    progression.rank = 2;
    progression.gearLevel = 1;
    const Stat stat = Compute();
    // The rank and grade shares are added before multiplying: 110 * (1 + 0.5 + 0.1) = 176. Defence
    // takes 0.2 and gives 187, skill takes 0.3 and gives 198. Skill armor counts as defence, so it
    // is 187 too.
    EXPECT_NEAR(stat.bsDmg, 176, TOLERANCE);
    EXPECT_NEAR(stat.bsHp, 187, TOLERANCE);
    EXPECT_NEAR(stat.bsArmor, 187, TOLERANCE);
    EXPECT_NEAR(stat.bsSkillArmor, 187, TOLERANCE);
    EXPECT_NEAR(stat.bsSkillDmg, 198, TOLERANCE);

    progression.rank = 3;
    // The rank table has two rows, so rank 3 is out of range and throws rather than being held at
    // the last row.
    EXPECT_THROW(Compute(), IndexError);
}

TEST_F(SoldierStatsTest, WithoutGrowthEachLevelAddsTheBase)
{
    soldier.rawStat.bsHpMod = 0;
    progression.soldierLevel = 3;
    // The closed formula for a growing series divides by the growth, so zero growth is the case it
    // cannot handle. Here three levels of 100 give 300, and power weighs that by 0.5.
    EXPECT_EQ(Compute().bsHp, 300);
    EXPECT_EQ(progression.power, 150);
}

TEST_F(SoldierStatsTest, EachSlotGivesItsEquippedOrItsFreeBonuses)
{
    for (const float bonus : {1.0f, 2.0f, 4.0f, 8.0f}) {
        soldier.soldierGearLevelToSoldierGearSlotConfig.At(0).push_back({
            .freeBonuses = {{StatType::BS_ARMOR, bonus}},
            .equippedBonuses = {{StatType::BS_ARMOR, bonus * 100}},
        });
    }
    // Bit n stands for slot n. Slots 0 and 2 are equipped and give 100 and 400, slots 1 and 3 give
    // their free 2 and 8. The bonuses are distinct powers of two, so a wrong slot shows in the
    // sum.
    progression.slotEquipped = 0b0101;
    EXPECT_NEAR(Compute().bsArmor, 110 + 100 + 2 + 400 + 8, TOLERANCE);
}

TEST_F(SoldierStatsTest, PowerCountsWeaponAndPassiveButNoBuff)
{
    const Ref<Buff> buff = New<Buff>(0, 10.0f, 0.5f, false, false);
    // Buffs apply one after another, the flat part before the factor: (110 + 10) * 1.5 = 180, then
    // (180 + 10) * 1.5 = 285. Power ignores them and stays at 110 * 0.5 = 55.
    EXPECT_NEAR(Compute({buff, buff}).bsHp, 285, TOLERANCE);
    EXPECT_EQ(progression.power, 55);

    // 0.5 * 4 * 110 * 1.25 * 1.5 damage in 2 + 3 + 1 seconds is 68.75 a second.
    progression.selectedWeaponId = 7;
    // Under the key that `selectedWeaponId` names. Twelve rounds at 4 a second take 3 seconds,
    // three bursts of 4 have two breaks of 0.5 between them, and the reload adds 2.
    soldier.idToWeapons.Add(7, WeaponConfigParser::ParseWeapon({.damage = 4,
                                                                .reload = 2,
                                                                .rateOfFire = 4,
                                                                .accuracy = 0.5f,
                                                                .burstLimit = 4,
                                                                .breakTime = 0.5f,
                                                                .ammo = 12,
                                                                .critChance = 0.25f,
                                                                .critPower = 2,
                                                                .armorPen = 0.25f}));
    Compute();
    // 55 + 2 * 68.75 = 192.5, kept as a whole number. The passive adds 0.125 * 110 = 13.75, and
    // 206.25 becomes 206.
    EXPECT_EQ(progression.power, 192);

    progression.unlockables = {UnlockableType::ABILITY_PASSIVE_ONE};
    Compute();
    EXPECT_EQ(progression.power, 206);
}

TEST_F(SoldierStatsTest, GearGradesUpOnceAllSlotsAreFull)
{
    // 7 is 0b0111, three of the four slots, so the upgrade is refused until the value is 15.
    ObjectSynchronizer().SyncObject(progression, R"({"gearLevel": 3, "slotEquipped": 7, "unlockables": [8]})");
    EXPECT_EQ(progression.unlockables, std::vector{UnlockableType::ABILITY_PASSIVE_ONE});
    EXPECT_FALSE(progression.CanUpgradeGearLevel(5));

    progression.slotEquipped = 15;
    EXPECT_TRUE(progression.CanUpgradeGearLevel(5));
    // The argument is an exclusive bound: from level 3 the next is 4, which must be below it.
    EXPECT_FALSE(progression.CanUpgradeGearLevel(4));

    progression.UpgradeModLevel();
    EXPECT_EQ(progression.gearLevel, 4);
    // Going up a level also empties the slots, as they belong to the gear of the new level.
    EXPECT_FALSE(progression.IsSlotEquipped(0));
}

TEST_F(SoldierStatsTest, ReadsDescriptionsAndFireTypes)
{
    // Both tables describe the same stat, in different case, and the special table wins over the
    // battle table.
    EXPECT_EQ(descriptions.At(0).nameKey, "NEW");
    // "Crit" gets a negative key, which keeps it apart from the ids of the stats.
    EXPECT_LT(descriptions.Keys().at(1), 0);

    OrderedMap<uint32_t, WeaponFireTypeConfig> fireTypes;
    WeaponConfigParser::ParseFireTypeDefine(COMBAT_STAT, fireTypes);
    EXPECT_EQ(fireTypes.At(WeaponConfigHelper::AUTO_ID).name, "AUTO");
    EXPECT_THROW(WeaponConfigParser::ParseFireTypeDefine(COMBAT_STAT, fireTypes), ArgumentError);

    constexpr char TWICE[] = R"({"Power_Rating_Mod_Calc": [{"Battle_Stat_Id": "dps"}, {"Battle_Stat_Id": "DPS"}]})";
    // Names are compared without case, so "dps" and "DPS" are one stat given twice.
    EXPECT_THROW(CombatStatParser::Parse(TWICE, descriptions, Global<StatFormulas>()), ArgumentError);
}

TEST_F(SoldierStatsTest, ImportsBaseStatsAndWeaponsFromTheDesignTables)
{
    // 4294967306 is 2^32 + 10. Cut to 32 bits it is 10, so this row joins the misc row of soldier
    // 10.
    constexpr char TABLES[] = R"({
        "Battle_Stat_Base_Calc": [{"Soldier_Key_CRC": 4294967306, "Bs_Dmg_Base": 40, "Bs_Dmg_Mod": 0.5}],
        "Soldier_Stat_Misc": [{"Soldier_Key_CRC": 10, "THREAT": 3, "MAX_RANGE": 16}, {"Soldier_Key_CRC": 11, "POTENCY": 2}],
        "Weapon_Stat_Calc": [{"Soldier_Key_CRC": 10, "Weapon_Key_CRC": 1}, {"Soldier_Key_CRC": 11, "Weapon_Key_CRC": 2}]})";

    const auto stats = SoldierStatParser::ParseFromGameData(TABLES);
    EXPECT_EQ(stats.At(10), (Stat{.bsDmgBase = 40, .bsDmgMod = 0.5f, .threat = 3}));
    // Soldier 11 has no base row, and a misc row alone is enough for an entry.
    EXPECT_EQ(stats.At(11), (Stat{.potency = 2}));

    const auto weapons = WeaponConfigParser::ParseFromGameData(TABLES);
    // The range class comes from the soldier's `MAX_RANGE` in the misc table, 16 for soldier 10.
    // Soldier 11 has none and falls to SHORT.
    EXPECT_EQ(weapons.At(10).at(0)->Range(), WeaponRange::LONG);
    EXPECT_EQ(weapons.At(11).at(0)->Range(), WeaponRange::SHORT);

    // Broken JSON gives an empty result and a log line, not an exception.
    EXPECT_TRUE(SoldierStatParser::ParseFromGameData("{").IsEmpty());
    EXPECT_EQ(console.Take("SoldierStatParser parser has failed\n"), 1);
}

TEST_F(SoldierStatsTest, ReportsFireTypesThatAFamilyCannotHave)
{
    using namespace WeaponConfigHelper;
    const auto check = [](uint32_t family, uint32_t fireType) {
        const WeaponStatCalc row{.weaponId = 7, .familyId = family, .fireTypeId = fireType};
        WeaponConfigParser::CheckWeaponFamilyWithFireType(*WeaponConfigParser::ParseWeapon(row));
    };

    check(SG_ID, MANUAL_ID);
    check(SNIPER_ID, BURST_ID);
    // Both checks use weapon id 7, so these counts cover the two calls together.
    EXPECT_EQ(console.Take("Wrong firetype for weapon id 7. SNIPER cannot be Burst"), 1);
    EXPECT_EQ(console.Take("Wrong burst limit for weapon id 7. "), 1);
}

TEST_F(SoldierStatsTest, WorksOutAWeaponsFigures)
{
    const Ref<WeaponConfig> weapon = WeaponConfigHelper::GetDummyConfig();
    EXPECT_NEAR(PowerHelper::GetTotalTime(*weapon), 13.27f, TOLERANCE);
    // A limit of zero must not end up as a divisor in the time per shot.
    weapon->bulletLimit = 0;
    EXPECT_NEAR(PowerHelper::GetTimePerShot(*weapon), 9.516f / 18, 0.001f);

    // The curve runs over squared distance, which saves callers a square root: 2 and 3 become 4
    // and 9, and the range of 10 becomes 100, where the value is 0.25 squared.
    const Curve curve = WeaponConfigHelper::GetSqrtDistanceAnimationCurve({0.5f, 2, 0.5f, 3, 0.25f}, 10);
    EXPECT_EQ(WeaponConfigHelper::GetAnimationCurvePoints(curve), (std::array{0.5f, 4.0f, 0.25f, 9.0f, 1.0f}));
    EXPECT_EQ(curve.Evaluate(100), 0.0625f);
}

} // namespace

} // namespace Halberd
