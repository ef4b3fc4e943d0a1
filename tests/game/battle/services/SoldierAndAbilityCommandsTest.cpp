/*
 * Checks two properties of battle commands: the errors logged when they are built without a
 * subject, and the equality that lets a queue merge duplicates. Commands are built and compared
 * here but not executed. The equality table wraps them in AnyCommand, so commands of different
 * types fit one row layout, and compares them in both directions. Rows expected to be equal must
 * also agree on their hash code.
 */
#include "engine/ui/events/PointerEvent.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/CancelAbilityCommand.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/battle/services/ability/AbilityCommands.h"
#include "game/battle/services/cinematic/IntroCinematicCommand.h"
#include "game/data/abilities/AbilityConfig.h"
#include "support/engine/EngineTest.h"

#include <functional>

namespace Testing {
namespace {

using namespace Halberd;

using SoldierAndAbilityCommandsTest = EngineTest;

/// A command built without the soldier, ability or canvas it needs still reaches its handler, which ignores it; the
/// error line says where it came from.
TEST_F(SoldierAndAbilityCommandsTest, CommandsBuiltWithoutTheirSubjectSayWhat)
{
    const struct
    {
        // The command is built when the loop calls this, not when the table is initialised, so its
        // error is counted next to its own row.
        std::function<void()> build;
        std::string expected;
    } cases[] = {
        {[] { SelectSoldierCommand(nullptr); }, "Cannot select null agent soldier."},
        {[] { SoldierDragCommand(nullptr, DraggingState::Dragging, nullptr); }, "Cannot drag null soldier."},
        {[] { AssignSoldierCanvasCommand(7, nullptr); }, "Cannot assign a null canvas to soldier 7"},
        {[] { StartMoveProcessCommand(nullptr); }, "Cannot start move on a null soldier."},
        {[] { MoveToPositionCommand(Vector3(1.0f), nullptr); }, "Cannot mode null soldier to any position."},
        {[] { TriggerAbilityCommand(New<AbilityConfig>(), nullptr); }, "Cannot trigger ability on a null soldier"},
    };
    for (const auto& testCase : cases) {
        testCase.build();
        EXPECT_EQ(1, console.Take(testCase.expected)) << testCase.expected;
    }
}

TEST_F(SoldierAndAbilityCommandsTest, ATriggerWithNeitherAbilityNorSoldierLogsBoth)
{
    // Both null checks must run: a trigger that stopped at the missing ability would leave the
    // second count at 0.
    TriggerAbilityCommand(nullptr, nullptr);
    EXPECT_EQ(1, console.Take("Cannot trigger null ability"));
    EXPECT_EQ(1, console.Take("Cannot trigger ability on a null soldier"));
}

// Sets the position and leaves every other field of the event at its default, so two results
// differ by their coordinates alone.
Engine::PointerEvent PointerAt(float x, float y)
{
    Engine::PointerEvent pointer;
    pointer.position = Vector2(x, y);
    return pointer;
}

/// The command queue keeps one of two equal commands: a second tap on the same soldier waits once, two drags at one
/// place are one, while commands without a rule of their own never merge.
TEST_F(SoldierAndAbilityCommandsTest, EqualCommandsAreThoseWhoseListedFieldsMatch)
{
    // The two soldiers are built from identical arguments, so a row that expects them to differ
    // relies on which object is referenced, not on its contents.
    const Ref<SoldierAgent> okoro = New<SoldierAgent>(nullptr, nullptr, nullptr);
    const Ref<SoldierAgent> vance = New<SoldierAgent>(nullptr, nullptr, nullptr);
    const Engine::PointerEvent here = PointerAt(10, 20);
    // Holds the same position as the first event but is a separate object, so the equal drag row
    // passes only if positions are compared rather than event addresses.
    const Engine::PointerEvent hereAgain = PointerAt(10, 20);
    const Engine::PointerEvent there = PointerAt(11, 20);
    // The tolerance row uses 1.0000005f, which a float can tell apart from 1.0f: the gap is about
    // 0.0000005, roughly four float steps. An exact comparison would therefore fail it. Two rows
    // expect false although both commands are built from the same arguments: the two disposals and
    // the two null canvases.
    const struct
    {
        const char* name;
        AnyCommand first;
        AnyCommand second;
        bool isEqual;
    } cases[] = {
        {"one soldier selected twice", SelectSoldierCommand(okoro), SelectSoldierCommand(okoro), true},
        {"two soldiers selected", SelectSoldierCommand(okoro), SelectSoldierCommand(vance), false},
        {"drags at one place", SoldierDragCommand(okoro, DraggingState::Dragging, &here),
         SoldierDragCommand(okoro, DraggingState::Dragging, &hereAgain), true},
        {"drags at two places", SoldierDragCommand(okoro, DraggingState::Dragging, &here),
         SoldierDragCommand(okoro, DraggingState::Dragging, &there), false},
        {"a drag and its end", SoldierDragCommand(okoro, DraggingState::Dragging, &here),
         SoldierDragCommand(okoro, DraggingState::DragEnded, &here), false},
        {"intro progress within the tolerance", IntroCinematicCommand{.normalizedProgressionTime = 1.0f},
         IntroCinematicCommand{.normalizedProgressionTime = 1.0000005f}, true},
        {"intro progress apart", IntroCinematicCommand{.normalizedProgressionTime = 0.5f},
         IntroCinematicCommand{.normalizedProgressionTime = 1.0f}, false},
        {"visibility of two sides", ChangeAliveSoldiersVisibilityCommand{.isVisible = false, .impact = TeamEnum::RED},
         ChangeAliveSoldiersVisibilityCommand{.isVisible = false, .impact = TeamEnum::BLUE}, false},
        {"two cancels", CancelAbilityCommand{}, CancelAbilityCommand{}, true},
        {"two disposals", DisposeBattleCommand{}, DisposeBattleCommand{}, false},
        {"moves to one spot", MoveToPositionCommand(Vector3(1, 0, 2), okoro),
         MoveToPositionCommand(Vector3(1, 0, 2), okoro), true},
        {"one spot for two soldiers", MoveToPositionCommand(Vector3(1, 0, 2), okoro),
         MoveToPositionCommand(Vector3(1, 0, 2), vance), false},
        {"canvases compare by identity", AssignSoldierCanvasCommand(3, nullptr), AssignSoldierCanvasCommand(3, nullptr),
         false},
    };
    // Unlike the table above, this one builds its commands during initialisation, so the null
    // canvases of the last row have already logged their errors. They are taken here without
    // checking the count.
    console.Take("Cannot assign a null canvas to soldier 3");
    for (const auto& row : cases) {
        EXPECT_EQ(row.first == row.second, row.isEqual) << row.name;
        // Swapping the sides checks that equality is symmetric, so the answer cannot depend on
        // which command was queued first.
        EXPECT_EQ(row.second == row.first, row.isEqual) << row.name;
        // Equal commands must have equal hashes for hashed lookup to find a duplicate. Unequal
        // commands may still collide, so nothing is asserted about their hashes.
        if (row.isEqual) {
            EXPECT_EQ(row.first.GetHashCode(), row.second.GetHashCode()) << row.name;
        }
    }
}

} // namespace
} // namespace Testing
