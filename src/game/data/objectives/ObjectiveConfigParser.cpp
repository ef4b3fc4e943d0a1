/*
 * Reads the objectives file into flat rows and converts them to configs keyed by id. `Parse` reads
 * all three tables at once, then stores groups, objectives and actions through `ToGroup` and
 * `ToObjective`. Nothing is linked here: an objective carries only the ids of its group, master
 * and prerequisite, and the lists of masters and sub-objectives stay empty.
 * `ObjectivesConfigModel::BuildHierarchy` has to run afterwards, once all rows are in the maps.
 */
#include "game/data/objectives/ObjectiveConfigParser.h"

#include "base/containers/Lists.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/DesignText.h"

namespace Halberd::ObjectiveConfigParser {
namespace {

// Availability and the refresh unit are read as text and become enums in `ToGroup`. The strings in
// `Describe` are the column names of the data, so they must match it letter for letter.
struct GroupRow
{
    static void Describe(TypeBuilder<GroupRow>& type)
    {
        type.Field("Obj_Goup_ID", &GroupRow::reference);
        type.Field("Obj_Group_ID_CRC", &GroupRow::id);
        type.Field("Obj_Group_Name", &GroupRow::name);
        type.Field("loc_obj_group_name", &GroupRow::nameKey);
        type.Field("Obj_Group_Icon", &GroupRow::icon);
        type.Field("Refresh", &GroupRow::isRefreshable);
        type.Field("Refresh_Time", &GroupRow::refreshTime);
        type.Field("Refresh_Time_Unit", &GroupRow::refreshTimeUnit);
        type.Field("Priority", &GroupRow::priority);
        type.Field("Availability", &GroupRow::availability);
    }

    std::string reference;
    uint32_t id = 0;
    std::string name;
    std::string nameKey;
    std::string icon;
    bool isRefreshable = false;
    int refreshTime = 0;
    std::string refreshTimeUnit;
    int priority = 0;
    std::string availability;
};

// The columns ending in `_CRC` are read as numbers, and the links between rows use these. The
// action is the exception: it is taken from `Action_ID`, as text, and ends up in `actionIdRef`.
struct ObjectiveRow
{
    static void Describe(TypeBuilder<ObjectiveRow>& type)
    {
        type.Field("Obj_ID", &ObjectiveRow::reference);
        type.Field("Obj_ID_CRC", &ObjectiveRow::id);
        type.Field("Action_ID", &ObjectiveRow::action);
        type.Field("Quantity", &ObjectiveRow::quantity);
        type.Field("Link_ID_CRC", &ObjectiveRow::linkId);
        type.Field("Link_Parameter_CRC", &ObjectiveRow::linkParameter);
        type.Field("Loot_Table_ID_CRC", &ObjectiveRow::lootTableId);
        type.Field("Unlock_Level", &ObjectiveRow::unlockLevel);
        type.Field("Lock_Level", &ObjectiveRow::lockLevel);
        type.Field("Obj_Icon", &ObjectiveRow::icon);
        type.Field("Obj_Name", &ObjectiveRow::name);
        type.Field("loc_obj_name", &ObjectiveRow::nameKey);
        type.Field("Obj_Desc", &ObjectiveRow::description);
        type.Field("loc_obj_desc", &ObjectiveRow::descriptionKey);
        type.Field("GPGS_ID", &ObjectiveRow::gpgsId);
        type.Field("GC_ID", &ObjectiveRow::gcId);
        type.Field("Obj_Group_ID_CRC", &ObjectiveRow::groupId);
        type.Field("Obj_Master_ID_CRC", &ObjectiveRow::masterId);
        type.Field("Priority", &ObjectiveRow::priority);
        type.Field("Prereq_Obj_ID_CRC", &ObjectiveRow::prerequisiteId);
    }

    std::string reference;
    uint32_t id = 0;
    std::string action;
    int quantity = 0;
    uint32_t linkId = 0;
    uint32_t linkParameter = 0;
    uint32_t lootTableId = 0;
    int unlockLevel = 0;
    int lockLevel = 0;
    std::string icon;
    std::string name;
    std::string nameKey;
    std::string description;
    std::string descriptionKey;
    std::string gpgsId;
    std::string gcId;
    uint32_t groupId = 0;
    uint32_t masterId = 0;
    int priority = 0;
    uint32_t prerequisiteId = 0;
};

// Keyed by the number in `Action_ID_CRC`, whereas an objective names its action by the text of
// `Action_ID`. The two can't be compared directly.
struct ActionRow
{
    static void Describe(TypeBuilder<ActionRow>& type)
    {
        type.Field("Action_ID_CRC", &ActionRow::id);
        type.Field("loc_description", &ActionRow::descriptionKey);
    }

    uint32_t id = 0;
    std::string descriptionKey;
};

struct ObjectivesRoot
{
    static void Describe(TypeBuilder<ObjectivesRoot>& type)
    {
        type.Field("Objective_Group_Define", &ObjectivesRoot::groups);
        type.Field("Objective_Define", &ObjectivesRoot::objectives);
        type.Field("Action_Define", &ObjectivesRoot::actions);
    }

    std::vector<GroupRow> groups;
    std::vector<ObjectiveRow> objectives;
    std::vector<ActionRow> actions;
};

// Leaves `masterObjectives`, the dates, the time zone flag and the required level at their
// defaults, since the row has no columns for them.
Ref<ObjectiveGroupConfig> ToGroup(const GroupRow& row)
{
    const auto group = New<ObjectiveGroupConfig>();
    group->id = row.id;
    group->referenceId = row.reference;
    group->nameKey = KeyOrDesignText(row.nameKey, row.name);
    group->icon = row.icon;
    group->priority = row.priority;
    // Parsed without a check for empty text, unlike the refresh unit below, so each group row has
    // to name its availability.
    group->availability = ParseEnum<ObjectiveAvailability>(row.availability, LetterCase::IGNORE);
    group->isRefreshable = row.isRefreshable;
    group->refreshTime = row.refreshTime;
    // A group may leave its unit empty. It then keeps the default NONE, and the empty text never
    // reaches the enum parser.
    if (!row.refreshTimeUnit.empty()) {
        group->refreshTimeUnit = ParseEnum<ObjectiveTimeRefreshUnit>(row.refreshTimeUnit, LetterCase::IGNORE);
    }
    return group;
}

// Copies one row without checking its references, because the master or prerequisite may stand in
// a later row. A master id of 0 makes the objective a master itself.
Ref<ObjectiveConfig> ToObjective(const ObjectiveRow& row)
{
    const auto objective = New<ObjectiveConfig>();
    objective->id = row.id;
    objective->referenceId = row.reference;
    objective->nameKey = KeyOrDesignText(row.nameKey, row.name);
    objective->descriptionKey = KeyOrDesignText(row.descriptionKey, row.description);
    objective->icon = row.icon;
    objective->groupID = row.groupId;
    objective->masterID = row.masterId;
    objective->priority = row.priority;
    objective->actionIdRef = row.action;
    objective->quantity = row.quantity;
    objective->linkId = row.linkId;
    objective->linkParameter = row.linkParameter;
    objective->preReqObjId = row.prerequisiteId;
    objective->lootTableId = row.lootTableId;
    // The unlock and lock levels become the lower and upper player level: a row with 5 and 20
    // gives a `playerLevelMin` of 5 and a `playerLevelMax` of 20.
    objective->playerLevelMin = row.unlockLevel;
    objective->playerLevelMax = row.lockLevel;
    objective->gpgsId = row.gpgsId;
    objective->gcId = row.gcId;
    return objective;
}

} // namespace

void Parse(std::string_view json, OrderedMap<uint32_t, Ref<ObjectiveConfig>>& objectiveConfigs,
           OrderedMap<uint32_t, Ref<ObjectiveGroupConfig>>& objectiveGroups, std::vector<uint32_t>& objectiveGroupIds,
           OrderedMap<uint32_t, ObjectiveActionConfig>& actionConfigs)
{
    const auto root = ConvertingReader().Read<ObjectivesRoot>(Json::Parse(json));
    for (const GroupRow& row : root.groups) {
        // The conversion runs inside the scope of the group's reference because `ToGroup` parses
        // enum names and can meet an unknown word. `ToObjective` parses none and is called without
        // such a scope.
        JsonPathError::Within(row.reference, [&] { objectiveGroups.Set(row.id, ToGroup(row)); });
    }
    // Taken from the map and not from the rows, so an id that occurs in two rows is listed once.
    // The ids are appended, so the map and the list should both be empty before the call.
    // `BuildHierarchy` later sorts the list by priority.
    AddRange(objectiveGroupIds, objectiveGroups.Keys());

    for (const ObjectiveRow& row : root.objectives) {
        objectiveConfigs.Set(row.id, ToObjective(row));
    }
    for (const ActionRow& row : root.actions) {
        // The id is both the key and a member of the value, so the two agree.
        actionConfigs.Set(row.id, {row.id, row.descriptionKey});
    }
}

} // namespace Halberd::ObjectiveConfigParser
