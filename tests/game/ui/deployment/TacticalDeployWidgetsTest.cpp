/*
 * Plays the tactical step of team deployment with taps and drags and compares what the widgets
 * show with the deployment context behind them. Tests that need the screen call OpenTactics first,
 * which leaves one soldier on the player's grid. Input goes in through the widgets and is checked
 * in the slots or the context; the tests about opponents go the other way, writing the context and
 * calling NotifyContextUpdated so that the widgets redraw. Frames are run between an action and
 * its checks. The last tests start a guided drag and follow it through the tutorial model when it
 * is made, abandoned or refused.
 */
#include "base/object/ScopeExit.h"
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextLayout.h"
#include "framework/core/GameAccessor.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/deployment/MatchupData.h"
#include "game/data/deployment/SoldierSelectionData.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/tutorial/TutorialConfigV2.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/TutorialDragCommands.h"
#include "game/flow/states/HubStates.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/tutorial/TutorialRuntimeChain.h"
#include "game/ui/deployment/TacticalDeployGridWidget.h"
#include "game/ui/deployment/TacticalSlotWidget.h"
#include "game/ui/deployment/grid/ThreatLineWidget.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/TeamDeploymentTest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr const char* FIELD = "TeamDeployment/Root/Tactical/Field";

/// The wave selector and the soldier pointer of the tactical step, on the real scene, for a mission of two waves.
class TacticalDeployWidgetsTest : public Testing::TeamDeploymentTest
{
protected:
    // Called by the tests themselves and not by a constructor, because they need missions with
    // different numbers of waves. The soldier is added before the tactical step opens, so the
    // player's grid has someone to drag.
    void OpenTactics(std::string_view reference)
    {
        OpenTeamDeployment(reference);
        AddFirstListedSoldier();
        GoToTactics();
    }

    SceneObject& Field(const std::string& path) const { return InScreen(std::string(FIELD) + "/" + path); }

    /// The soldiers that the enemy grid shows, by slot.
    std::vector<uint32_t> EnemyGrid() const
    {
        // Nine entries, one for each slot of a grid, with 0 standing for an empty slot. Each view
        // is filed under its own slot index, so the order in which the grid returns its views
        // doesn't matter, and an index past 8 throws.
        std::vector<uint32_t> shown(9, 0);
        for (const Handle<TacticalSlotWidget>& slot :
             Field("Red").RequireComponent<TacticalDeployGridWidget>().GetSlotViews()) {
            shown.at(slot->GridSlotIndex()) = slot->SoldierID();
        }
        return shown;
    }

    // The same list taken from the context instead of the widgets. An empty grid point becomes 0
    // here as well, so the result can be compared directly with EnemyGrid().
    std::vector<uint32_t> Wave(int index) const
    {
        std::vector<uint32_t> soldiers(9, 0);
        const SelectedGrid& grid = context->enemiesGridPositions->at(index);
        for (int slot = 0; slot < std::ssize(grid); ++slot) {
            soldiers.at(slot) = grid[slot] ? grid[slot]->soldierProgression->soldierId : 0;
        }
        return soldiers;
    }
};

TEST_F(TacticalDeployWidgetsTest, TheWaveSelectorPagesThroughTheEnemyWaves)
{
    OpenTactics("NORMAL_01_02");
    ASSERT_EQ(std::ssize(*context->enemiesGridPositions), 2);
    ASSERT_TRUE(Field("Waves").IsActiveInHierarchy());
    // The label counts from 1 and selectedWaveIndex from 0, so "WAVE 1" goes with index 0 and with
    // Wave(0).
    EXPECT_EQ(Field("Waves/Label").RequireComponent<CustomText>().GetText(), "WAVE 1");
    EXPECT_TRUE(Field("Waves/Next").IsActiveSelf());
    EXPECT_FALSE(Field("Waves/Previous").IsActiveSelf());
    EXPECT_EQ(EnemyGrid(), Wave(0));

    Testing::Tap(Field("Waves/Next"));
    RunFrames(2);
    EXPECT_EQ(Field("Waves/Label").RequireComponent<CustomText>().GetText(), "WAVE 2");
    // The tap has to reach the shared context as well as the label, and the enemy grid must follow
    // it.
    EXPECT_EQ(context->selectedWaveIndex, 1);
    EXPECT_EQ(EnemyGrid(), Wave(1));
    EXPECT_FALSE(Field("Waves/Next").IsActiveSelf());
    EXPECT_TRUE(Field("Waves/Previous").IsActiveSelf());
    // Saves a picture of the selector at three screen shapes for people to look at; nothing is
    // asserted about them. Half a second passes after each resize before the picture is taken.
    for (const auto& [shape, size] :
         {std::pair{"16x9", Vector2Int{1280, 720}}, {"20x9", Vector2Int{1600, 720}}, {"4x3", Vector2Int{1024, 768}}}) {
        Global<Engine::Screen>().SetNativeSize(size);
        RunSeconds(0.5);
        std::filesystem::create_directories(Testing::BuildPath("screens"));
        Global<RenderSystem>().SaveScreenshot(Testing::BuildPath("screens") /
                                              (std::string("tactical-waves-") + shape + ".png"));
    }

    // The screen still has the loop's last size, 1024 by 768, so this tap finds the button in the
    // 4:3 layout.
    Testing::Tap(Field("Waves/Previous"));
    RunFrames(2);
    EXPECT_EQ(context->selectedWaveIndex, 0);
    EXPECT_EQ(EnemyGrid(), Wave(0));
}

TEST_F(TacticalDeployWidgetsTest, AMissionOfOneWaveHasNoSelectorAndTheDraggedSoldiersPortraitFollowsTheFinger)
{
    OpenTactics("NORMAL_01_01");
    EXPECT_FALSE(Field("Waves").IsActiveSelf());

    SceneObject& pointer = InScreen("TeamDeployment/Root/Tactical/Pointer");
    TacticalDeployGridWidget& blue = Field("Blue").RequireComponent<TacticalDeployGridWidget>();
    TacticalSlotWidget* placed = nullptr;
    // The game chose where the soldier went, so the slot is found by its soldier's ID, with 0
    // meaning that the slot is empty.
    for (const Handle<TacticalSlotWidget>& slot : blue.GetSlotViews()) {
        if (slot->SoldierID() != 0) {
            placed = slot.Get();
            break;
        }
    }
    ASSERT_NE(placed, nullptr);
    const Vector2 start = Testing::ScreenCenterOf(placed->Owner());
    Testing::PressAt(start);
    // A first small move, still close to the start, turns the press into a drag before the finger
    // goes anywhere else.
    Testing::MovePointerTo(start + Vector2(30, 20));
    RunFrames(2);
    // Over another slot, each enemy that would aim at the soldier there draws its line.
    TacticalSlotWidget* other = nullptr;
    for (const Handle<TacticalSlotWidget>& slot : blue.GetSlotViews()) {
        if (slot.Get() != placed) {
            other = slot.Get();
            break;
        }
    }
    const Vector2 over = Testing::ScreenCenterOf(other->Owner());
    Testing::MovePointerTo(over);
    RunFrames(3);
    SceneObject& canvas = InScreen("TeamDeployment");
    EXPECT_FALSE(canvas.GetComponentsInChildren<ThreatLineWidget>().empty());
    Global<RenderSystem>().SaveScreenshot(Testing::BuildPath("screens") / "tactical-drag-lines.png");
    // Back to a known offset from the start, so that the pointer's expected place can be computed:
    // its centre should be 30 to the right of the press, give or take 2.
    Testing::MovePointerTo(start + Vector2(30, 20));
    RunFrames(2);
    EXPECT_TRUE(pointer.IsActiveSelf());
    // The pointer must carry the picture of the slot that was pressed, not the one of the slot it
    // passed over.
    EXPECT_EQ(pointer.Find("Portrait")->RequireComponent<Image>().GetSprite(), placed->SoldierPortrait().GetSprite());
    EXPECT_NEAR(Testing::ScreenCenterOf(pointer).x, start.x + 30, 2);
    Testing::ReleasePointer();
    RunFrames(2);
    // Letting go has to clear both things the drag put on the canvas, the pointer and the threat
    // lines.
    EXPECT_FALSE(pointer.IsActiveSelf());
    EXPECT_TRUE(canvas.GetComponentsInChildren<ThreatLineWidget>().empty());
}

TEST_F(TacticalDeployWidgetsTest, OnATabletTheFieldGrowsIntoTheHeightWithTheOrdersOneAboveTheOtherAndDragsStillPlace)
{
    OpenTactics("NORMAL_01_01");
    const auto bounds = [this](const std::string& path) {
        return Field(path).RequireComponent<RectTransform>().ScreenBounds(nullptr);
    };
    struct Shape
    {
        Vector2Int size;
        bool stacked;
    };
    // Holds the cell's share of the width on the 1920 wide screen. That shape has to stay first in
    // the list, or the tablet's cell would be compared with 0 and pass at any size.
    float phoneCell = 0;
    for (const Shape& shape : {Shape{{1920, 1080}, false}, Shape{{2532, 1170}, false}, Shape{{2048, 1536}, true}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.size.x, shape.size.y));
        Global<Engine::Screen>().SetNativeSize(shape.size);
        RunFrames(3);
        const Rect first = bounds("Orders/Slots/Order1");
        const Rect second = bounds("Orders/Slots/Order2");
        // Screen y grows upwards, so the second order is below the first when its top edge is no
        // higher than the first one's bottom edge. Side by side this is false, which is what the
        // two wide shapes expect.
        EXPECT_EQ(second.y + second.height <= first.y, shape.stacked);
        EXPECT_EQ(first.Overlaps(second), false);
        // Between the arrows of the two grids' middle rows.
        EXPECT_LT(bounds("Blue/Row1").XMax(), std::min(first.x, second.x));
        EXPECT_GT(bounds("Red/Row1").x, std::max(first.XMax(), second.XMax()));
        EXPECT_FALSE(bounds("ThreatRules").Overlaps(bounds("EnemyTeamInfo")));
        // The fight button has to end within the screen's right edge at each of the shapes.
        EXPECT_TRUE(bounds("Fight").XMax() <= static_cast<float>(shape.size.x));
        // The canvas is as wide in units at 16:9 and 4:3, so a cell's share of the width is its size in units.
        const float cell = bounds("Blue/Cells/C1").width / static_cast<float>(shape.size.x);
        if (shape.size.x == 1920) {
            phoneCell = cell;
        } else if (shape.stacked) {
            // The tablet's cell must be more than 5% larger. If a cell took 96 of 1920 pixels, a
            // share of 0.05, it would need a share above 0.0525, or more than 107.52 of 2048
            // pixels.
            EXPECT_GT(cell, 1.05f * phoneCell);
        }
    }

    // The loop ends on the 2048 by 1536 shape, so the drag below runs in the layout with the
    // orders stacked.
    TacticalDeployGridWidget& blue = Field("Blue").RequireComponent<TacticalDeployGridWidget>();
    std::vector<TacticalSlotWidget*> placed;
    std::vector<TacticalSlotWidget*> empty;
    for (const Handle<TacticalSlotWidget>& slot : blue.GetSlotViews()) {
        (slot->SoldierID() != 0 ? placed : empty).push_back(slot.Get());
    }
    ASSERT_FALSE(placed.empty());
    ASSERT_FALSE(empty.empty());
    // Remembered before the drag, since the slot it is read from should lose the soldier.
    const uint32_t soldier = placed.front()->SoldierID();
    Testing::PressAt(Testing::ScreenCenterOf(placed.front()->Owner()));
    Testing::MovePointerTo(Testing::ScreenCenterOf(placed.front()->Owner()) + Vector2(30, 20));
    RunFrames(2);
    Testing::MovePointerTo(Testing::ScreenCenterOf(empty.front()->Owner()));
    RunFrames(2);
    Testing::ReleasePointer();
    RunFrames(3);
    EXPECT_EQ(empty.front()->SoldierID(), soldier);
}

TEST_F(TacticalDeployWidgetsTest, TheOpponentsBonusesShowFactionsThenTraitsAndNoneBelowTheFirstTier)
{
    OpenTactics("NORMAL_01_01");
    // Builds one bonus with its match count and its reached tier given separately. The tier isn't
    // worked out from the threshold of 2, so each caller has to pass a pair that fits: 2 or 3
    // matches with tier 1, and 1 match with tier 0.
    const auto bonus = [](std::string name, TeamBonusType type, int matches, int tier) {
        auto config = New<TeamBonusConfig>();
        config->teamBonusId = std::move(name);
        config->bonusType = type;
        config->t1Threshold = 2;
        return TeamBonusData{.teamBonus = {.matchCount = matches, .activatedThresholdIndex = tier}, .config = config};
    };
    // Given out of order on purpose: the trait comes first, the larger faction precedes the
    // smaller one, and an entry without a tier sits between the two factions.
    context->enemyTeamBonusesData = TeamBonusesData{{
        bonus("trait", TeamBonusType::TRAIT, 2, 1),
        bonus("faction of three", TeamBonusType::FACTION, 3, 1),
        bonus("none", TeamBonusType::FACTION, 1, 0),
        bonus("faction of two", TeamBonusType::FACTION, 2, 1),
    }};
    context->NotifyContextUpdated();
    RunFrames(2);

    // Tier 0 is left out, and the list keeps the order by match count that it was given.
    ASSERT_EQ(std::ssize(context->enemyTeamBonusesData->teamBonuses), 3);
    // Reads the children in their order below the parent, since that order is what is being
    // tested. Hidden ones are left out, so unused bonus entries don't disturb the comparison.
    std::vector<std::string> shown;
    for (const Ref<SceneObject>& child : Field("EnemyBonuses").Children()) {
        if (child->IsActiveSelf()) {
            shown.push_back(child->Name());
        }
    }
    // Bonus1 to Bonus3 took the sorted bonuses: the trait of two, the faction of two, the faction of three.
    EXPECT_EQ(shown, (std::vector<std::string>{"Bonus3", "Bonus2", "Separator", "Bonus1"}));
}

TEST_F(TacticalDeployWidgetsTest, TheOpponentMarkersAreAsManyAsTheProposedOpponentsAndTheShownOneIsLit)
{
    OpenTactics("NORMAL_01_01");
    // Two proposed opponents, each facing the squad with the mission's first wave.
    context->gameMode = GameMode::PVP;
    context->opponentsData = OpponentsData{{{.name = "Juno Okafor"}, {.name = "Odalys Marr"}}};
    // Copied before the next line replaces the list it comes from. Two equal grids then give each
    // of the two opponents one of its own.
    const SelectedGrid wave = context->enemiesGridPositions->at(0);
    context->enemiesGridPositions = std::vector<SelectedGrid>{wave, wave};
    // Writes the three markers as one string: '-' for a hidden marker, 'X' for a lit one and 'o'
    // for one that shows unlit. "oX-" thus means two opponents with the second one on display.
    const auto markers = [this] {
        std::string shown;
        for (const char* marker : {"M1", "M2", "M3"}) {
            SceneObject& slot = Field(std::string("Cycle/Markers/") + marker);
            shown += !slot.IsActiveSelf() ? '-' : slot.Find("On")->IsActiveSelf() ? 'X' : 'o';
        }
        return shown;
    };

    // Both positions are tried, so a marker that stayed lit after the first opponent would show up
    // in the second turn as "XX-".
    for (const auto& [index, expected] : {std::pair{0, "Xo-"}, {1, "oX-"}}) {
        context->currentOpponentIndex = index;
        context->NotifyContextUpdated();
        RunFrames(2);
        EXPECT_EQ(markers(), expected) << "opponent " << index;
    }
}

/// The opponent's card sets the name as a name: one of the entry's length in Chinese, which has no blank to break at,
/// would break between two characters beside the portrait even at its least size, so it moves whole onto a line across
/// the card; a Persian one stands at the start of its line, above the place, as a Latin one does.
TEST_F(TacticalDeployWidgetsTest, TheOpponentsNameIsWholeAndStandsAtTheStartOfItsLine)
{
    OpenTactics("NORMAL_01_01");
    context->gameMode = GameMode::PVP;
    // Each name is paired with the label that should carry it: the first moves to the line across
    // the card, the other two stay in the row beside the portrait.
    const std::pair<const char*, const char*> cases[] = {
        {"司马上官欧阳诸葛东方西门南宫长孙", "Opponent/Across/Name"},
        {"علی‌رضا", "Opponent/Row/Lines/Name"},
        {"Maximilian Brook", "Opponent/Row/Lines/Name"},
    };
    for (const auto& [name, path] : cases) {
        context->opponentsData = OpponentsData{{{.name = name, .leaderboardPlace = 1}}};
        context->NotifyContextUpdated();
        context->MatchesReceived();
        RunFrames(3);
        CustomText& label = Field(path).RequireComponent<CustomText>();
        // Fatal, because the layout of a label holding some other text would say nothing about
        // this name.
        ASSERT_EQ(label.GetText(), name);
        const TextLayout& layout = label.GetLayout();
        EXPECT_EQ(layout.Lines().size(), 1) << name;
        EXPECT_EQ(layout.GetFault(), TextLayout::Fault::NONE) << name;
        // The start of the line is the left edge of the label's own rectangle, also for the name
        // written from right to left. Half a unit is allowed for rounding.
        EXPECT_NEAR(layout.Lines().front().box.x, label.GetRectTransform().LocalRect().x, 0.5f) << name;
        // The place is read from the row in all three cases, so it has to stay there even when the
        // name has moved across the card.
        EXPECT_EQ(Field("Opponent/Row/Lines/Place").RequireComponent<CustomText>().GetText(), "#1");
    }
}

TEST_F(TacticalDeployWidgetsTest, AThreatLineRunsFromItsLeftEndAndLeavesItsMiddleToTheIcon)
{
    struct Case
    {
        bool withIcon;
        float half;
    };
    // The ends are 400 apart and the canvas scale is 2, so the line is 200 long. Without the icon
    // the halves take 100 each and meet; with it they take 55 each, which leaves 200 - 110 = 90
    // free in the middle.
    for (const Case test : {Case{true, 55}, Case{false, 100}}) {
        SCOPED_TRACE(test.withIcon ? "with the icon" : "without the icon");
        SceneObject& object = Instantiate(*Resources::Require<Template>("UI/Deployment/ThreatLine"));
        ThreatLineWidget& line = object.RequireComponent<ThreatLineWidget>();
        line.SetCanvasScale(2);
        // The first point is deliberately the right-hand one and the attacker, so the widget has
        // to swap the ends to run from the left.
        line.SetPointA({500, 100, 0}, true);
        line.SetPointB({100, 100, 0}, false);
        test.withIcon ? line.SplitLine() : line.SetLinesFullWidth();
        // Comes after the scale, both points and the choice of width, as the checks below read the
        // line that results from all of them.
        line.RefreshLine();
        EXPECT_EQ(line.PointA(), Vector3(100, 100, 0));
        // The roles must move along with the points. After the swap the attacker is B on the
        // right, and the arrow shows at the left end, where the attacked soldier stands.
        EXPECT_FALSE(line.IsAAttacker());
        EXPECT_TRUE(line.IsBAttacker());
        EXPECT_TRUE(object.Find("LeftAnchor/Arrow")->IsActiveSelf());
        EXPECT_FALSE(object.Find("RightAnchor/Arrow")->IsActiveSelf());
        EXPECT_FLOAT_EQ(object.RequireComponent<RectTransform>().Size().x, 200);
        EXPECT_FLOAT_EQ(object.Find("Left")->RequireComponent<RectTransform>().Size().x, test.half);
        EXPECT_FLOAT_EQ(object.Find("Right")->RequireComponent<RectTransform>().Size().x, test.half);
        // Each turn makes its own line, so it is removed before the next one is created.
        object.Destroy();
    }
}

TEST_F(TacticalDeployWidgetsTest, TheOrdersCountAsSeenOnArrivalAndANewOneMarksTheOrdersAgain)
{
    OpenTactics("NORMAL_01_01");
    BadgeNotificationModel& badges = Get<BadgeNotificationModel>();
    // The badge is the label's only child.
    const auto marked = [&] {
        return std::ranges::any_of(Field("Orders/Label").Children(),
                                   [](const Ref<SceneObject>& child) { return child->IsActiveSelf(); });
    };
    // Opening the tactical step is enough to have the orders count as seen, so the model and the
    // label must both start without a mark.
    EXPECT_FALSE(badges.IsNew(BadgeNotificationEnum::ORDER));
    EXPECT_FALSE(marked());

    badges.SetAsNew(BadgeNotificationEnum::ORDER);
    // The screen stays open while the model changes: one frame has to be enough for the label to
    // follow, without entering the step again.
    RunFrames(1);
    EXPECT_TRUE(marked());
}

TEST_F(TacticalDeployWidgetsTest, AGuidedDragShowsTheWayTakesTheSoldierOnlyToItsTargetAndThenTellsTheTutorial)
{
    OpenTactics("NORMAL_01_01");
    TacticalDeployGridWidget& blue = Field("Blue").RequireComponent<TacticalDeployGridWidget>();
    // Finds the first slot that meets the condition and throws if there is none, so the pointers
    // taken from it below are never null.
    const auto slotOf = [&](auto&& predicate) {
        for (const Handle<TacticalSlotWidget>& slot : blue.GetSlotViews()) {
            if (predicate(*slot)) {
                return slot.Get();
            }
        }
        throw std::runtime_error("no such slot");
    };
    // These name slots, not the soldier: a move changes the IDs the three widgets report, while
    // the pointers keep meaning the same places on the grid.
    TacticalSlotWidget* placed = slotOf([](const TacticalSlotWidget& slot) { return slot.SoldierID() != 0; });
    const uint32_t soldierId = placed->SoldierID();
    TacticalSlotWidget* target = slotOf([](const TacticalSlotWidget& slot) { return slot.SoldierID() == 0; });
    TacticalSlotWidget* elsewhere =
        slotOf([&](const TacticalSlotWidget& slot) { return slot.SoldierID() == 0 && &slot != target; });
    TutorialModel& tutorial = Get<TutorialModel>();
    std::vector<DraggingState> guide;
    const auto noteGuide = Delegate<void(DraggingState)>::Unowned([&](DraggingState state) { guide.push_back(state); });
    // Bound before the command is sent, so that the first DragStarted is recorded too.
    tutorial.dragStateChanged.Bind(noteGuide);
    // The delegate refers to locals of this test. Unbinding on scope exit covers an early return
    // from a failed assertion as well, and happens before those locals are destroyed.
    const Base::ScopeExit forget([&] { tutorial.dragStateChanged.Unbind(noteGuide); });
    int succeeded = 0;
    int failed = 0;
    const int cell = target->GridSlotIndex();
    // The target is written as two numbers counted from 1, the line and then the place in it. Cell
    // 5 becomes "2_3", as 5 / 3 + 1 = 2 and 5 % 3 + 1 = 3, and the model has to turn that back
    // into 5.
    GameAccessor::Dispatch(ShowDragAndDropTutorialCommand{
        .parameters = fmt::format("soldier{},{}_{}", soldierId, cell / 3 + 1, cell % 3 + 1),
        .onSuccess = Delegate<void()>::Unowned([&] { ++succeeded; }),
        .onFail = Delegate<void()>::Unowned([&] { ++failed; })});
    RunFrames(1);
    ASSERT_EQ(failed, 0);
    EXPECT_EQ(guide, std::vector{DraggingState::DragStarted});
    EXPECT_EQ(tutorial.dragTargetGridIndex, cell);
    EXPECT_EQ(tutorial.currentDragTutorialSoldierId, soldierId);
    // The guide has to run between the two slot widgets themselves, from the soldier's present
    // slot to the target.
    EXPECT_EQ(tutorial.GetDragStart(), placed->Owner().transform.Position());
    EXPECT_EQ(tutorial.GetDragEnd(), target->Owner().transform.Position());

    // One whole drag: press, a small first move, a move to the other slot and the release, with
    // frames between the stages so that each is handled before the next.
    const auto drag = [&](TacticalSlotWidget& from, TacticalSlotWidget& to) {
        const Vector2 start = Testing::ScreenCenterOf(from.Owner());
        Testing::PressAt(start);
        Testing::MovePointerTo(start + Vector2(30, 20));
        RunFrames(2);
        Testing::MovePointerTo(Testing::ScreenCenterOf(to.Owner()));
        RunFrames(2);
        Testing::ReleasePointer();
        RunFrames(3);
    };
    // A free slot that isn't the target comes first. It would accept the soldier in an ordinary
    // drag, so a refusal here can be put down to the guide.
    drag(*placed, *elsewhere);
    EXPECT_EQ(placed->SoldierID(), soldierId);
    EXPECT_EQ(elsewhere->SoldierID(), 0u);
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(guide, (std::vector{DraggingState::DragStarted, DraggingState::DragEnded, DraggingState::DragStarted}))
        << "hidden while the finger holds the soldier, shown again when it lets go elsewhere";
    EXPECT_EQ(tutorial.GetDragEnd(), target->Owner().transform.Position());

    // The refused drag must leave the guide usable: the same drag to the right slot now succeeds
    // without a new command.
    drag(*placed, *target);
    EXPECT_EQ(target->SoldierID(), soldierId);
    EXPECT_EQ(placed->SoldierID(), 0u);
    // Exactly one report over both drags, so the refused one added nothing and the good one wasn't
    // counted twice.
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(guide.back(), DraggingState::DragEnded);
    EXPECT_FALSE(tutorial.IsDragTutorialRunning());
    EXPECT_EQ(tutorial.currentDragTutorialSoldierId, 0u);
}

TEST_F(TacticalDeployWidgetsTest, LeavingTheScreenBeforeAGuidedDragIsMadeLetsGoOfTheSoldiersAndReportsNothing)
{
    OpenTactics("NORMAL_01_01");
    TacticalDeployGridWidget& blue = Field("Blue").RequireComponent<TacticalDeployGridWidget>();
    uint32_t soldierId = 0;
    int emptyCell = -1;
    // Runs through all the slots without stopping, so it ends with the last empty cell. Any empty
    // one will do as a target, since the drag is never made.
    for (const Handle<TacticalSlotWidget>& slot : blue.GetSlotViews()) {
        if (slot->SoldierID() != 0) {
            soldierId = slot->SoldierID();
        } else {
            emptyCell = slot->GridSlotIndex();
        }
    }
    ASSERT_NE(soldierId, 0u);
    ASSERT_NE(emptyCell, -1);
    TutorialModel& tutorial = Get<TutorialModel>();
    int reported = 0;
    // One counter serves success and failure alike, so a count of 0 later rules out both.
    const auto report = Delegate<void()>::Unowned([&] { ++reported; });
    GameAccessor::Dispatch(ShowDragAndDropTutorialCommand{
        .parameters = fmt::format("soldier{},{}_{}", soldierId, emptyCell / 3 + 1, emptyCell % 3 + 1),
        .onSuccess = report,
        .onFail = report});
    RunFrames(1);
    // The guide has to be running before the screen is left, or the checks after the change of
    // state would pass without proving anything.
    ASSERT_TRUE(tutorial.IsDragTutorialRunning());

    States().ChangeState<HUBState>();
    RunFrames(2);
    EXPECT_FALSE(tutorial.IsDragTutorialRunning()) << "no hold on the soldiers follows into the next screen";
    EXPECT_EQ(tutorial.currentDragTutorialSoldierId, 0u);
    // A zero vector is what the model returns when there is no drag to point at.
    EXPECT_EQ(tutorial.GetDragStart(), Vector3()) << "and no hand";
    EXPECT_EQ(reported, 0) << "the step still waits for its drag";
}

TEST_F(TacticalDeployWidgetsTest, AChainLeftWithItsGuidedDragUnmadeStopsAndWaitsForTheScreenAgain)
{
    OpenTactics("NORMAL_01_01");
    TacticalDeployGridWidget& blue = Field("Blue").RequireComponent<TacticalDeployGridWidget>();
    uint32_t soldierId = 0;
    int emptyCell = -1;
    for (const Handle<TacticalSlotWidget>& slot : blue.GetSlotViews()) {
        if (slot->SoldierID() != 0) {
            soldierId = slot->SoldierID();
        } else {
            emptyCell = slot->GridSlotIndex();
        }
    }
    ASSERT_NE(soldierId, 0u);
    ASSERT_NE(emptyCell, -1);

    // A chain without steps whose one action guides the drag, as the first formation's does.
    constexpr uint32_t CHAIN_ID = 41;
    auto config = New<TutorialConfigV2>();
    config->chainId = CHAIN_ID;
    config->chainReference = "CHAIN_41";
    TutorialActionConfig drag;
    drag.type = TutorialActionType::ShowDragTutorial;
    drag.valueString = fmt::format("soldier{},{}_{}", soldierId, emptyCell / 3 + 1, emptyCell % 3 + 1);
    // A single action and no steps, so whether the chain ends depends on the guided drag alone.
    config->actions = {drag};
    TutorialModel& tutorial = Get<TutorialModel>();
    // The chain is put into the model before the event below is fired, so that it is there to be
    // started; one frame later it has to be running with its drag on show.
    tutorial.tutorialIdToRuntimeChain.Set(CHAIN_ID, New<TutorialRuntimeChain>(config, nullptr));
    Get<LoadingScreenModel>().FireTappedToPlay();
    RunFrames(1);
    // A reference to the chain that the model holds, so the checks after the screen is left read
    // its new state and not an earlier copy.
    const TutorialChain& chain = *tutorial.tutorialIdToRuntimeChain.At(CHAIN_ID);
    ASSERT_TRUE(tutorial.IsDragTutorialRunning());
    ASSERT_EQ(chain.State(), TutorialRuntimeChainState::Running);

    States().ChangeState<HUBState>();
    RunFrames(2);
    // A battle's last state waits for a running chain: one left running here would keep the battle from its end.
    EXPECT_FALSE(tutorial.IsTutorialRunning());
    // Stopping must not pass for finishing: the state has to be neither running nor completed, and
    // the player's progress must not list the chain as done.
    EXPECT_NE(chain.State(), TutorialRuntimeChainState::Running);
    EXPECT_NE(chain.State(), TutorialRuntimeChainState::Completed) << "the drag was not made";
    EXPECT_FALSE(Get<PlayerProgressionModel>().IsTutorialChainCompleted(CHAIN_ID));
}

TEST_F(TacticalDeployWidgetsTest, AGuidedDragOfASoldierWhomNoSlotHoldsFailsAndShowsNothing)
{
    OpenTactics("NORMAL_01_01");
    TutorialModel& tutorial = Get<TutorialModel>();
    int failed = 0;
    // The target is well formed, "2_2" being the middle cell, so the unknown soldier is what makes
    // the command fail.
    GameAccessor::Dispatch(ShowDragAndDropTutorialCommand{.parameters = "nobody,2_2",
                                                          .onFail = Delegate<void()>::Unowned([&] { ++failed; })});
    RunFrames(1);
    EXPECT_EQ(failed, 1);
    // The failure is reported twice over, once through the callback and once as a console message
    // that repeats the parameters.
    EXPECT_EQ(console.Take("DragTutorial with parameters nobody,2_2 failed."), 1);
    EXPECT_FALSE(tutorial.IsDragTutorialRunning());
    // A refused command must not leave half a guide behind: no drag is running and there is no
    // start point to show.
    EXPECT_EQ(tutorial.GetDragStart(), Vector3());
}

} // namespace
} // namespace Halberd
