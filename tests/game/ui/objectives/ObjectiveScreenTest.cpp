/*
 * Runs the objective screen for a player connected to a local server, checking the order of its
 * list, the effect of a claim, where its button leads and how its names fit in every language. The
 * fixture loads the configuration and texts and connects. A test may then set progress on the
 * server, and Enter() opens the screen with that progress in place. Rows are found by an
 * objective's reference name, which is turned into the numeric id that the widgets carry. The
 * sorting and refresh tests call static functions of ObjectiveView directly and never open the
 * screen.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/TextLayout.h"
#include "framework/states/StateMachine.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/objectives/ObjectiveConfig.h"
#include "game/data/objectives/ObjectiveGroupConfig.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/ui/objectives/ObjectiveView.h"
#include "game/ui/results/objectives/ObjectiveWidgets.h"
#include "server/players/Objectives.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

#include <fmt/format.h>

#include <functional>
#include <initializer_list>

namespace Testing {
namespace {

constexpr const char* SCREEN = "ObjectiveScreen";

// The scene and the object inside it share one name, hence the two lookups. Call this only after
// Enter() has seen the scene appear, since neither result is checked.
SceneObject& Screen()
{
    return *Global<Scenes>().Find(SCREEN)->Find(SCREEN);
}

// The model is keyed by numeric id, so a name needs a scan. An unknown name throws, which keeps a
// misspelt name from passing for a row that is merely not shown.
ObjectiveConfig& Objective(std::string_view name)
{
    for (const auto& [id, objective] : GameAccessor::GetModel<ObjectivesConfigModel>()->objectivesById) {
        if (objective->referenceId == name) {
            return *objective;
        }
    }
    throw std::out_of_range(std::string(name));
}

/// The badge is made on the tile when it is first shown.
bool HasBadge(const SceneObject& tile)
{
    // The child must be active itself, so a badge that was made earlier and then hidden does not
    // count. The name is matched in part, which allows for a prefix or suffix around it.
    return std::ranges::any_of(tile.Children(), [](const Ref<SceneObject>& child) {
        return child->IsActiveSelf() && child->Name().find("NotifTemplate") != std::string::npos;
    });
}

/// The objectives of the sample game, against its own server, on a new player's first day.
class ObjectiveScreen : public ServedGameTest
{
protected:
    ObjectiveScreen()
    {
        // EXPECT is used because ASSERT returns from the function it stands in, which a
        // constructor does not allow.
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
    }

    void Enter()
    {
        Get<ApplicationStateProxyService>().ChangeState<ObjectiveState>();
        // Both conditions are needed: the scene must exist for Screen() to work, and the state
        // machine must have arrived in the objective state. A timeout ends Enter() alone, and the
        // calling test carries on.
        ASSERT_TRUE(
            RunUntil([] { return Global<Scenes>().Find(SCREEN) && States().CurrentState()->Is<ObjectiveState>(); }));
        RunSeconds(0.5);
    }

    ObjectiveView& View() const { return Screen().RequireComponent<ObjectiveView>(); }

    // Reads the view's own list, so it proves the order and the membership. Whether a row is
    // really drawn is for Row() to tell.
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        for (const Ref<ObjectiveConfig>& objective : View().ObjectiveListToDisplay()) {
            names.push_back(objective->referenceId);
        }
        return names;
    }

    /// The shown row of an objective, master or sub.
    ObjectiveWidget* Row(std::string_view name) const
    {
        // Objective() throws for an unknown name, so a null result means that the objective exists
        // but has no active row.
        const uint32_t id = Objective(name).id;
        for (ObjectiveWidget* row : Screen().GetComponentsInChildren<ObjectiveWidget>()) {
            if (row->Owner().IsActiveInHierarchy() && row->objectiveId() == id) {
                return row;
            }
        }
        return nullptr;
    }

    std::string Text(const ObjectiveWidget& row, std::string_view path) const
    {
        return row.Owner().Find(path)->RequireComponent<CustomText>().GetText();
    }

    enum class Group
    {
        DAILY,
        ACHIEVEMENTS,
    };

    /// In each language, opens the group after the other one, so that its rows are made anew in that language, and
    /// hands `judge` each named row with its name, which stands whole at `leastSize` or more.
    void JudgeNamesInEveryLanguage(Group group, std::initializer_list<const char*> objectives, int leastSize,
                                   const std::function<void(ObjectiveWidget&, CustomText&)>& judge)
    {
        Enter();
        // The tile numbers run on across the two parents: the daily tile is 0 under Temporal, and
        // the achievements tile is 1 under Permanent.
        SceneObject& daily = *Screen().Find("Root/Groups/Scroll/Viewport/Content/Temporal/GroupTile_0");
        SceneObject& achievements = *Screen().Find("Root/Groups/Scroll/Viewport/Content/Permanent/GroupTile_1");
        SceneObject& shown = group == Group::DAILY ? daily : achievements;
        SceneObject& other = group == Group::DAILY ? achievements : daily;
        for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
            UseSampleTexts(culture);
            Tap(other);
            Tap(shown);
            RunSeconds(0.5);
            for (const char* objective : objectives) {
                SCOPED_TRACE(fmt::format("{} {}", culture.name, objective));
                ObjectiveWidget* row = Row(objective);
                if (!row) {
                    // A missing row is recorded and passed over, so one gap does not hide the
                    // results of the remaining rows and languages.
                    ADD_FAILURE() << "no row is shown";
                    continue;
                }
                CustomText& name = row->Owner().Find("Info/Text/Name")->RequireComponent<CustomText>();
                const TextLayout& layout = name.GetLayout();
                // The size alone would not reveal a name that was cut to fit, so the layout's
                // fault is checked along with it.
                EXPECT_EQ(layout.GetFault(), TextLayout::Fault::NONE) << name.SeenText();
                EXPECT_GE(layout.FontSize(), leastSize) << name.SeenText();
                judge(*row, name);
            }
        }
    }
};

TEST_F(ObjectiveScreen, ListsTheDailyGroupWithItsClaimableDutyFirstAndItsMasterLocked)
{
    // The progress is made on the server before the screen opens, so the first list built already
    // holds a finished drill.
    Arrange([](GameServer::Player& player) {
        GameServer::Objectives(player).Advance(GameServer::Objectives::TRAIN_SOLDIER, 1);
    });
    Enter();

    // The daily group refreshes, so it stands among the timed ones; the achievements last.
    SceneObject& temporal = *Screen().Find("Root/Groups/Scroll/Viewport/Content/Temporal");
    SceneObject& permanent = *Screen().Find("Root/Groups/Scroll/Viewport/Content/Permanent");
    EXPECT_TRUE(temporal.Find("GroupTile_0")->IsActiveInHierarchy());
    EXPECT_TRUE(permanent.Find("GroupTile_1")->IsActiveInHierarchy());
    // No tile has been tapped yet: the screen opens on the daily group by itself.
    EXPECT_EQ(View().CurrentGroupIndex(), 0);

    // The drill is done and comes before the patrol; the master waits for its duties.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"FULL_DAY", "DRILL", "PATROL"}));
    ObjectiveWidget* drill = Row("DRILL");
    ASSERT_TRUE(drill);
    EXPECT_EQ(Text(*drill, "Info/Text/Name"), "MORNING DRILL");
    EXPECT_EQ(Text(*drill, "Info/Text/Progression/Current"), "1");
    ObjectiveWidget* master = Row("FULL_DAY");
    ASSERT_TRUE(master);
    EXPECT_EQ(Text(*master, "Info/Text/Description"), "Complete both daily duties.");
    // The finished drill puts a badge on the tile of its own group, and the achievements tile
    // stays without one.
    EXPECT_TRUE(HasBadge(*temporal.Find("GroupTile_0")));
    EXPECT_FALSE(HasBadge(*permanent.Find("GroupTile_1")));
}

TEST_F(ObjectiveScreen, AClaimPaysTheRewardAndRebuildsTheListWithTheDutyCollected)
{
    Arrange([](GameServer::Player& player) {
        GameServer::Objectives(player).Advance(GameServer::Objectives::TRAIN_SOLDIER, 1);
    });
    Enter();
    // Read just before the tap, so that the comparison below measures the claim. It asks for more
    // gold and not for an exact sum, which leaves the sample reward free to change.
    const int gold = Get<PlayerProgressionModel>().GetItemQuantity(ItemIdHelper::GOLD);

    ObjectiveWidget* drill = Row("DRILL");
    ASSERT_TRUE(drill);
    // The tap goes to the first child of "Button", not to the "Button" object itself.
    Tap(*drill->Owner().Find("Button")->Children().front());
    // The claim has to show in the model before the rebuild delay is waited out. Waiting for the
    // delay alone would make the test depend on how fast the server answers.
    ASSERT_TRUE(RunUntil([&] { return Get<ObjectiveModel>().IsCollected(Objective("DRILL")); }));
    RunSeconds(ObjectiveView::REBUILD_DELAY + 0.1f);

    EXPECT_GT(Get<PlayerProgressionModel>().GetItemQuantity(ItemIdHelper::GOLD), gold);
    // The drill stood before the patrol while it could be claimed and now goes behind it. The
    // master keeps the first place throughout.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"FULL_DAY", "PATROL", "DRILL"}));
    // The row is looked up again because `drill` was found before the list was rebuilt.
    EXPECT_TRUE(Row("DRILL")->Owner().Find("Collected")->IsActiveInHierarchy());
}

TEST_F(ObjectiveScreen, GoLeadsToTheCampaignOfTheObjective)
{
    Enter();
    // The patrol has made no progress here, so the same button that claims a finished duty leads
    // to its campaign instead.
    ObjectiveWidget* patrol = Row("PATROL");
    ASSERT_TRUE(patrol);
    Tap(*patrol->Owner().Find("Button")->Children().front());
    // If the state is never reached, the message gives the state that is current, the name of the
    // tapped child and the button's vertical position, which helps to tell a missed tap from a
    // refused change.
    ASSERT_TRUE(RunUntil([] { return States().CurrentState()->Is<PVEMissionChoiceState>(); }))
        << States().CurrentState()->TypeName() << " " << patrol->Owner().Find("Button")->Children().front()->Name()
        << " " << RectTransform::Of(*patrol->Owner().Find("Button")).WorldCorners()[0].y;
    // An objective points to its campaign through linkParameter, which holds the campaign's crcId.
    EXPECT_EQ(Get<PlayerSessionModel>().CurrentPveCampaignConfig()->crcId, Objective("PATROL").linkParameter);
}

// Each achievement gives one reward, which stands against the button: its name takes the tile's width that a row of two
// rewards would need, where "СЕРЖАНТ-ИНСТРУКТОР" and "SERGENTE ISTRUTTORE" once set every name at half the size.
TEST_F(ObjectiveScreen, InEveryLanguageAnAchievementsNameTakesTheRoomThatItsRewardLeaves)
{
    JudgeNamesInEveryLanguage(
        Group::ACHIEVEMENTS, {"FOOTHOLD", "DRILL_SERGEANT", "OLD_HAND"}, 18,
        [](ObjectiveWidget& row, CustomText& name) {
            SceneObject& content = *row.Owner().Find("RewardsArea/Rewards/Scroll/Content");
            // Inactive children are skipped, so the name is measured against the first reward tile
            // that shows.
            const auto tile = std::ranges::find_if(content.Children(),
                                                   [](const Ref<SceneObject>& child) { return child->IsActiveSelf(); });
            // A failure leaves this lambda before the tile is dereferenced, and the loop over rows
            // and languages goes on.
            ASSERT_NE(tile, content.Children().end());
            // Corner 2 gives the right edge of the name's box and corner 0 the left edge of the
            // reward. The comparison is strict, so boxes that touch fail too.
            const float nameRight = RectTransform::Of(name.Owner()).WorldCorners()[2].x;
            EXPECT_LT(nameRight, RectTransform::Of(**tile).WorldCorners()[0].x) << "the name runs under its reward";
        });
}

// A duty of two rewards leaves its name a box of 144 beside them, where "ADDESTRAMENTO MATTUTINO" and "В ПАТРУЛЕ" once
// set the whole list's names at the least size, 12, on one line each where German reads at 18.
TEST_F(ObjectiveScreen, InEveryLanguageTheDutiesNamesReadBesideTheirDescriptionsTakingASecondLineWhereTheyMust)
{
    JudgeNamesInEveryLanguage(Group::DAILY, {"FULL_DAY", "PATROL", "DRILL"}, 16, [](ObjectiveWidget& row, CustomText&) {
        const auto bounds = [&](std::string_view path) {
            return RectTransform::Of(*row.Owner().Find(path)).ScreenBounds(nullptr);
        };
        // The name, the description and the gauge stand one under the other, inside the row.
        const Rect description = bounds("Info/Text/Description");
        // The vertical axis points up, so the upper element's `y` is compared with the lower one's
        // YMax(). Half a unit is allowed for rounding: over a description whose top is at 300, the
        // name may begin at 299.5. The path "." stands for the row itself.
        EXPECT_GE(bounds("Info/Text/Name").y, description.YMax() - 0.5f);
        EXPECT_GE(description.y, bounds("Info/Text/Progression").YMax() - 0.5f);
        EXPECT_GE(bounds("Info/Text/Progression").y, bounds(".").y - 0.5f);
    });
}

// For a player of level 10, objective 4 (5 of 5) can be claimed and comes first, then 2 (2 of 5).
// Objective 1 is also at 5 of 5 but asks for level 20, so it counts as locked. Objective 3 is past
// its goal but collected, so it comes last.
TEST(ObjectiveSort, PutsClaimableThenInProgressThenLevelLockedThenCollected)
{
    ObjectiveModel progress;
    std::vector<Ref<ObjectiveConfig>> objectives;
    struct Case
    {
        int current;
        int levelMin;
        bool isCollected;
    };
    // Goal 5 and level 10 for each; the fifth has no answer from the server.
    const std::vector<Case> cases = {{5, 20, false}, {2, 1, false}, {9, 1, true}, {5, 1, false}, {0, 1, false}};
    for (uint32_t id = 1; id <= cases.size(); ++id) {
        const Case& test = cases[id - 1];
        Ref<ObjectiveConfig> objective = New<ObjectiveConfig>();
        objective->id = id;
        objective->quantity = 5;
        objective->playerLevelMin = test.levelMin;
        objectives.push_back(objective);
        // Ids start at 1, so the last id equals the size and gets no response. Objective 5 is then
        // missing from the expected order: without a response it is dropped, not treated as zero
        // progress.
        if (id < cases.size()) {
            progress.idToObjectiveResponse.Set(
                id, {.id = id, .currentQuantity = test.current, .isCollected = test.isCollected});
        }
    }
    std::vector<uint32_t> order;
    for (const Ref<ObjectiveConfig>& objective : ObjectiveView::SortObjectives(objectives, progress, 10)) {
        order.push_back(objective->id);
    }
    EXPECT_EQ(order, (std::vector<uint32_t>{4, 2, 1, 3}));
}

TEST_F(ObjectiveScreen, AWeeklyGroupThreeWeeksLateMovesThreeWeeksOnAtOnce)
{
    const DateModel& date = Get<DateModel>();
    ObjectiveGroupConfig group;
    group.refreshTimeUnit = ObjectiveTimeRefreshUnit::WEEKS;
    group.refreshTime = 1;
    group.isTimeZoneGlobal = true;
    // Taken once, so that the overdue date and the expected one are counted from the same moment.
    const DateTime now = date.GetCurrentDateTime(true);
    group.nextRefreshDate = now.AddDays(-20).ToText();
    // Weekly steps from 20 days ago give 13 days ago, 6 days ago and then tomorrow, the first date
    // still to come. One call takes all three steps and returns true. The second call finds a
    // future date, returns false and so reports no further change.
    EXPECT_TRUE(ObjectiveView::CheckForResetObjectiveGroupNextRefresh(group, date));
    EXPECT_EQ(group.nextRefreshDate, now.AddDays(1).ToText());
    EXPECT_FALSE(ObjectiveView::CheckForResetObjectiveGroupNextRefresh(group, date));

    group.refreshTimeUnit = ObjectiveTimeRefreshUnit::NONE;
    // The first call moved the date into the future, so it is made overdue again. Otherwise the
    // false below would follow from the date and say nothing about the NONE unit.
    group.nextRefreshDate = now.AddDays(-20).ToText();
    EXPECT_FALSE(ObjectiveView::CheckForResetObjectiveGroupNextRefresh(group, date));
}

} // namespace
} // namespace Testing
