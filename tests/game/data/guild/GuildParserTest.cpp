/*
 * Checks that the guild tables are read into GuildsConfigModel and that a damaged row is reported
 * by its place. One JSON text holds a small sample of the tables, and Parse resets the model
 * before reading it. The last test damages that text in one spot at a time and expects an error,
 * with what was read earlier still in the model.
 */
#include "game/data/guild/GuildParser.h"
#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "game/data/arenas/ArenaType.h"
#include "support/Throws.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Testing::EngineTest;

// The missions of node 20 are listed as slots 3, 1, 2 to show that they are sorted by slot and not
// kept in file order.
constexpr char GUILD_FILE[] = R"({
    "GPVP_Unlock_Cost_Config": [{"Config_ID_CRC": 4, "Unlock_1": 50, "Unlock_2": 80, "Unlock_10": 900}],
    "GPVP_Rank_Define": [{"Name": "Gold II", "Min": 300, "Icon": "gold"}],
    "GPVP_Enlistment_Prefab_Calc": [
        {"EP_ID": "spring", "EP_ID_CRC": 6, "Asmt_Table_ID_CRC": 10},
        {"EP_ID": "spring", "EP_ID_CRC": 6, "Asmt_Table_ID_CRC": 11}],
    "GPVP_Assignment_Table_Define": [{"Asmt_Table_ID_CRC": 10, "Asmt_Title": "Recon", "Asmt_Featured_Icon": true}],
    "GPVP_Assignment_Table_Calc": [{"Asmt_ID_CRC": 20, "Asmt_Table_ID_CRC": 10}],
    "GPVP_Assignment_Define": [
        {"Node_ID_CRC": 20, "Mission_Slot": 3, "Battle_ID": "33_depot", "Environment": "ARENA", "Mission_Timer": 90,
         "Gating_Type": "HARD", "Gating_Category": "Level", "Gating_ID": "25", "Gating_ID_CRC": 777},
        {"Node_ID_CRC": 20, "Mission_Slot": 1, "Environment": "ARENA", "Gating_Type": "hard", "Gating_Bonus_Value": 5},
        {"Node_ID_CRC": 20, "Mission_Slot": 2, "Environment": "ARENA", "Gating_Type": "SOFT",
         "Gating_Category": "Faction", "Gating_ID": "Wardens", "Gating_ID_CRC": 888, "Gating_Bonus_Value": 15}],
    "Guild_Token_Donation_Define": [
        {"Tier_ID_CRC": 2, "Locked_Request_Value": 3, "R1_Request_Value": 8, "R10_Donation_Max": 4}],
    "Guild_Portrait_Unlock_Config": [{"Portrait_Set_ID_CRC": 30, "Icon": "wolf"}, {"Portrait_Set_ID_CRC": 31}],
    "Guild_Advanced_Search": [{"Incremented_ID": 9}, {"Incremented_ID": 7, "Country_Code": "FR"}]})";

class GuildParserTest : public EngineTest
{
protected:
    void Parse(const std::string& text)
    {
        // Without the reset, rows from an earlier call would remain, and the test of damaged rows
        // could not tell which call had read them.
        model->Reset();
        // Each ARENA becomes the name of the last ArenaType, so the sample names an existing arena
        // without depending on a particular one.
        GuildParser::Parse(Strings::Replace(text, "ARENA", EnumName(EnumValues<ArenaType>().back())), *model);
    }

    Ref<GuildsConfigModel> model = New<GuildsConfigModel>();
};

TEST_F(GuildParserTest, ReadsEveryTable)
{
    Parse(GUILD_FILE);
    // Unlock_1 lands at index 0 and Unlock_10 at index 9, and columns that the row leaves out
    // become 0.
    EXPECT_EQ(model->unlockCostsById.At(4), (std::vector{50, 80, 0, 0, 0, 0, 0, 0, 0, 900}));
    EXPECT_EQ(model->guildPvpRankByPoint.At(300).locKey, "PVP_RANK_GOLD_2");
    // Two rows share the id 6, and their tables are collected in one list.
    EXPECT_EQ(model->tableIdsByEnlistmentTemplateId.At(6), (std::vector{10u, 11u}));
    EXPECT_EQ(model->assignmentTablesById.At(10).assignmentIds, std::vector{20u});
    // Index 0 is the locked value and index n belongs to column Rn, which makes eleven entries.
    // R10 is therefore at index 10.
    EXPECT_EQ(model->requestLimitsByTierId.At(2), (std::vector{3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(At(model->donateLimitsByTierId.At(2), 10), 4);
    EXPECT_EQ(model->portraitUnlocksById.At(30).icon, "wolf");
    // The key is the position of the row counted from 0, not its Incremented_ID of 7.
    EXPECT_EQ(model->guildAdvancedSearchCountryById.At(1).countryCode, "FR");
}

TEST_F(GuildParserTest, MissionsFollowTheirSlotsAndCarryOneGating)
{
    Parse(GUILD_FILE);
    const auto& missions = model->assignmentMissionsByAssignmentId.At(20);
    const auto gating = [&](int index) {
        const GatingConfig& rule = At(At(missions, index)->gatings, 0);
        return std::tuple(rule.type, rule.paramType, rule.paramValue, rule.bonusStatPercent);
    };

    // Slot 1 names no category and ends with no gating at all; even its bonus of 5 is not taken
    // over.
    EXPECT_EQ(gating(0), std::tuple(GatingType::NONE, GatingParamType::NONE, 0u, UNSET_FLOAT));
    EXPECT_EQ(gating(1), std::tuple(GatingType::SOFT, GatingParamType::FACTION, 888u, 15.0f));
    // A level is read from the text of Gating_ID, giving 25 and not 777. For a faction, the value
    // is Gating_ID_CRC, 888. A missing bonus becomes 0.
    EXPECT_EQ(gating(2), std::tuple(GatingType::HARD, GatingParamType::LEVEL, 25u, 0.0f));
    // The number in front of the underscore is the battle id.
    EXPECT_EQ(missions[2]->battleId, 33);
    EXPECT_EQ(missions[2]->timeOut, 90);
}

TEST_F(GuildParserTest, AWrongRowIsNamedAndThoseBeforeItStay)
{
    // Each place is a table and a row counted from 0. In turn: an undefined table id, a level that
    // is not a number, a battle id without its number, an unknown arena, a repeated portrait id,
    // and a table that is missing, which has no row to name.
    const struct
    {
        const char* from;
        const char* to;
        const char* place;
    } DAMAGES[] = {
        {R"(20, "Asmt_Table_ID_CRC": 10)", R"(20, "Asmt_Table_ID_CRC": 12)", "GPVP_Assignment_Table_Calc/0"},
        {R"("25")", R"("high")", "GPVP_Assignment_Define/0"},
        {"33_depot", "depot", "GPVP_Assignment_Define/0"},
        {R"(1, "Environment": "ARENA")", R"(1, "Environment": "Moon")", "GPVP_Assignment_Define/1"},
        {": 31", ": 30", "Guild_Portrait_Unlock_Config/1"},
        {"Guild_Advanced_Search", "Countries", "Guild_Advanced_Search"},
    };
    for (const auto& [from, to, place] : DAMAGES) {
        const std::string message = Testing::ThrownMessage([&] { Parse(Strings::Replace(GUILD_FILE, from, to)); });
        EXPECT_TRUE(Strings::Contains(message, place)) << message;
        // As Parse began with a reset, this entry was read by the failed call itself.
        EXPECT_TRUE(model->assignmentTablesById.Contains(10));
    }
}

} // namespace
} // namespace Halberd
