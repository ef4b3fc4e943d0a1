/*
 * Checks how the objectives table becomes groups, masters and sub-objectives, and how server
 * responses then decide whether a group shows or a reward can be claimed. Load parses the rows
 * first and builds the hierarchy afterwards, since that step links rows that must already be
 * there. Answer writes responses into a separate model, and the helper functions behind
 * IsAvailable and CanClaim bring configuration, player, date and responses together.
 */
#include "base/text/Strings.h"
#include "game/data/objectives/ObjectiveConfigParser.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/helpers/objectives/PlayerProgressionModelExtension.h"
#include "game/net/ObjectSynchronizer.h"
#include "support/Throws.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Ids = std::vector<uint32_t>;

constexpr char OBJECTIVES[] = R"({
    "Objective_Group_Define": [
        {"Obj_Goup_ID": "Career", "Obj_Group_ID_CRC": 1, "Availability": "Permanent", "Priority": 1},
        {"Obj_Group_ID_CRC": 2, "Availability": "event", "Refresh_Time_Unit": "", "Priority": 9},
        {"Obj_Group_ID_CRC": 3, "Availability": "spvp", "Refresh_Time_Unit": "days", "Priority": 5}],
    "Objective_Define": [
        {"Obj_ID": "Step", "Obj_ID_CRC": 111, "Obj_Group_ID_CRC": 1, "Obj_Master_ID_CRC": 11, "Priority": 1},
        {"Obj_ID_CRC": 112, "Obj_Group_ID_CRC": 1, "Obj_Master_ID_CRC": 11, "Priority": 2},
        {"Obj_ID_CRC": 11, "Obj_Group_ID_CRC": 1, "Priority": 3, "Quantity": 5},
        {"Obj_ID_CRC": 12, "Obj_Group_ID_CRC": 1, "Priority": 5},
        {"Obj_ID_CRC": 21, "Obj_Group_ID_CRC": 2},
        {"Obj_ID_CRC": 31, "Obj_Group_ID_CRC": 3, "Obj_Desc": "Win", "loc_obj_desc": "WIN_THREE"}],
    "Action_Define": [{"Action_ID_CRC": 7, "loc_description": "WIN"}]})";

Ids IdsOf(const std::vector<Ref<ObjectiveConfig>>& objectives)
{
    Ids ids;
    for (const Ref<ObjectiveConfig>& objective : objectives) {
        ids.push_back(objective->id);
    }
    return ids;
}

class ObjectivesTest : public Testing::EngineTest
{
protected:
    ObjectivesTest() { Load(OBJECTIVES); }

    void Load(std::string_view text)
    {
        config.Reset();
        ObjectiveConfigParser::Parse(text, config.objectivesById, config.objectivesGroupById,
                                     config.sortedObjectiveGroupIds, config.objectiveActionsById);
        config.BuildHierarchy();
    }

    void Answer(const std::string& responses)
    {
        ObjectSynchronizer().SyncObject(objectives, R"({"idToObjectiveResponse": {)" + responses + "}}");
    }

    ObjectiveGroupConfig& Group(uint32_t id) { return *config.objectivesGroupById.At(id); }
    bool IsAvailable(uint32_t groupId) { return IsObjectiveGroupAvailable(player, Group(groupId), date, objectives); }
    bool CanClaim() { return IsThereObjectiveToClaim(player, config, date, objectives); }

    ObjectivesConfigModel config;
    ObjectiveModel objectives;
    PlayerProgressionModel player;
    DateModel date;
};

TEST_F(ObjectivesTest, BuildsTheHierarchyHighestPriorityFirst)
{
    // Group priorities 9, 5 and 1 give 2, 3, 1, and masters and sub-objectives sort the same way,
    // while objectiveListByGroupId keeps the file's order with both kinds mixed.
    EXPECT_EQ(config.sortedObjectiveGroupIds, (Ids{2, 3, 1}));
    EXPECT_EQ(IdsOf(Group(1).masterObjectives), (Ids{12, 11}));
    EXPECT_EQ(IdsOf(config.objectivesById.At(11)->subObjectives), (Ids{112, 111}));
    EXPECT_EQ(IdsOf(config.objectiveListByGroupId.At(1)), (Ids{111, 112, 11, 12}));
    EXPECT_EQ(Group(2).refreshTimeUnit, ObjectiveTimeRefreshUnit::NONE);
    EXPECT_EQ(Group(3).refreshTimeUnit, ObjectiveTimeRefreshUnit::DAYS);
    EXPECT_EQ(config.FindPvpDailyChallenge()->descriptionKey, "WIN_THREE");
    EXPECT_EQ(config.objectiveActionsById.At(7).descriptionKey, "WIN");
}

TEST_F(ObjectivesTest, NamesADamagedRow)
{
    const auto failure = [&](std::string_view sound, std::string_view damaged) {
        return Testing::ThrownMessage([&] { Load(Strings::Replace(OBJECTIVES, sound, damaged)); });
    };
    // Career stands under the key Obj_Goup_ID, so that spelling has to stay for the message to
    // name the row.
    EXPECT_TRUE(Strings::Contains(failure("Permanent", "Always"), "Career"));
    // Objective 21 exists, but in group 2, and a master has to share the group of its
    // sub-objective.
    EXPECT_EQ(failure(R"(Master_ID_CRC": 11)", R"(Master_ID_CRC": 21)"),
              "The objective Step names no master of its group");
}

TEST_F(ObjectivesTest, AGroupShowsWhileItHasSomethingToGive)
{
    // With no responses at all there is nothing to show. Objective 12 gets none in this whole test
    // and does not hold the group open, whereas sub-objective 112, whose master has one, does.
    EXPECT_FALSE(IsAvailable(1));
    Answer(R"("11": {"isCollected": true}, "111": {"isCollected": true})");
    EXPECT_TRUE(IsAvailable(1)) << "a sub-objective without a response is unclaimed";

    Answer(R"("11": {"isCollected": true}, "111": {"isCollected": true}, "112": {"isCollected": true})");
    EXPECT_FALSE(IsAvailable(1));
    Group(1).isRefreshable = true;
    EXPECT_TRUE(IsAvailable(1));
    // A refreshable group stays visible with its rewards collected, but the level requirement
    // outranks that: the player here has no level set.
    Group(1).levelRequired = 1;
    EXPECT_FALSE(IsAvailable(1));
}

TEST_F(ObjectivesTest, AnEventsGroupWaitsForItsStart)
{
    Answer(R"("21": {})");
    date.SetServerUTC("2026-05-01T10:00:00");
    Group(2).isTimeZoneGlobal = true;
    EXPECT_FALSE(IsAvailable(2));

    Group(2).startTime = "2026-05-01T10:00:10";
    EXPECT_FALSE(IsAvailable(2));
    // The model adds elapsed clock time to the server time it was given, so ten seconds bring it
    // to 10:00:10 exactly, and the start itself already counts.
    TestClock().Advance(10);
    EXPECT_TRUE(IsAvailable(2));
}

TEST_F(ObjectivesTest, ARewardWaitsOnlyOnceTheServerHasReportedOne)
{
    Answer(R"("11": {"currentQuantity": 5})");
    EXPECT_FALSE(CanClaim());
    // 99 is not in the table. Its arrival merely makes the list non-empty, after which objective
    // 11 counts by its own quantity, 5 of 5.
    player.SetCompletedObjectiveIds({99});
    EXPECT_TRUE(CanClaim());

    Answer(R"("11": {"currentQuantity": 4})");
    EXPECT_FALSE(CanClaim());
    Answer(R"("11": {"currentQuantity": 5, "isCollected": true})");
    EXPECT_FALSE(CanClaim());
    // 112 has no response, but it is a known objective reported as completed and not marked as
    // collected, which is enough.
    player.SetCompletedObjectiveIds({112});
    EXPECT_TRUE(CanClaim());
}

} // namespace
} // namespace Halberd
