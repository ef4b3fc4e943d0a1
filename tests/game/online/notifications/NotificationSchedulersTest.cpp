/*
 * Checks when local notifications are scheduled for energy, PvP, store draws, guild wars and
 * inactivity, and how the configuration rows are parsed. A scheduler is built with a configuration
 * and the constants, then bound to the models; it schedules on binding or when a model raises an
 * update, and the tests read the dates back from NotificationManager. The clock stands at noon on
 * 2 March, so expected dates follow by plain arithmetic. Quiet hours, a range in days and the
 * notification's type decide whether a date is moved, dropped or replaced.
 */
#include "engine/logging/SharedSymbols.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/notifications/NotificationParser.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/online/notifications/NotificationManager.h"
#include "game/online/notifications/schedulers/EnergyNotificationSchedulers.h"
#include "game/online/notifications/schedulers/GuildWarNotificationScheduler.h"
#include "game/online/notifications/schedulers/InactivityNotificationScheduler.h"
#include "game/online/notifications/schedulers/PvpNotificationSchedulers.h"
#include "game/online/notifications/schedulers/StoreNotificationScheduler.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/notifications/RecordingDisplay.h"
#include "support/TestPaths.h"
#include "support/game/LocalizedTest.h"

namespace Halberd {
namespace {

using Dates = std::vector<DateTime>;

constexpr uint32_t ENERGY = 11;
constexpr uint32_t CASH = 12;

// Gives the device's local time; the clock and the models' date texts are set from it through
// ToUniversalTime.
DateTime March(int day, int hour, int minute = 0)
{
    return DateTime(2026, 3, day, hour, minute);
}

/// A device on which it is noon on 2 March.
class NotificationSchedulersTest : public Testing::LocalizedTest
{
protected:
    NotificationSchedulersTest()
    {
        Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED = true;
        SetGlobal<INotifications>(
            std::make_unique<DesktopNotifications>(_folder.Path(), std::make_unique<RecordingDisplay>(), ""));
        // Set before any scheduler is bound, since the range and the refill times count from now.
        TestClock().startUtc = March(2, 12).ToUniversalTime();
        SetQuietHours(22, 8);
        // Only ENERGY gets a maximum, 100. CASH has none, so a scheduler for it has no full stock
        // to wait for.
        items->itemRefreshesById.Add(ENERGY, {.maxValue = 100});
    }

    ~NotificationSchedulersTest() override
    {
        // The notifications save into the folder as they close, so they go before it does.
        SetGlobal<INotifications>(nullptr);
    }

    void SetQuietHours(float start, float end)
    {
        constants->constantsById.Set(ConstantsIdHelper::NOTIFICATION_SNOOZE_START_HOUR, start);
        constants->constantsById.Set(ConstantsIdHelper::NOTIFICATION_SNOOZE_END_HOUR, end);
    }

    // Binding alone can schedule, so some tests read the dates straight after it. Tests that raise
    // model updates later hold on to the returned scheduler.
    template <class Scheduler, class... Args>
    Ref<Scheduler> Bind(Args... args)
    {
        const auto scheduler = New<Scheduler>(config, *constants, args...);
        scheduler->BindModel({items, player, guilds, pvp, store});
        return scheduler;
    }

    // The dates come in the manager's order, not sorted by time: a replaced notification moves to
    // the end.
    static Dates Scheduled()
    {
        Dates dates;
        for (const Notification& notification : Global<NotificationManager>().GetScheduledNotifications()) {
            dates.push_back(notification.time);
        }
        return dates;
    }

    // Repeated calls in one test use the same type, so each replaces the notification before it
    // and the result is one date or none.
    Dates ScheduledFor(DateTime due)
    {
        pvp->endDate = due;
        Bind<PvpEndNotificationScheduler>();
        return Scheduled();
    }

    Testing::TemporaryFolder _folder;
    // Shared by the schedulers of a test, which may change it between two bindings. The default
    // type serves whichever scheduler is bound.
    NotificationConfig config{.id = NotificationType::GUILD_WAR_ENDING, .maxRangeInDays = 3};
    Ref<ConstantsConfigModel> constants = New<ConstantsConfigModel>();
    Ref<ItemsConfigModel> items = New<ItemsConfigModel>();
    Ref<PlayerProgressionModel> player = New<PlayerProgressionModel>();
    Ref<GuildModel> guilds = New<GuildModel>();
    Ref<PvpModel> pvp = New<PvpModel>();
    Ref<StoreModel> store = New<StoreModel>();
};

TEST_F(NotificationSchedulersTest, TheFileGivesItsLocalRows)
{
    OrderedMap<NotificationType, NotificationConfig> configs;
    // The remote row is left out silently, the local row with the family "Shop" is left out with a
    // warning, and only row 100 remains. Mode and family are read without regard to case.
    NotificationParser::Parse(R"({"Notification_Define": [
        {"Notification_Key": 104, "Family": "PVP", "Mode": "remote"},
        {"Notification_Key": 102, "Family": "Shop", "Mode": "LOCAL"},
        {"Notification_Key": 100, "Family": "energy", "Mode": "Local", "Cancel_notif": 1}]})",
                              configs);

    EXPECT_EQ(configs.Keys(), std::vector{NotificationType::PVE_ENERGY});
    EXPECT_EQ(configs.At(NotificationType::PVE_ENERGY).family, NotificationFamily::ENERGY);
    EXPECT_TRUE(configs.At(NotificationType::PVE_ENERGY).cancelOnSnoozeZone);
    EXPECT_EQ(console.Take("Notification 102 has an unknown mode or family"), 1);
}

TEST_F(NotificationSchedulersTest, TheQuietHoursPutANotificationOffAndNeverBringItForward)
{
    // The window from 22 to 8 crosses midnight: 23:30 on the 3rd moves to 8:00 on the 4th, while
    // 3:10 moves to 8:00 of the same day. The starting hour 22:00 is already quiet.
    EXPECT_EQ(ScheduledFor(March(3, 23, 30)), Dates{March(4, 8)});
    EXPECT_EQ(ScheduledFor(March(3, 22)), Dates{March(4, 8)});
    EXPECT_EQ(ScheduledFor(March(3, 3, 10)), Dates{March(3, 8)});
    EXPECT_EQ(ScheduledFor(March(3, 8, 30)), Dates{March(3, 8, 30)});

    SetQuietHours(1, 8);
    EXPECT_EQ(ScheduledFor(March(3, 1, 30)), Dates{March(3, 1, 30)});
    // Here the window lies within one day, so 2:00 moves to 8:00 on the same date.
    EXPECT_EQ(ScheduledFor(March(3, 2)), Dates{March(3, 8)});

    config.cancelOnSnoozeZone = true;
    // With the flag set, the date is dropped instead of moved, and the notification left by the
    // call before is gone as well.
    EXPECT_EQ(ScheduledFor(March(3, 2)), Dates{});
}

TEST_F(NotificationSchedulersTest, OnlyWholeDaysCountAgainstTheRange)
{
    // From noon on the 2nd to 8:00 on the 6th is 3 days and 20 hours, which counts as 3 and fits
    // the range of 3. Noon on the 6th makes 4 whole days and is refused.
    EXPECT_EQ(ScheduledFor(March(6, 8)), Dates{March(6, 8)});
    EXPECT_EQ(ScheduledFor(March(6, 12)), Dates{});
}

TEST_F(NotificationSchedulersTest, ANotificationReplacesOnlyThatOfItsOwnType)
{
    pvp->endDate = March(3, 10);
    const auto scheduler = Bind<PvpRewardNotificationScheduler>();
    // The scheduler bound above keeps the type it was built with, so this change affects only the
    // next one.
    config.id = NotificationType::INACTIVITY_SHORT;
    Bind<InactivityNotificationScheduler>(2);

    pvp->endDate = March(3, 15);
    // The flag false leaves the schedule as it was, although the model's end date has changed;
    // only true makes the scheduler read it again.
    pvp->infoUpdated.Execute(false);
    EXPECT_EQ(Scheduled(), (Dates{March(3, 10), March(4, 12)}));
    pvp->infoUpdated.Execute(true);
    // The reward moved from 10:00 to 15:00 on the 3rd, while the inactivity notice, two days from
    // now, stayed.
    EXPECT_EQ(Scheduled(), (Dates{March(4, 12), March(3, 15)}));
}

TEST_F(NotificationSchedulersTest, EnergyIsAnnouncedOnceATenthIsMissing)
{
    // With 91 of 100 only 9 are missing, which is too few to announce.
    player->itemStock.itemIdToQuantity.Add(ENERGY, 91);
    const auto uncapped = Bind<EnergyNotificationScheduler>(CASH, 10.0f, 300.0f);
    const auto scheduler = Bind<EnergyNotificationScheduler>(ENERGY, 10.0f, 300.0f);
    EXPECT_EQ(Scheduled(), Dates{});

    player->RemoveItems(ENERGY, 1);
    // Now 10 are missing, and at 300 seconds each they take 3000 seconds, so the stock is full 50
    // minutes after noon.
    EXPECT_EQ(Scheduled(), Dates{March(2, 12, 50)});

    scheduler->UnbindModel();
    // Still bound, the scheduler would see 30 missing and move the date to 14:30. The date staying
    // at 12:50 shows that it no longer listens.
    player->RemoveItems(ENERGY, 20);
    EXPECT_EQ(Scheduled(), Dates{March(2, 12, 50)});
}

TEST_F(NotificationSchedulersTest, PvpEnergyWaitsForTheUnlock)
{
    const auto scheduler = Bind<PvpEnergyNotificationScheduler>(ENERGY, 10.0f, 36.0f);
    EXPECT_EQ(Scheduled(), Dates{});

    player->InitPlayerUnlockables({UnlockableType::PVP});
    // Unlocking is enough to schedule, without a change of the stock. The stock is empty, so 100
    // missing at 36 seconds each take one hour.
    EXPECT_EQ(Scheduled(), Dates{March(2, 13)});
}

TEST_F(NotificationSchedulersTest, TheEarliestReadableFreeDrawIsAnnounced)
{
    const auto scheduler = Bind<StoreNotificationScheduler>();
    const auto addGacha = [&](int freeStack, std::string freeNext) {
        const Ref<StoreOffer>& gacha = store->gachas.emplace_back(New<StoreOffer>());
        gacha->type = StoreOfferTypeEnum::GACHA;
        gacha->freeStack = freeStack;
        gacha->freeNext = std::move(freeNext);
    };
    // The first draw's date cannot be read and the second has no free draw in its stack, so 13:00
    // does not count. Of the remaining two, 15:00 is the earlier.
    addGacha(1, "soon");
    addGacha(0, March(2, 13).ToUniversalTime().ToIsoText());
    addGacha(1, March(2, 15).ToUniversalTime().ToIsoText());
    addGacha(1, March(2, 18).ToUniversalTime().ToIsoText());

    store->offersUpdated.Execute();
    EXPECT_EQ(Scheduled(), Dates{March(2, 15)});
}

TEST_F(NotificationSchedulersTest, AWarPhaseIsAnnouncedAnHourBeforeItEnds)
{
    const auto scheduler = Bind<GuildWarNotificationScheduler>();
    guilds->ownGuild = New<GuildConfig>();
    // The war has no end date yet, so the update warns instead of scheduling.
    guilds->ownGuild->warState = GuildPvpState::WAR;
    scheduler->Update();
    EXPECT_EQ(console.Take("Cannot schedule Guild WAR notification due to null or empty end date."), 1);

    guilds->ownGuild->warStateEnd = March(3, 18).ToUniversalTime().ToIsoText() + "Z";
    // The end date can be read now, but enlistment is not a phase that gets announced.
    guilds->ownGuild->warState = GuildPvpState::ENLISTMENT;
    scheduler->Update();
    EXPECT_EQ(Scheduled(), Dates{});

    guilds->ownGuild->warState = GuildPvpState::WAR;
    // The hub's update makes the scheduler look again by itself. The war ends at 18:00, so the
    // notice is due at 17:00.
    guilds->guildHubInfoUpdated.Execute();
    EXPECT_EQ(Scheduled(), Dates{March(3, 17)});
}

} // namespace
} // namespace Halberd
