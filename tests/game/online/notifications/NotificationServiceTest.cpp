/*
 * Runs the game's notification service with desktop notifications stored in a temporary folder and
 * with HTTP answered on the spot. A switch is followed to three places: the model's mask, the
 * stored preference and the masks posted to the server. The fixture's constructor installs the
 * notifications, loads the configuration and logs in. Each test then calls FinishStartup itself,
 * so that it can change the player's data first. SentMasks and IsScheduled turn raw requests and
 * scheduled notifications into values that can be compared.
 */
#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/notifications/NotificationsModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/online/notifications/NotificationCommands.h"
#include "game/online/notifications/NotificationManager.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/notifications/RecordingDisplay.h"
#include "support/TestPaths.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

constexpr uint32_t FUEL = ItemIdHelper::CAMPAIGN_ENERGY;

/// The game with the platform's services, as the desktop has them once the start-up jobs have read the configuration.
class NotificationServiceTest : public Testing::GameTest
{
protected:
    NotificationServiceTest()
    {
        Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED = true;
        SetGlobal<INotifications>(
            std::make_unique<DesktopNotifications>(folder.Path(), std::make_unique<RecordingDisplay>(), ""));
        EXPECT_TRUE(LoadConfiguration());
        LogIn();
        Get<PlayerProgressionModel>().playerLevel = 1;
        // Bound before FinishStartup, so a change raised during start-up would be recorded too.
        // Only the third argument, the difference between the masks, is kept, as a plain int.
        model.notificationMaskChanged.Bind(
            {&model, [this](NotificationFamily, NotificationFamily, NotificationFamily diff) {
                 differences.push_back(static_cast<int>(diff));
             }});
    }

    /// The masks that reached the server, in order.
    std::vector<std::string> SentMasks() const
    {
        std::vector<std::string> masks;
        for (const HttpMessage& message : http.sent) {
            if (message.url.ends_with("player.notification")) {
                for (const HttpField& field : message.form) {
                    // A field other than the mask leaves an empty placeholder, which the erase
                    // below removes. A mask sent with an empty value would vanish the same way.
                    masks.push_back(field.name == "mask" ? field.value : "");
                }
                std::erase(masks, "");
            }
        }
        return masks;
    }

    static bool IsScheduled(std::string_view type)
    {
        for (const Notification& notification : Global<NotificationManager>().GetScheduledNotifications()) {
            // A notification without this key reads as an empty text, so it simply fails to match
            // instead of failing the lookup.
            if (notification.data.GetOr("Enum_Id", std::string()) == type) {
                return true;
            }
        }
        return false;
    }

    ~NotificationServiceTest() override
    {
        // The notifications save into the folder as they close, so they go before it does.
        SetGlobal<INotifications>(nullptr);
    }

    void SetUp() override
    {
        // SetUp runs after the constructor, so this answer serves the test's body and not the
        // log-in.
        http.respond = [](const HttpMessage&) { return HttpResponse{.status = 200, .body = R"({"response":{}})"}; };
    }

    Testing::TemporaryFolder folder;
    NotificationsModel& model = Get<NotificationsModel>();
    std::vector<int> differences;
};

TEST_F(NotificationServiceTest, AFirstStartAllowsEveryFamilyAndTellsTheServer)
{
    FinishStartup();
    RunSeconds(4);
    EXPECT_EQ(model.notificationMask, NotificationFamily::ALL);
    EXPECT_EQ(SentMasks(), std::vector<std::string>{"63"});
}

TEST_F(NotificationServiceTest, ASwitchStoresAndSendsTheMaskEvenWhenNothingChanges)
{
    FinishStartup();
    GameAccessor::Execute(ToggleNotificationCommand{.notificationType = NotificationFamily::ENERGY, .isOn = true});
    GameAccessor::Execute(ToggleNotificationCommand{.notificationType = NotificationFamily::PVP, .isOn = false});
    GameAccessor::Execute(UpdateNotificationMaskCommand{.notificationMask = NotificationFamily{}});
    RunSeconds(8);
    // Traced from 63: ENERGY is already on, so the mask stays 63 and the difference is 0. PVP off
    // takes away 4 and leaves 59, and the empty mask then differs by all 59.
    EXPECT_EQ(differences, (std::vector<int>{0, 4, 59}));
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::NOTIFICATION_MASK), 0);
    // The first 63 comes from start-up. The second comes from the ENERGY switch, which is sent
    // although it changes nothing.
    EXPECT_EQ(SentMasks(), (std::vector<std::string>{"63", "63", "59", "0"}));
}

TEST_F(NotificationServiceTest, TheFuelsReminderOfTheSetUpOutlivesTheClearingAtTheTapAndGoesWithItsFamily)
{
    // A third of the tank, of the first level's 60.
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    player.itemIdToPlayerLevelCap.Set(FUEL, {60, 60});
    // Cap and stock must be in place before FinishStartup, because the reminder is expected as
    // soon as that returns.
    player.itemStock.itemIdToQuantity.Set(FUEL, 20);
    FinishStartup();
    ASSERT_TRUE(IsScheduled("PVE_ENERGY"));

    Get<LoadingScreenModel>().FireTappedToPlay();
    EXPECT_TRUE(IsScheduled("PVE_ENERGY"));

    GameAccessor::Execute(ToggleNotificationCommand{.notificationType = NotificationFamily::ENERGY, .isOn = false});
    EXPECT_FALSE(IsScheduled("PVE_ENERGY"));
    // No frame runs between the switches and the checks, so the command itself has to remove the
    // reminder and schedule it again.
    GameAccessor::Execute(ToggleNotificationCommand{.notificationType = NotificationFamily::ENERGY, .isOn = true});
    EXPECT_TRUE(IsScheduled("PVE_ENERGY"));
}

} // namespace
} // namespace Halberd
