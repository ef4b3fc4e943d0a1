/*
 * Checks when a badge counts as new and how badge changes reach the preferences. The fixture fixes
 * the server time and puts one running event into the event model, and the tests then drive the
 * badges from outside: by state changes, by the signals of the mail and player models, by a
 * command, or by setting a count. What a test changes in a config reaches the model directly, but
 * the badges look at it only at the next hub entry or hub signal.
 */
#include "engine/device/Preferences.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/mail/MailBoxModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/meta/badges/BadgeCommands.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using enum BadgeNotificationEnum;

constexpr uint32_t EVENT_ID = 12;

class BadgeNotifications : public GameTest
{
protected:
    BadgeNotifications()
    {
        UseEmptyScenes();
        Get<DateModel>().SetServerUTC("2026-03-02T12:00:00Z");
        event->eventId = EVENT_ID;
        event->isTimeZoneGlobal = true;
        event->startingTime = "2026-03-01T00:00:00Z";
        Get<EventModel>().idToEventConfig.Set(EVENT_ID, event);
    }

    // Goes by way of another state, so that the hub is entered afresh even when it was already the
    // current state.
    void EnterHub()
    {
        States().ChangeState<PVECampaignChoiceState>();
        States().ChangeState<HUBState>();
        RunFrames();
    }

    BadgeNotificationModel& badges = Get<BadgeNotificationModel>();
    // Shared with the event model, so a test can move the start in place without setting the event
    // again.
    const Ref<EventConfig> event = New<EventConfig>();
};

TEST_F(BadgeNotifications, AnEventIsNewAtEachOfItsStartsUntilItsChoiceIsShown)
{
    EnterHub();
    EXPECT_TRUE(badges.IsNew(EVENT));
    EXPECT_TRUE(badges.IsNew(EVENT, "12"));

    // Showing the choice clears the badge of event 12 at once, while the general one stays until
    // the hub is entered again.
    States().ChangeState<EventCampaignChoiceState>();
    EXPECT_FALSE(badges.IsNew(EVENT, "12"));
    EXPECT_TRUE(badges.IsNew(EVENT));
    EnterHub();
    EXPECT_FALSE(badges.IsNew(EVENT));

    // Both starts lie before the server time of noon on 2 March, so the event is running either
    // way. Only the changed start makes it new again.
    event->startingTime = "2026-03-02T00:00:00Z";
    EnterHub();
    EXPECT_TRUE(badges.IsNew(EVENT, "12"));
}

TEST_F(BadgeNotifications, TheInboxIsNewOnlyWhenTheHubFindsMoreUnreadMailThanItRecorded)
{
    MailBoxModel& mail = Get<MailBoxModel>();
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    mail.unreadMailQuantity = 2;
    mail.mailUpdated.Execute("a");
    // Two unread mails are no news here, neither at the mail signal nor at the hub's. The 3 below
    // exceeds the 2 already known.
    EXPECT_FALSE(badges.IsNew(INBOX));
    player.hubInfoUpdated.Execute();
    EXPECT_FALSE(badges.IsNew(INBOX));

    mail.unreadMailQuantity = 3;
    player.hubInfoUpdated.Execute();
    EXPECT_TRUE(badges.IsNew(INBOX));
    EXPECT_EQ(badges.GetInt(INBOX), 3);
}

TEST_F(BadgeNotifications, AGuildWarThatStartsIsNewButAFirstEnlistmentIsNot)
{
    auto guild = New<GuildConfig>();
    guild->warState = GuildPvpState::ENLISTMENT;
    Get<GuildModel>().ownGuild = guild;
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    Get<MailBoxModel>().unreadMailQuantity = 0;
    player.hubInfoUpdated.Execute();
    EXPECT_FALSE(badges.IsNew(GUILD));

    // The model holds this same guild, so the next hub signal finds the step from enlistment to
    // war.
    guild->warState = GuildPvpState::WAR;
    player.hubInfoUpdated.Execute();
    EXPECT_TRUE(badges.IsNew(GUILD));
    EXPECT_TRUE(badges.IsNew(GUILD_WAR));

    GameAccessor::Dispatch(DisplayBadgeNotificationCommand{.BadgeNotificationEnum = GUILD});
    RunFrames();
    EXPECT_FALSE(badges.IsNew(GUILD));
}

TEST_F(BadgeNotifications, TheChangesOfAFrameAreSavedOnceInTheirStoredForm)
{
    // Two changes in one frame: nothing is stored before the frame runs, and then only the last
    // value, 3, written as text.
    badges.SetInt(INBOX, 1);
    badges.SetInt(INBOX, 3);
    Preferences& preferences = Global<Preferences>();
    EXPECT_FALSE(preferences.HasKey("INBOX"));
    RunFrames();
    EXPECT_EQ(preferences.GetString("INBOX"),
              R"({"Badge_Notifications":[{"Name":"RA1_QMVR_Badge_NotificationInt","Value":"3"}]})");
    EXPECT_FALSE(badges.RequireSave());
}

} // namespace
} // namespace Testing
