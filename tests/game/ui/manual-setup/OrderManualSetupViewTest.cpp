/*
 * Edits orders in the QA tool's set-up by tapping slots and order tiles, and reads the result from
 * the shared ManualSetupModel. Events switch sections and turn PvP on or off, and a few frames let
 * the view follow. Taps look objects up by path, which works while they are active.
 */
#include "game/ui/manual-setup/OrderManualSetupView.h"

#include "base/object/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Toggle.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/flow/events/ToolEvents.h"
#include "support/engine/Taps.h"
#include "support/game/QaToolBattleTest.h"

namespace Testing {
namespace {

using enum BattleManualSetupStateEnum;

/// The orders section of the QA tool's set-up, on screen.
class OrderManualSetupViewTest : public QaToolBattleTest
{
protected:
    OrderManualSetupViewTest()
    {
        Send<ManualSetupStateEvent>(ManualSetupStateEvent::STATE_CHANGE, static_cast<int>(ORDER));
        RunFrames(2);
    }

    // Throws instead of returning null, so a wrong path or a hidden object fails the test with its
    // name.
    static SceneObject& Object(std::string_view path)
    {
        SceneObject* object = Global<Scenes>().FindObject(std::string("/ManualSetup/Order/Root/") + std::string(path));
        if (!object) {
            throw std::runtime_error("no active " + std::string(path));
        }
        return *object;
    }

    void TapAndRun(std::string_view path)
    {
        Tap(Object(path));
        RunFrames(2);
    }

    // Refers to the live model: a value to be compared later has to be copied first.
    static ManualSetup& TheSetup() { return Get<ManualSetupModel>().setup; }
};

TEST_F(OrderManualSetupViewTest, WithoutPvpTheOrdersOfThePlayerAreEditedWhateverTheHiddenToggleSays)
{
    // In PvP the tester turns to the enemy's orders, then turns PvP off: the toggle stays off, and hidden.
    Send<ManualSetupBooleanEvent>(ManualSetupBooleanEvent::IS_PVP, true);
    // Leaving the section and coming back makes the view show itself again under the changed PvP
    // setting.
    Send<ManualSetupStateEvent>(ManualSetupStateEvent::STATE_CHANGE, static_cast<int>(MISC));
    Send<ManualSetupStateEvent>(ManualSetupStateEvent::STATE_CHANGE, static_cast<int>(ORDER));
    RunFrames(2);
    // Held as a reference because the switch is hidden later, when Object() would throw for it.
    SceneObject& editBlue = Object("Switches/EditBlue");
    editBlue.RequireComponent<Toggle>().SetOn(false);
    Send<ManualSetupBooleanEvent>(ManualSetupBooleanEvent::IS_PVP, false);
    Send<ManualSetupStateEvent>(ManualSetupStateEvent::STATE_CHANGE, static_cast<int>(MISC));
    Send<ManualSetupStateEvent>(ManualSetupStateEvent::STATE_CHANGE, static_cast<int>(ORDER));
    RunFrames(2);
    EXPECT_FALSE(editBlue.IsActiveSelf());

    // A copy, taken before the taps, to show that they leave the enemy's list alone.
    const std::vector<uint32_t> redOrders = TheSetup().redOrdersId;
    TapAndRun("Slots/Second");
    TapAndRun("Orders/Order7");
    // Order 7 goes into the second slot; the first keeps order 1.
    EXPECT_EQ(TheSetup().blueOrdersId, (std::vector<uint32_t>{1, 7}));
    EXPECT_EQ(TheSetup().redOrdersId, redOrders) << "the enemy's orders count only in PvP";
}

TEST_F(OrderManualSetupViewTest, AnOrderTheOtherSlotHoldsIsRefused)
{
    TapAndRun("Slots/First");
    // The second slot holds order 2, so the first stays at 1. It also stays selected: the tap on
    // order 3 then gives {3, 2}.
    TapAndRun("Orders/Order2");
    EXPECT_EQ(TheSetup().blueOrdersId, (std::vector<uint32_t>{1, 2}));
    TapAndRun("Orders/Order3");
    EXPECT_EQ(TheSetup().blueOrdersId, (std::vector<uint32_t>{3, 2}));
}

} // namespace
} // namespace Testing
