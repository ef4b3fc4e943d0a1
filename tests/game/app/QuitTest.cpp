/*
 * Follows the quit command through its confirmation popup, where a cancel leaves the application
 * running and a later confirm requests the quit.
 */
#include "engine/device/Application.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "game/flow/commands/ApplicationQuitCommand.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

using Quit = SystemScreenTest;

TEST_F(Quit, TheGameEndsOnlyOnceThePlayerConfirms)
{
    GameAccessor::Dispatch(ApplicationQuitCommand());
    RunSeconds(1);
    // Stops the test here if no popup came, since the next line dereferences the current one.
    ASSERT_TRUE(GameAccessor::Popup().IsShowingPopup());
    EXPECT_EQ(GameAccessor::Popup().CurrentPopup()->GetType().Name(), "YesNoPopup");
    TapOn("YesNoPopup/Root/Buttons/Cancel");
    EXPECT_FALSE(Global<Application>().IsQuitRequested());

    GameAccessor::Dispatch(ApplicationQuitCommand());
    RunSeconds(1);
    TapOn("YesNoPopup/Root/Buttons/Confirm");
    EXPECT_TRUE(Global<Application>().IsQuitRequested());
}

} // namespace
} // namespace Testing
