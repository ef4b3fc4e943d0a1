/*
 * Runs the real libnotify display against a message bus of the test's own, so the user's desktop
 * is not touched. The recording server on that bus shows what arrived, sends a click back and
 * notes what is withdrawn. As the messages cross threads, results are awaited with Eventually.
 */
#include "platform/notifications/LibnotifyDisplay.h"

#include "platform/notifications/PrivateBus.h"
#include "support/Eventually.h"
#include "support/engine/EngineTest.h"

#include <optional>

namespace Testing {
namespace {

Notification Reminder(int id)
{
    Notification notification;
    notification.id = id;
    notification.title = "Tanks full";
    notification.message = "The squad is ready.";
    return notification;
}

class LibnotifyDisplayTest : public EngineTest
{
};

TEST_F(LibnotifyDisplayTest, ShowsOnTheDesktopHearsAClickAndWithdraws)
{
    // The order matters: the bus sets the session address for this process, the server then takes
    // its place on it, and only then does the display look for a server.
    const PrivateBus bus;
    RecordingNotificationServer server(bus.Address());
    LibnotifyDisplay display("Halberd tests");
    ASSERT_TRUE(display.IsAvailable());

    display.Show(Reminder(7));
    ASSERT_TRUE(Eventually([&] { return server.ShownNotifications().size() == 1; }));
    const RecordingNotificationServer::Shown shown = server.ShownNotifications().at(0);
    EXPECT_EQ(shown.summary, "Tanks full");
    EXPECT_EQ(shown.body, "The squad is ready.");
    EXPECT_EQ(shown.actions, (std::vector<std::string>{"default", "Open"}));

    server.Click(shown.id);
    std::vector<int> clicked;
    // Taking clicks may return nothing until the signal has arrived, so what is taken is gathered
    // over repeated tries.
    EXPECT_TRUE(Eventually([&] {
        std::vector<int> taken = display.TakeClicked();
        clicked.insert(clicked.end(), taken.begin(), taken.end());
        return !clicked.empty();
    }));
    EXPECT_EQ(clicked, std::vector<int>{7});

    display.WithdrawAll();
    // Withdrawing uses the id the server gave, 1 for its first notification, and not the game's
    // own id 7.
    EXPECT_TRUE(Eventually([&] { return server.Closed() == std::vector<uint32_t>{shown.id}; }));
}

TEST_F(LibnotifyDisplayTest, ABusWithoutANotificationServerShowsNothing)
{
    const PrivateBus bus;
    LibnotifyDisplay display("Halberd tests");
    EXPECT_FALSE(display.IsAvailable());
}

} // namespace
} // namespace Testing
