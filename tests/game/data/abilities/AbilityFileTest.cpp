/*
 * Feeds short JSON texts to the ability, balancing and team bonus parsers and checks what they
 * store, skip or refuse. The balancing rows are parsed first and then used by
 * GetBalancingDescription, which replaces the placeholders of a description with figures from a
 * soldier's rows. The current culture decides how those figures are written, and warnings are
 * collected from the console.
 */
#include "game/data/abilities/AbilityConfigParser.h"
#include "game/data/abilities/BalancingConfigParser.h"
#include "game/data/abilities/TeamBonusParser.h"
#include "support/game/LocalizedTest.h"

namespace Halberd {
namespace {

class AbilityFileTest : public Testing::LocalizedTest
{
protected:
    BalancingTable soldiers;
    BalancingTable teamBonuses;
};

TEST_F(AbilityFileTest, DescriptionsQuoteTheBalancingRows)
{
    // A placeholder's number counts the kept rows from 1 and isn't the functionId. The row named
    // skipped is left out, so {:1_Value} finds ability_12_b and {:2_Duration} finds ability_2.
    constexpr char FILE[] = R"({
        "Soldier_Balancing": [
            {"Soldier_Key_CRC": 10, "FunctionId": "ability_12_b", "Value": 0.15},
            {"Soldier_Key_CRC": 10, "FunctionId": "skipped", "Value": 99},
            {"Soldier_Key_CRC": 10, "FunctionId": "ability_2", "Duration": 2.5, "AoE_value_1": 4}],
        "Team_Bonus_Balancing": [{"Team_Bonus_Id_CRC": 20, "FunctionId": "bonus_1"}]})";
    BalancingConfigParser::Parse(FILE, soldiers, teamBonuses);
    EXPECT_EQ(soldiers.At(10).at(0).functionId, 12u);
    EXPECT_EQ(teamBonuses.At(20).at(0).id, 20u);

    // For _percent, 0.15 becomes 15, while the suffix _other changes nothing. An absent figure
    // reads -1, an unknown field gives nothing, and a row number outside 1 to 2 leaves the
    // placeholder's bare name.
    const std::pair<std::string, std::string> cases[] = {
        {"+{:1_Value_percent}% for {:2_Duration}s", "+15% for 2.5s"},
        {"{:1_Value} {:1_Value_other} {:1_Duration}", "0.15 0.15 -1"},
        {"{:2_AoE_value_1}x{:2_AoE_value_2}", "4x-1"},
        {"{:3_Value} {:0_Value} [{:1_Damage}]", "3_Value 0_Value []"},
        {"{:x_Value} {:Name} {:not one}", "x_Value Name {:not one}"},
    };
    for (const auto& [description, expected] : cases) {
        EXPECT_EQ(GetBalancingDescription(10, description, soldiers), expected);
        EXPECT_EQ(GetBalancingDescription(11, description, soldiers), description);
    }
    // A French description writes the figures with the French decimal point.
    Texts().SetCulture(CultureHelper::FR_FR);
    EXPECT_EQ(GetBalancingDescription(10, "+{:1_Value_percent}% for {:2_Duration}s", soldiers), "+15% for 2,5s");
    EXPECT_EQ(GetBalancingDescription(10, "{:1_Value} {:2_AoE_value_1}", soldiers), "0,15 4");

    // There is one warning each, although the descriptions were also tried for soldier 11: without
    // rows, the text comes back with no complaint about its placeholders.
    EXPECT_EQ(console.Take("Cannot parse balancing index x of value x_Value"), 1);
    EXPECT_EQ(console.Take("Cannot parse balancing index due to 0 _ in value Name"), 1);

    constexpr char BAD_NUMBER[] = R"({"Soldier_Balancing": [{"FunctionId": "ability_x"}]})";
    EXPECT_THROW(BalancingConfigParser::Parse(BAD_NUMBER, soldiers, teamBonuses), FormatError);
}

TEST_F(AbilityFileTest, ALaterTeamBonusReplacesAnEarlierAndABadOneStopsTheFile)
{
    constexpr char FILE[] = R"({"Team_Bonus_Define": [
        {"Team_Bonus_Id_CRC": 1, "Bonus_Type": "trait", "Logic_Type": "inclusive"},
        {"Team_Bonus_Id_CRC": 1, "Bonus_Type": "faction", "Logic_Type": "Exclusive", "T2_Soldiers": 4, "loc_t3_desc": "T3"},
        {"Team_Bonus_Id_CRC": 2, "Bonus_Type": "role", "Logic_Type": "inclusive"}]})";
    OrderedMap<uint32_t, Ref<TeamBonusConfig>> bonuses;
    // The type role in the third row throws, but what the rows before it gave is already stored in
    // bonuses.
    EXPECT_THROW(TeamBonusParser::Parse(FILE, bonuses), FormatError);

    ASSERT_EQ(bonuses.Size(), 1);
    const TeamBonusConfig& bonus = *bonuses.At(1);
    // Rows count from 0, so 1 shows that the second row won.
    EXPECT_EQ(bonus.index, 1);
    EXPECT_EQ(bonus.bonusType, TeamBonusType::FACTION);
    EXPECT_EQ(bonus.logicType, TeamBonusLogicType::EXCLUSIVE);
    EXPECT_EQ(bonus.t2Threshold, 4);
    EXPECT_EQ(bonus.locT3Description, "T3");
}

TEST_F(AbilityFileTest, TheDesignImportListsActivesFirst)
{
    // The passive stands first in the text, so the order checked below is made by the parser, not
    // taken over from the input.
    const auto abilities = AbilityConfigParser::ParseFromGameData(R"({
        "Soldier_Passive_Calc": [{"Soldier_Key_CRC": 10, "Ability_Key": "calm"}],
        "Soldier_Active_Calc": [{"Soldier_Key_CRC": 10, "Ability_Type": "ab_off", "loc_ability_name": "BURST"}]})");

    const AbilityConfig& active = *abilities.At(10).at(0);
    EXPECT_EQ(active.mode, AbilityMode::ACTIVE);
    EXPECT_EQ(active.type, AbilityType::OFFENSIVE);
    EXPECT_EQ(active.loc_name, "BURST");

    const AbilityConfig& passive = *abilities.At(10).at(1);
    EXPECT_EQ(passive.referenceId, "calm");
    EXPECT_EQ(passive.typeName, "");
    EXPECT_EQ(passive.GetColor(), (Color{0, 0, 0}));
}

} // namespace

} // namespace Halberd
