/*
 * Checks when the message popup is due and which messages a player may see. The fixture sets the
 * player's GUID, the server time and level 15; a test then publishes messages, finishes the
 * start-up and questions the service. The popup depends on a stored day number, while a message
 * depends on its level range, its offer or event, and a stored count of views. Conditions changed
 * after the start-up take effect on the next IsViewable call.
 */
#include "game/online/motd/MOTDService.h"

#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "game/data/events/EventModel.h"
#include "game/data/motd/MOTDModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

// The ending is the GUID that the fixture stores, so both have to change together.
constexpr char VIEWED_DAY_KEY[] = "RA1_QMVR_MOTD_VIEWED_DAY_abc";
constexpr uint32_t EVENT_ID = 77;

class MOTDServiceTest : public Testing::GameTest
{
protected:
    MOTDServiceTest()
    {
        Global<Preferences>().SetString(PrefHelper::GUID, "abc");
        Get<DateModel>().SetServerUTC(Time::UtcNow().ToIsoText());
        Get<PlayerProgressionModel>().playerLevel = 15;
    }

    MOTDService& Service() { return Get<MOTDService>(); }

    // Whole days since the Unix epoch on the local clock; the cast drops the part of the day that
    // has passed.
    static int Today() { return static_cast<int>((Time::LocalNow() - DateTime::UnixEpoch()).TotalDays()); }

    // The returned reference is the published message itself, so a test can still add conditions
    // to it.
    Ref<MOTDItemConfig> Publish(std::string key)
    {
        const auto message = New<MOTDItemConfig>();
        message->key = std::move(key);
        Get<MOTDModel>().messages.push_back(message);
        return message;
    }

    // The ID is fixed, so a second call replaces the first event. A negative number of days gives
    // an event that has already started.
    void AddEvent(double daysFromNow)
    {
        const auto event = New<EventConfig>();
        event->eventId = EVENT_ID;
        event->levelRequired = 10;
        event->isTimeZoneGlobal = true;
        event->startingTime = Time::UtcNow().AddDays(daysFromNow).ToIsoText();
        Get<EventModel>().idToEventConfig.Set(EVENT_ID, event);
    }

    /// How many views the message allows before it hides.
    int ViewsAllowed(const MOTDItemConfig& message)
    {
        int views = 0;
        // The bound of 20 ends the loop for a message without a view limit.
        while (Service().IsViewable(message) && views < 20) {
            Service().IncrementViewsCounter(message);
            ++views;
        }
        return views;
    }
};

TEST_F(MOTDServiceTest, ThePopupDoesNotOpenByItselfOnTheFirstDay)
{
    Publish("news");
    FinishStartup();
    EXPECT_FALSE(Service().IsMOTDAutoOpeningAvailableToday());
    // The start-up itself stores today when no day was stored before, which is why the popup is
    // not due.
    EXPECT_EQ(Global<Preferences>().GetInt(VIEWED_DAY_KEY), Today());
}

TEST_F(MOTDServiceTest, ADayBeforeTodayMakesThePopupDueUntilItCloses)
{
    Publish("news");
    // Yesterday's number makes the popup due; it stays due until MOTDClosed stores today's.
    Global<Preferences>().SetInt(VIEWED_DAY_KEY, Today() - 1);
    FinishStartup();
    EXPECT_TRUE(Service().IsMOTDAutoOpeningAvailableToday());

    Service().MOTDClosed();
    EXPECT_FALSE(Service().IsMOTDAutoOpeningAvailableToday());
    EXPECT_EQ(Global<Preferences>().GetInt(VIEWED_DAY_KEY), Today());
}

TEST_F(MOTDServiceTest, WithoutMessagesNothingIsDueOrWritten)
{
    FinishStartup();
    EXPECT_FALSE(Service().IsMOTDAutoOpeningAvailableToday());
    EXPECT_FALSE(Global<Preferences>().HasKey(VIEWED_DAY_KEY));

    // Opened from the hub, it still counts for the day.
    Service().MOTDClosed();
    EXPECT_EQ(Global<Preferences>().GetInt(VIEWED_DAY_KEY), Today());
}

TEST_F(MOTDServiceTest, ALevelRangeHoldsBothEnds)
{
    const Ref<MOTDItemConfig> message = Publish("veterans");
    message->level = MOTDLevelRange{.from = 10, .to = 20};
    FinishStartup();
    for (const auto& [level, isViewable] :
         std::vector<std::pair<int, bool>>{{9, false}, {10, true}, {20, true}, {21, false}}) {
        Get<PlayerProgressionModel>().playerLevel = level;
        EXPECT_EQ(Service().IsViewable(*message), isViewable) << level;
    }
}

TEST_F(MOTDServiceTest, AnOfferOrAnEventMustBeThere)
{
    const Ref<MOTDItemConfig> sale = Publish("sale");
    sale->offerId = "starter";
    const Ref<MOTDItemConfig> event = Publish("event");
    event->eventId = std::to_string(EVENT_ID);
    FinishStartup();
    EXPECT_FALSE(Service().IsViewable(*sale));
    EXPECT_FALSE(Service().IsViewable(*event));

    const auto offer = New<StoreOffer>();
    offer->identifier = "starter";
    Get<StoreModel>().offers.push_back(offer);
    EXPECT_TRUE(Service().IsViewable(*sale));

    AddEvent(/*daysFromNow=*/1);
    EXPECT_FALSE(Service().IsViewable(*event));
    // The event now started yesterday and needs level 10: at the fixture's level 15 it shows, at
    // level 9 it does not.
    AddEvent(/*daysFromNow=*/-1);
    EXPECT_TRUE(Service().IsViewable(*event));
    Get<PlayerProgressionModel>().playerLevel = 9;
    EXPECT_FALSE(Service().IsViewable(*event));
}

TEST_F(MOTDServiceTest, AnExpiredMessageAllowsFiveViewsLess)
{
    const Ref<MOTDItemConfig> current = Publish("current");
    current->schedule.maxViewCount = 3;
    const Ref<MOTDItemConfig> expired = Publish("expired");
    // An ended message is not hidden at once; its limit drops by five, so 8 allows 3 views, the
    // same as a current message with a limit of 3.
    expired->schedule.maxViewCount = 8;
    expired->schedule.global = true;
    expired->schedule.endTime = Time::UtcNow().AddDays(-1).ToIsoText();
    const Ref<MOTDItemConfig> unlimited = Publish("unlimited");
    FinishStartup();

    EXPECT_EQ(ViewsAllowed(*current), 3);
    EXPECT_EQ(ViewsAllowed(*expired), 3);
    // This 20 is the bound of the counting loop, not a limit of the message.
    EXPECT_EQ(ViewsAllowed(*unlimited), 20);
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::FormatMOTDViewsCount("current")), 3);
}

} // namespace
} // namespace Halberd
