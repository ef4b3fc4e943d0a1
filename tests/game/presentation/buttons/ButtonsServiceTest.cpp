/*
 * Registers buttons by command, switches them by another and looks at each button's flag and at
 * the console. Registration is dispatched and gets a frame to take effect, while the switch is
 * executed and checked at once. Destroying a button does not take it off the list, so a later
 * switch still comes across it.
 */
#include "game/presentation/buttons/AbstractButton.h"
#include "game/presentation/buttons/ButtonCommands.h"
#include "game/presentation/buttons/ButtonsModel.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class ButtonsServiceTest : public GameTest
{
protected:
    AbstractButton& Register(std::string name)
    {
        auto& button = SceneObject::Create(std::move(name)).AddComponent<AbstractButton>();
        GameAccessor::Dispatch(RegisterButtonCommand(&button));
        RunFrames(1);
        return button;
    }

    // Two kinds of absence differ here: no target at all means every registered button, while a
    // target whose handle has gone means one button that no longer exists.
    static void Switch(bool isInteractable, std::optional<Handle<AbstractButton>> target = {})
    {
        GameAccessor::Execute(UpdateButtonStateCommand{.isInteractable = isInteractable, .target = target});
    }
};

TEST_F(ButtonsServiceTest, WithoutATargetEveryButtonSwitchesAndADestroyedOneIsReportedOnTheWay)
{
    AbstractButton& first = Register("First");
    AbstractButton& gone = Register("Gone");
    AbstractButton& last = Register("Last");
    gone.Owner().DestroyNow();

    Switch(false);
    EXPECT_TRUE(console.Take("Cannot update a null button."));
    EXPECT_FALSE(first.interactable);
    EXPECT_FALSE(last.interactable);

    Switch(true);
    // The destroyed button is reported again, so the first switch did not remove it from the list.
    EXPECT_TRUE(console.Take("Cannot update a null button."));
    EXPECT_TRUE(first.interactable);
    EXPECT_TRUE(last.interactable);
}

TEST_F(ButtonsServiceTest, ATargetSwitchesAloneAndOneThatIsGoneLeavesTheOthers)
{
    AbstractButton& target = Register("Target");
    AbstractButton& other = Register("Other");

    Switch(false, &target);
    EXPECT_FALSE(target.interactable);
    EXPECT_TRUE(other.interactable);

    // The handle is taken while the button still exists, because the reference must not be used
    // once its object is destroyed.
    const Handle<AbstractButton> gone = &target;
    target.Owner().DestroyNow();
    Switch(false, gone);
    EXPECT_TRUE(console.Take("Cannot update a null button."));
    EXPECT_TRUE(other.interactable) << "a command for one button is not one for all";
}

TEST_F(ButtonsServiceTest, AButtonRegisteredTwiceIsListedOnceAndWarnsOnce)
{
    AbstractButton& button = Register("Twice");
    GameAccessor::Dispatch(RegisterButtonCommand(&button));
    RunFrames(1);
    EXPECT_TRUE(console.Take("Error registering the button because it has already been added"));
    // The line before has already taken the one warning, so finding none here shows there was no
    // second.
    EXPECT_FALSE(console.Take("Error registering the button"));
    EXPECT_EQ(Get<ButtonsModel>().Buttons().size(), 1u);
}

} // namespace
} // namespace Testing
