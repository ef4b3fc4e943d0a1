/*
 * Reads battles from two formats, a nested JSON file and a flat table with numbered columns, and
 * then techs, grids and bonuses from one shared text. The parsers fill maps or lists that the
 * caller passes in, so repeated calls add to what is there, and a repeated battle or bonus is an
 * error. Waves, statuses and soldiers are parallel lists: the same index in each means the same
 * wave.
 */
#include "game/data/battle-config/BattleParser.h"
#include "game/data/battle-config/BattleTechParser.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/grids/GridParser.h"
#include "game/data/grids/GridsConfigModel.h"
#include "support/Throws.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::ThrownMessage;

using BattleParserTest = Testing::EngineTest;

TEST_F(BattleParserTest, ReadsWavesAndRefusesARepeatedBattle)
{
    // The numbers are chosen for their width: 5000000000 does not fit in 32 bits, and the ids
    // 3000000000 and 4000000000 fit only if unsigned.
    constexpr char FILE[] = R"({"battles": [{"id": 12, "template": "Yard", "gridId": "G1", "power": 340,
        "isBossBattle": true, "battleTechIds": [4000000000], "preselectedLoadouts": [7], "waves": [
        {"stats": [5000000000, 2], "statuses": [1, 2], "soldiers": [3000000000, 11]},
        {"stats": [3], "statuses": [4, 1], "soldiers": [12, 13]}]}]})";
    BattlesConfigModel model;
    BattleParser::Parse(FILE, model.battlesById);

    const BattleConfig& battle = *model.battlesById.At(12);
    EXPECT_EQ(battle.templateSceneName, "Yard");
    EXPECT_EQ(battle.gridId, "G1");
    EXPECT_TRUE(battle.isBossBattle);
    EXPECT_THAT(battle.waves, ElementsAre(ElementsAre(5000000000, 2), ElementsAre(3)));
    EXPECT_THAT(battle.soldiers.front(), ElementsAre(3000000000u, 11));
    EXPECT_THAT(battle.battleTechIds, ElementsAre(4000000000u));
    EXPECT_THAT(battle.preselectedSoldierIds, IsEmpty());

    // The copy carries the power and the wave lists. The preselected loadouts and the boss flag
    // stay behind.
    const Ref<BattleConfig> copy = battle.CopyWaves();
    EXPECT_EQ(copy->power, 340);
    EXPECT_THAT(copy->statuses.back(), ElementsAre(EnemyStatus::BOSS));
    EXPECT_THAT(copy->preselectedLoadoutIds, IsEmpty());
    EXPECT_FALSE(copy->isBossBattle);

    // The model already holds battle 12 from the first call, and the message names the repeated
    // id.
    EXPECT_THAT(ThrownMessage([&] { BattleParser::Parse(FILE, model.battlesById); }), HasSubstr("12"));
    const auto parseDamaged = [&] { BattleParser::Parse(R"({"battles": [{"power": "high"}]})", model.battlesById); };
    // The message gives the path to the damaged value, down to the index of the battle in its
    // list.
    EXPECT_THAT(ThrownMessage(parseDamaged), HasSubstr("/battles/0/power"));
}

TEST_F(BattleParserTest, TheTableDropsEmptyWavesAndSkipsCellsThatDoNotParse)
{
    std::vector<Ref<BattleConfig>> battles;
    BattleParser::ParseData(R"({"Battle_Format": [
        {"Battle_ID": 1, "Wave_1_1": "10", "Status_1_1": "Elite", "Soldier_1_1": "101", "Soldier_1_1_CRC": 77,
         "Wave_1_2": "", "Soldier_1_2": "none", "Soldier_1_2_CRC": 78, "Wave_3_5": "30", "Status_3_5": "boss",
         "Preselected_Soldier_2": "102", "Preselected_Soldier_2_CRC": 79, "Preselected_Loadout_2": "8",
         "Battle_Tech_1_CRC": 5, "Battle_Tech_2_CRC": 0, "Battle_Tech_3_CRC": 6},
        {"Battle_ID": 2}]})",
                            battles);

    const BattleConfig& battle = *battles.at(0);
    // The empty Wave_1_2 cell adds no wave, so 30 moves up to index 1.
    EXPECT_THAT(battle.waves, ElementsAre(ElementsAre(10), ElementsAre(30)));
    // "Elite" is read, while "boss" in lower case does not parse. The second wave keeps an empty
    // list so that the indexes still match.
    EXPECT_THAT(battle.statuses, ElementsAre(ElementsAre(EnemyStatus::ELITE), IsEmpty()));
    // Soldiers are taken from the CRC column, 77, and not from the text beside it. The 78 goes
    // with its empty wave.
    EXPECT_THAT(battle.soldiers, ElementsAre(ElementsAre(77), IsEmpty()));
    EXPECT_THAT(battle.preselectedSoldierIds, ElementsAre(79));
    EXPECT_THAT(battle.preselectedLoadoutIds, ElementsAre(8));
    // A CRC of 0 means no tech and is skipped.
    EXPECT_THAT(battle.battleTechIds, ElementsAre(5, 6));
    // A battle without wave columns still gets one wave, which is empty.
    EXPECT_THAT(battles.at(1)->waves, ElementsAre(IsEmpty()));
}

TEST_F(BattleParserTest, TheFormatFileGivesTechsGridsAndBonuses)
{
    constexpr char FILE[] = R"({
        "Battle_Tech_Define": [{"Battle_Tech_Id_CRC": 9, "Name": "Fog", "loc_name": "TECH_FOG", "Visible": true}],
        "Bonus_Define": [{"Bonus_Id": "armor", "Battle_Stat": "BS_ARMOR", "Bonus_Value": 0.25}],
        "Grid_Define": [{"Grid_Id": "G1", "Team": "Blue", "Line": 2, "Row": 3, "Bonus_Id": "old"},
                        {"Grid_Id": "G1", "Team": "Blue", "Line": 2, "Row": 3, "Bonus_Id": "armor"},
                        {"Grid_Id": "G1", "Team": "Any", "Line": 1, "Row": 1, "Bonus_Id": "armor"}]})";
    BattlesConfigModel battles;
    GridsConfigModel grids;
    BattleTechParser::Parse(FILE, battles.battleTechById);
    GridParser::ParseGridData(FILE, grids.idToGridConfig);
    GridParser::ParseBonusData(FILE, grids.idToBonus);

    // The name comes from loc_name, not from Name.
    EXPECT_EQ(battles.battleTechById.At(9)->name, "TECH_FOG");
    EXPECT_EQ(grids.idToBonus.At("armor").value, 0.25f);
    GridConfig& grid = *grids.idToGridConfig.At("G1");
    EXPECT_THAT(grid.playerGridBonuses, ElementsAre("", "", "", "", "", "armor", "", "", ""));
    EXPECT_EQ(grid.GetBonusIdBySlot("Red", 1, 1), "armor");
    // Valid indexes are 0 to 8. Reading past them gives an empty id and a console message, whereas
    // writing to row 4 below throws.
    EXPECT_EQ(grid.GetBonusIdBySlotIndex("Red", 9), "");
    EXPECT_EQ(console.Take("Cannot get enemy grid bonuses with index 9."), 1);
    EXPECT_THROW(grid.SetSlot("Blue", 1, 4, "armor"), ArgumentError);
    // The bonus "armor" is already in the map; unlike a grid slot, it may not be defined twice.
    EXPECT_THROW(GridParser::ParseBonusData(FILE, grids.idToBonus), ArgumentError);
}

} // namespace
} // namespace Halberd
