/*
 * Checks how a drag tutorial's text becomes a soldier and a grid cell, and that the command
 * reports nothing when no strategy fits the current state.
 */
#include "game/tutorial/drag/DragAndDropTutorialService.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/TutorialDragCommands.h"
#include "game/tutorial/drag/DragTutorialStrategies.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

TEST(DragTutorialParameters, GiveTheSoldiersDigitsAndTheCellByLineAndRow)
{
    // The digits before the comma are joined into the id: "a1b2c" gives 12, while no digits, or a
    // number too large for 32 bits, give 0. Line and row count from 1, three cells to a line:
    // "2_3" is (2 - 1) * 3 + (3 - 1) = 5. A word counts as 0, so "one_2" gives -3 + 1 = -2.
    const struct
    {
        const char* text;
        uint32_t soldierId;
        int cell;
    } cases[] = {
        {"soldier4,2_3", 4, 5}, {"a1b2c,1_1", 12, 0}, {"x,3_3", 0, 8}, {"99999999999,1_1", 0, 0}, {"7,one_2", 7, -2},
    };
    for (const auto& drag : cases) {
        const DragTutorialParameters parsed = DragTutorialParameters::Parse(drag.text);
        EXPECT_EQ(parsed.soldierId, drag.soldierId) << drag.text;
        EXPECT_EQ(parsed.targetGridIndex, drag.cell) << drag.text;
    }
    // A missing comma or underscore throws, whereas a part that is no number does not.
    EXPECT_THROW(DragTutorialParameters::Parse("soldier4"), Base::FormatError);
    EXPECT_THROW(DragTutorialParameters::Parse("soldier4,23"), Base::FormatError);
}

class DragAndDropTutorialServiceTest : public GameTest
{
};

TEST_F(DragAndDropTutorialServiceTest, OutsideTheBattleAndTheDeploymentNothingIsShownOrReported)
{
    int reports = 0;
    // Both callbacks raise the same counter, so zero rules out a success and a failure alike.
    GameAccessor::Dispatch(ShowDragAndDropTutorialCommand{.parameters = "1,2_2",
                                                          .onSuccess = Delegate<void()>::Unowned([&] { ++reports; }),
                                                          .onFail = Delegate<void()>::Unowned([&] { ++reports; })});
    RunFrames(1);
    EXPECT_EQ(console.Take(DragAndDropTutorialService::NO_STRATEGY_ERROR), 1);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(Get<TutorialModel>().IsDragTutorialRunning());
}

} // namespace
} // namespace Testing
