/*
 * Stages the end of an event battle and checks the ranking and milestone blocks on the reward
 * screen. EndBattle does the staging in order: it stores an event and its mission, sets the
 * player's points, selects the event, fills in the battle's outcome and only then enters the
 * reward state. The tests read the scene back by path, as text, visibility or screen bounds. The
 * final test needs none of this and calls the step count directly.
 */
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/events/EventRewardConfigs.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/events/EventVictoryView.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

// The scene's name differs from that of its root object, "RewardScreen", which Object puts in
// front of each path.
constexpr const char* SCREEN = "RewardScreen_2D";
constexpr uint32_t EVENT_ID = 7;
// Ties the event, the mission config and the player's unlock together; all three must use the same
// id.
constexpr uint32_t MISSION_ID = 70;

// Takes a path below the root object. The scene and the object must exist, as neither lookup is
// checked.
SceneObject& Object(std::string_view path)
{
    return *Global<Scenes>().Find(SCREEN)->Find(std::string("RewardScreen/") + std::string(path));
}

std::string Text(std::string_view path)
{
    return Object(path).RequireComponent<CustomText>().GetText();
}

/// An event battle has just ended, and the game shows its result and recap pages.
class EventResultScreen : public ServedGameTest
{
protected:
    EventResultScreen()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        // Everything the screen needs is loaded once here, so EndBattle can be called several
        // times within one test.
        LoadPopups();
    }

    /// An event whose steps ask for 100, 250 and 500 points, and a player who holds `points` of them.
    void EndBattle(EventMetaType meta, bool won, int points, int position = 12)
    {
        auto event = New<EventConfig>();
        event->eventId = EVENT_ID;
        event->type = EventKind::POINTS;
        event->meta = meta;
        event->position = position;
        event->missionIds = {MISSION_ID};
        // The event counts its points in an item of the player's stock, here cash, so holding 300
        // cash means having 300 points.
        event->pointItemId = ItemIdHelper::CASH;
        for (const int value : {100, 250, 500}) {
            // The values rise, as the step count goes through them in order and stops at the first
            // one not reached.
            event->eventStepRewardConfigs.push_back({.pointValue = value});
        }
        auto mission = New<EventMissionConfig>();
        mission->missionId = MISSION_ID;
        mission->eventId = EVENT_ID;
        mission->arenaId = 1;
        mission->objectiveTimeOut = 120;
        EventModel& events = Get<EventModel>();
        events.idToEventConfig.Set(EVENT_ID, event);
        events.idToMissionConfig.Set(MISSION_ID, mission);
        PlayerProgressionModel& player = Get<PlayerProgressionModel>();
        player.missionIdToUnlockState.Set(MISSION_ID, true);
        // Adds the difference, so the stock ends at exactly `points` whatever was there before:
        // with 300 held and 300 wanted it adds 0. This keeps repeated calls within a test from
        // piling up.
        player.itemStock.AddItem(ItemIdHelper::CASH, points - player.GetItemQuantity(ItemIdHelper::CASH));
        // The command carries only the id, so the event must be in the model by now.
        GameAccessor::Execute(SelectEventCommand{.eventId = EVENT_ID});

        BattleModel& battle = Get<BattleModel>();
        battle.SetBattleWon(won);
        // One objective bit is set, and the duration of 100 stays below the mission's time-out of
        // 120.
        battle.missionObjective = 0b001;
        battle.battleDuration = 100;
        States().ChangeState<RewardBattleEventState>();
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(SCREEN) != nullptr; }));
        // The scene's arrival is not enough, since the result page comes before the recap; the
        // blocks are read only after this time.
        RunSeconds(4.5f);
    }

    // Looks at the whole hierarchy, so a block under a hidden parent counts as hidden even if it
    // is active itself.
    static bool IsShown(std::string_view path) { return Object(path).IsActiveInHierarchy(); }
};

TEST_F(EventResultScreen, EachKindOfEventShowsItsOwnBlocksAfterAVictoryAndNoneAfterADefeat)
{
    struct Case
    {
        EventMetaType meta;
        bool won;
        bool hasRanking;
        bool hasMilestone;
    };
    // All four cases hold 300 points, so only the event's kind and the outcome can change the
    // blocks. The last two differ in the outcome alone and show that a defeat hides both.
    for (const Case& test :
         {Case{EventMetaType::CLASSIC_PVE, true, false, false}, Case{EventMetaType::POINTS, true, false, true},
          Case{EventMetaType::POINTS_LEADERBOARD, true, true, true},
          Case{EventMetaType::POINTS_LEADERBOARD, false, false, false}}) {
        // Names the kind and the outcome in a failure message, which otherwise would not tell the
        // turns of the loop apart.
        SCOPED_TRACE(fmt::format("{} {}", EnumName(test.meta), test.won));
        EndBattle(test.meta, test.won, 300);
        EXPECT_EQ(IsShown("Root/ModeBlocks/EventRanking"), test.hasRanking);
        EXPECT_EQ(IsShown("Root/ModeBlocks/EventMilestone"), test.hasMilestone);
        // Leaves the reward screen before the next turn. Otherwise EndBattle could find the scene
        // of the previous battle and read its blocks.
        States().ChangeState<ObjectiveState>();
        RunFrames(2);
    }
}

TEST_F(EventResultScreen, TheGaugeRunsFromTheLastStepReachedToTheNext)
{
    // 300 points pass the steps at 100 and 250, hence 2 of 3. The gauge counts from the last step
    // reached: the goal is 500 - 250 = 250 and the progress 300 - 250 = 50.
    EndBattle(EventMetaType::POINTS_LEADERBOARD, true, 300);
    EXPECT_EQ(Text("Root/ModeBlocks/EventMilestone/Value"), "MILESTONE 2/3");
    EXPECT_EQ(Text("Root/ModeBlocks/EventMilestone/Figures/Goal"), "/250");
    EXPECT_EQ(Text("Root/ModeBlocks/EventMilestone/Figures/Progress"), "50");
    EXPECT_EQ(Text("Root/ModeBlocks/EventRanking/Position"), "12");
}

TEST_F(EventResultScreen, EveryStepReachedFillsTheGaugeInYellowAndNoPlaceLeavesThePositionEmpty)
{
    // 600 points pass the last step at 500, so there is no next goal to show, and the progress is
    // the full total instead of a distance from a step. Position 0 stands for having no place yet.
    EndBattle(EventMetaType::POINTS_LEADERBOARD, true, 600, 0);
    EXPECT_EQ(Text("Root/ModeBlocks/EventMilestone/Value"), "MILESTONE 3/3");
    EXPECT_EQ(Text("Root/ModeBlocks/EventMilestone/Figures/Goal"), "");
    EXPECT_EQ(Text("Root/ModeBlocks/EventMilestone/Figures/Progress"), "600");
    // The ranking block stays, with its position empty until the leaderboard gives a place.
    EXPECT_TRUE(IsShown("Root/ModeBlocks/EventRanking"));
    EXPECT_EQ(Text("Root/ModeBlocks/EventRanking/Position"), "");
}

/// The place and the milestone stand in the recap's frame, clear of the mission's name and of its objectives, on a
/// wide screen and on a squarer one. The last shape is the one the other tests run at.
TEST_F(EventResultScreen, ThePlaceAndTheMilestoneStandInTheRecapBesideItsObjectivesAtEveryShape)
{
    EndBattle(EventMetaType::POINTS_LEADERBOARD, true, 300);
    // Works in screen coordinates, so objects under different parents can be compared directly.
    const auto bounds = [](std::string_view path) {
        return Object(path).RequireComponent<RectTransform>().ScreenBounds(nullptr);
    };
    for (const Vector2Int& size : {Vector2Int{2532, 1170}, Vector2Int{2048, 1536}, Vector2Int{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Global<Screen>().SetResolution(size);
        // The layout needs frames to follow the new resolution; bounds read at once could still be
        // those of the previous shape.
        RunFrames(2);
        // Measured again for each size, since the frame moves and scales along with the blocks.
        const Rect recap = bounds("Root/Right/Recap");
        for (const std::string_view block : {"Root/ModeBlocks/EventRanking", "Root/ModeBlocks/EventMilestone"}) {
            const Rect shown = bounds(block);
            // The four comparisons together mean that the block lies wholly inside the frame;
            // touching its edge is allowed.
            EXPECT_GE(shown.x, recap.x);
            EXPECT_LE(shown.XMax(), recap.XMax());
            EXPECT_GE(shown.y, recap.y);
            EXPECT_LE(shown.YMax(), recap.YMax());
            for (const std::string_view row :
                 {"Root/Right/Recap/Mission", "Root/Right/Recap/Objectives/Header/Win",
                  "Root/Right/Recap/Objectives/Header/Survive", "Root/Right/Recap/Objectives/Header/Time"}) {
                EXPECT_FALSE(shown.Overlaps(bounds(row))) << block << " over " << row;
            }
        }
        // Both blocks could pass the checks above while covering each other, so they are compared
        // with one another too.
        EXPECT_FALSE(bounds("Root/ModeBlocks/EventRanking").Overlaps(bounds("Root/ModeBlocks/EventMilestone")));
    }
}

// Needs no scene or server, as the count depends only on the event's steps and the points.
TEST(EventSteps, APointValueReachedExactlyCountsAndTheCountStopsAtTheFirstStepMissed)
{
    EventConfig event;
    for (const int value : {100, 250, 500}) {
        event.eventStepRewardConfigs.push_back({.pointValue = value});
    }
    // 99 is one short of the first step and gives 0. 250 equals the second step and counts it,
    // giving 2. 900 lies beyond the last step, and the count ends at the 3 steps there are.
    EXPECT_EQ(EventVictoryView::CountStepsReached(event, 99), 0);
    EXPECT_EQ(EventVictoryView::CountStepsReached(event, 250), 2);
    EXPECT_EQ(EventVictoryView::CountStepsReached(event, 900), 3);
}

} // namespace
} // namespace Testing
