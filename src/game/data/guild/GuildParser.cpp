/*
 * Turns the guild file's tables into the lookups of GuildsConfigModel. Each table has a row struct
 * whose Describe binds column names to fields, and a Parse function that reads row by row and
 * stores the result under an id, a point count or a position. Columns that differ only by a number
 * are read apart from the structs, by WithNumberedColumns. ParseDocument runs the functions in an
 * order that matters for the assignment tables, whose entries are added to tables read before.
 */
#include "game/data/guild/GuildParser.h"

#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/SheetRows.h"
#include "game/helpers/battle/ArenaConfigHelper.h"
#include "game/helpers/battle/BattleConfigHelper.h"
#include "game/helpers/pvp/PvpHelper.h"

#include <fmt/format.h>

namespace Halberd::GuildParser {
namespace {

// The highest numbers in the names of the numbered columns. A count above what the file has adds
// zeros at the end, and one below it leaves columns unread.
constexpr int UNLOCK_COST_COUNT = 10;
constexpr int SOLDIER_RANK_COUNT = 10;

// Holds only the key. The costs are in numbered columns, which ParsePvpConfig reads from the same
// row.
struct UnlockCostRow
{
    static void Describe(TypeBuilder<UnlockCostRow>& type) { type.Field("Config_ID_CRC", &UnlockCostRow::id); }

    uint32_t id = 0;
};

// One rank of the guild war, which is stored under its minimum points and not under its name.
struct RankRow
{
    static void Describe(TypeBuilder<RankRow>& type)
    {
        type.Field("Name", &RankRow::name);
        type.Field("Min", &RankRow::minPoints);
        type.Field("Icon", &RankRow::icon);
    }

    std::string name;
    int minPoints = 0;
    std::string icon;
};

// Links one enlistment template to one assignment table. A template with several tables has
// several rows with the same id.
struct EnlistmentTemplateRow
{
    static void Describe(TypeBuilder<EnlistmentTemplateRow>& type)
    {
        type.Field("EP_ID", &EnlistmentTemplateRow::reference);
        type.Field("EP_ID_CRC", &EnlistmentTemplateRow::id);
        type.Field("Asmt_Table_ID_CRC", &EnlistmentTemplateRow::tableId);
    }

    std::string reference;
    uint32_t id = 0;
    uint32_t tableId = 0;
};

// The texts and icons of an assignment table. Its assignments come from TableEntryRow.
struct TableRow
{
    static void Describe(TypeBuilder<TableRow>& type)
    {
        type.Field("Asmt_Table_ID_CRC", &TableRow::id);
        type.Field("Asmt_Title", &TableRow::title);
        type.Field("Asmt_Desc", &TableRow::description);
        type.Field("Asmt_Icon", &TableRow::icon);
        type.Field("Asmt_Loot_Icon", &TableRow::lootIcon);
        type.Field("Asmt_Featured_Icon", &TableRow::iconFeatured);
    }

    uint32_t id = 0;
    std::string title;
    std::string description;
    std::string icon;
    std::string lootIcon;
    bool iconFeatured = false;
};

// Puts one assignment into one table. The order of the rows becomes the order of the table's
// assignments.
struct TableEntryRow
{
    static void Describe(TypeBuilder<TableEntryRow>& type)
    {
        type.Field("Asmt_Table_ID_CRC", &TableEntryRow::tableId);
        type.Field("Asmt_ID_CRC", &TableEntryRow::assignmentId);
    }

    uint32_t tableId = 0;
    uint32_t assignmentId = 0;
};

// One mission of an assignment, so an assignment takes as many rows as it has missions. The gating
// value is read both as text and as CRC, because BuildGating picks one of them by the category.
struct MissionRow
{
    static void Describe(TypeBuilder<MissionRow>& type)
    {
        type.Field("Node_ID", &MissionRow::assignmentReference);
        type.Field("Node_ID_CRC", &MissionRow::assignmentId);
        type.Field("Mission_Slot", &MissionRow::slot);
        type.Field("Battle_ID", &MissionRow::battle);
        type.Field("Environment", &MissionRow::environment);
        type.Field("Mission_Timer", &MissionRow::seconds);
        type.Field("Gating_Type", &MissionRow::gatingType);
        type.Field("Gating_Category", &MissionRow::gatingCategory);
        type.Field("Gating_ID", &MissionRow::gatingValue);
        type.Field("Gating_ID_CRC", &MissionRow::gatingValueId);
        type.Field("Gating_Bonus_Stat_CRC", &MissionRow::bonusStatId);
        type.Field("Gating_Bonus_Value", &MissionRow::bonusValue);
        type.Field("Loot_Table_CRC", &MissionRow::lootTableId);
        type.Field("Name", &MissionRow::name);
        type.Field("Desc", &MissionRow::description);
        type.Field("loc_difficulty_tag", &MissionRow::difficultyKey);
    }

    std::string assignmentReference;
    uint32_t assignmentId = 0;
    int slot = 0;
    std::string battle;
    std::string environment;
    int seconds = 0;
    std::string gatingType;
    std::string gatingCategory;
    std::string gatingValue;
    uint32_t gatingValueId = 0;
    uint32_t bonusStatId = 0;
    float bonusValue = 0;
    uint32_t lootTableId = 0;
    std::string name;
    std::string description;
    std::string difficultyKey;
};

// The limits for a soldier that is still locked. Those for each rank are in numbered columns,
// which ParseRequestAndDonationLimits adds.
struct TokenLimitRow
{
    static void Describe(TypeBuilder<TokenLimitRow>& type)
    {
        type.Field("Tier_ID_CRC", &TokenLimitRow::tierId);
        type.Field("Locked_Request_Value", &TokenLimitRow::lockedRequestLimit);
        type.Field("Locked_Donation_Max", &TokenLimitRow::lockedDonationLimit);
    }

    uint32_t tierId = 0;
    int lockedRequestLimit = 0;
    int lockedDonationLimit = 0;
};

// A portrait set and what unlocks it. The action and its value are both read as CRC.
struct PortraitRow
{
    static void Describe(TypeBuilder<PortraitRow>& type)
    {
        type.Field("Portrait_Set_ID", &PortraitRow::reference);
        type.Field("Portrait_Set_ID_CRC", &PortraitRow::id);
        type.Field("Name", &PortraitRow::name);
        type.Field("Season", &PortraitRow::season);
        type.Field("Unlock_Action_CRC", &PortraitRow::unlockId);
        type.Field("Unlock_Value_CRC", &PortraitRow::unlockValue);
        type.Field("Icon", &PortraitRow::icon);
    }

    std::string reference;
    uint32_t id = 0;
    std::string name;
    int season = 0;
    uint32_t unlockId = 0;
    uint32_t unlockValue = 0;
    std::string icon;
};

// One country of the advanced search. None of its columns serves as the key; the row's position
// does.
struct CountryRow
{
    static void Describe(TypeBuilder<CountryRow>& type)
    {
        type.Field("Description_ID_CRC", &CountryRow::descriptionIdCrc);
        type.Field("Description_ID", &CountryRow::descriptionId);
        type.Field("Description", &CountryRow::description);
        type.Field("Country_Code", &CountryRow::code);
        type.Field("Country_Icon", &CountryRow::icon);
    }

    uint32_t descriptionIdCrc = 0;
    std::string descriptionId;
    std::string description;
    std::string code;
    std::string icon;
};

/// Appends the columns that `pattern` names with the numbers from 1 to `count`.
std::vector<int> WithNumberedColumns(std::vector<int> values, const Json& row, std::string_view pattern, int count)
{
    // The numbers start at 1, as in the column names. The pattern is only known at run time, so
    // fmt needs fmt::runtime to accept it.
    for (int number = 1; number <= count; ++number) {
        const Json* cell = row.AsObject().Find(fmt::format(fmt::runtime(pattern), number));
        // A missing column counts as 0 instead of being skipped, so that every later value keeps
        // its index.
        values.push_back(cell ? ConvertingReader().Read<int>(*cell) : 0);
    }
    return values;
}

void ParsePvpConfig(const Json& file, GuildsConfigModel& model)
{
    ForEachRow(file, "GPVP_Unlock_Cost_Config", [&](const Json& json) {
        const auto row = ConvertingReader().Read<UnlockCostRow>(json);
        // Starts from an empty list, so the cost in Unlock_1 is at index 0 and that in Unlock_10
        // at index 9.
        model.unlockCostsById.Set(row.id, WithNumberedColumns({}, json, "Unlock_{}", UNLOCK_COST_COUNT));
    });
    ForEachRow(file, "GPVP_Rank_Define", [&](const Json& json) {
        const auto row = ConvertingReader().Read<RankRow>(json);
        model.guildPvpRankByPoint.Set(row.minPoints,
                                      {PvpHelper::ConvertToLocalizationFriendlyName(row.name), row.icon});
    });
}

void ParseEnlistmentTemplates(const Json& file, GuildsConfigModel& model)
{
    ForEachRow(file, "GPVP_Enlistment_Prefab_Calc", [&](const Json& json) {
        const auto row = ConvertingReader().Read<EnlistmentTemplateRow>(json);
        // GetOrAdd starts the list at the template's first row, and later rows append to it.
        model.tableIdsByEnlistmentTemplateId.GetOrAdd(row.id).push_back(row.tableId);
        model.enslimentTemplateById.Set(row.id, row.reference);
    });
}

void ParseAssignmentTables(const Json& file, GuildsConfigModel& model)
{
    ForEachRow(file, "GPVP_Assignment_Table_Define", [&](const Json& json) {
        const auto row = ConvertingReader().Read<TableRow>(json);
        // The last value is the empty list of assignment ids, which ParseAssignmentTableCalcs
        // fills.
        model.assignmentTablesById.Set(row.id,
                                       {row.title, row.description, row.icon, row.lootIcon, row.iconFeatured, {}});
    });
}

void ParseAssignmentTableCalcs(const Json& file, GuildsConfigModel& model)
{
    ForEachRow(file, "GPVP_Assignment_Table_Calc", [&](const Json& json) {
        const auto row = ConvertingReader().Read<TableEntryRow>(json);
        // Looks the table up without creating it, so ParseAssignmentTables must have run before.
        model.assignmentTablesById.At(row.tableId).assignmentIds.push_back(row.assignmentId);
    });
}

GatingConfig BuildGating(const MissionRow& row)
{
    GatingConfig gating;
    // An unknown or empty type name becomes NONE, and the bonus then keeps its defaults.
    gating.type = TryParseEnum<GatingType>(row.gatingType).value_or(GatingType::NONE);
    gating.paramType = ToGatingParamType(row.gatingCategory);
    if (gating.type != GatingType::NONE) {
        gating.bonusStatIndex = row.bonusStatId;
        gating.bonusStatPercent = row.bonusValue;
    }

    using enum GatingParamType;
    // These categories compare with a number, so the text itself is parsed: "5" gives 5. The other
    // categories name something, and take the CRC of that name.
    const bool isNumber = gating.paramType == RANK || gating.paramType == LEVEL || gating.paramType == GEAR_MOD_LEVEL;
    gating.paramValue = isNumber ? Numbers::Parse<uint32_t>(row.gatingValue) : row.gatingValueId;
    return gating;
}

Ref<GuildPvpAssignmentMissionConfig> BuildMission(const MissionRow& row)
{
    const auto mission = New<GuildPvpAssignmentMissionConfig>();
    mission->index = row.slot;
    mission->assignmentId = row.assignmentId;
    // Battle and environment are names in the file, and the helpers turn them into the ids that
    // the mission stores.
    mission->battleId = BattleConfigHelper::ConvertNameReferenceToId(row.battle);
    mission->arenaId = ArenaConfigHelper::ConvertNameReferenceToId(row.environment);
    mission->timeOut = static_cast<float>(row.seconds);
    // The mission has a list of gatings, but a row describes just one, so the list gets one entry,
    // even if its type is NONE.
    mission->gatings = {BuildGating(row)};
    mission->rewardId = row.lootTableId;
    mission->name = row.name;
    mission->description = row.description;
    mission->difficultyKey = row.difficultyKey;
    return mission;
}

void ParseAssignmentMissions(const Json& file, GuildsConfigModel& model)
{
    ForEachRow(file, "GPVP_Assignment_Define", [&](const Json& json) {
        const auto row = ConvertingReader().Read<MissionRow>(json);
        const Ref<GuildPvpAssignmentMissionConfig> mission = BuildMission(row);
        auto& missions = model.assignmentMissionsByAssignmentId.GetOrAdd(row.assignmentId);
        missions.push_back(mission);
        // Sorted after each row, so the missions are in slot order whatever the order of the rows.
        // Slots 3, 1, 2 end as 1, 2, 3, and equal slots keep the order of the file.
        StableSortBy(missions, &GuildPvpAssignmentMissionConfig::index);
        // Each mission row of an assignment writes the same key, so the map ends with one
        // reference per assignment.
        model.assignmentsById.Set(row.assignmentId, row.assignmentReference);
    });
}

void ParseRequestAndDonationLimits(const Json& file, GuildsConfigModel& model)
{
    ForEachRow(file, "Guild_Token_Donation_Define", [&](const Json& json) {
        const auto row = ConvertingReader().Read<TokenLimitRow>(json);
        const auto readLimits = [&](int lockedLimit, std::string_view pattern) {
            // The locked limit goes first, so the index is the soldier's rank and 0 means locked.
            // A locked limit of 5 with 10 for R1 and 20 for R2 gives 5, 10, 20 and so on, 11
            // values in all.
            return WithNumberedColumns({lockedLimit}, json, pattern, SOLDIER_RANK_COUNT);
        };
        model.requestLimitsByTierId.Set(row.tierId, readLimits(row.lockedRequestLimit, "R{}_Request_Value"));
        model.donateLimitsByTierId.Set(row.tierId, readLimits(row.lockedDonationLimit, "R{}_Donation_Max"));
    });
}

void ParsePortraitUnlockConfigs(const Json& file, GuildsConfigModel& model)
{
    ForEachRow(file, "Guild_Portrait_Unlock_Config", [&](const Json& json) {
        const auto row = ConvertingReader().Read<PortraitRow>(json);
        // The braces fill the config by position and in another order than the row's fields, so a
        // change to either struct has to be checked here.
        model.portraitUnlocksById.Add(
            row.id, {row.id, row.reference, row.name, row.icon, row.season, row.unlockId, row.unlockValue});
    });
}

void ParseGuildAdvancedSearch(const Json& file, GuildsConfigModel& model)
{
    // Counts the rows from 0 and serves both as the key and as the first value of the entry, so
    // the countries keep the file's order. The lambda captures it by reference, which carries the
    // count from row to row.
    uint32_t position = 0;
    ForEachRow(file, "Guild_Advanced_Search", [&](const Json& json) {
        const auto row = ConvertingReader().Read<CountryRow>(json);
        model.guildAdvancedSearchCountryById.Set(
            position, {position, row.descriptionIdCrc, row.descriptionId, row.description, row.code, row.icon});
        ++position;
    });
}

} // namespace

void Parse(std::string_view jsonText, GuildsConfigModel& model)
{
    // Only parses the text. A caller that already has the document can go straight to
    // ParseDocument.
    ParseDocument(Json::Parse(jsonText), model);
}

void ParseDocument(const Json& file, GuildsConfigModel& model)
{
    ParsePvpConfig(file, model);
    ParseEnlistmentTemplates(file, model);
    // Must come before ParseAssignmentTableCalcs, which adds to the tables stored here. In the
    // other order the entries would find no table.
    ParseAssignmentTables(file, model);
    ParseAssignmentTableCalcs(file, model);
    ParseAssignmentMissions(file, model);
    ParseRequestAndDonationLimits(file, model);
    ParsePortraitUnlockConfigs(file, model);
    ParseGuildAdvancedSearch(file, model);
}

} // namespace Halberd::GuildParser
