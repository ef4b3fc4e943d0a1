/*
 * Builds battle commands with a null soldier, ability or canvas and counts the error lines their
 * construction logs. None of the commands is executed, so the messages come from building them. A
 * table covers commands lacking one subject, and a separate test covers a trigger lacking two.
 */
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/ability/AbilityCommands.h"
#include "game/data/abilities/AbilityConfig.h"
#include "support/engine/EngineTest.h"

#include <functional>

namespace Testing {
namespace {

using namespace Halberd;

using BattleCommandLogsTest = EngineTest;

/// A command built without the soldier, ability or canvas it needs still reaches its handler, which ignores it; the
/// error line says where it came from.
TEST_F(BattleCommandLogsTest, CommandsBuiltWithoutTheirSubjectSayWhat)
{
    const struct
    {
        // Wrapping the construction in a function delays it until the loop runs, so a message is
        // counted right after the command that logs it.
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
        // All rows share this assertion, so the streamed text is what identifies a failing row.
        EXPECT_EQ(1, console.Take(testCase.expected)) << testCase.expected;
    }
}

TEST_F(BattleCommandLogsTest, ATriggerWithNeitherAbilityNorSoldierLogsBoth)
{
    // Two missing arguments give two lines; the first error must not hide the second.
    TriggerAbilityCommand(nullptr, nullptr);
    EXPECT_EQ(1, console.Take("Cannot trigger null ability"));
    EXPECT_EQ(1, console.Take("Cannot trigger ability on a null soldier"));
}

} // namespace
} // namespace Testing
