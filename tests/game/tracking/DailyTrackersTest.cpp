/*
 * Checks the reports on daily objectives, on play sessions counted per day, and on the daily
 * reward popup. The fixture sets the clock before it creates the context, because the expected
 * cycle, time and session number follow from that start. Tests then change the player's
 * progression or show a popup, and read the reports after frames have run. The context has an
 * activity tracker of its own, so one made by a test is a second one and counts as another run of
 * the day.
 */
#include "game/tracking/events/DailyTrackers.h"
#include "base/types/TypeRegistry.h"
#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "game/data/login-rewards/DailyLoginRewardsConfigModel.h"
#include "game/data/login-rewards/DailyLoginType.h"
#include "game/data/login-rewards/LifetimeLoginRewardsConfigModel.h"
#include "game/data/objectives/ObjectiveConfig.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "support/game/TrackingTest.h"

namespace Halberd {
namespace {

/// Stands for the daily reward popup where the game does not have it yet: the tracker knows that popup by its name.
class DailyRewardPopup final : public IPopup
{
    DECLARE_TYPE(DailyRewardPopup, IPopup);
};

class OtherPopup final : public IPopup
{
    DECLARE_TYPE(OtherPopup, IPopup);
};

class DailyTrackersTest : public Testing::TrackingTest
{
protected:
    DailyTrackersTest() : TrackingTest(ContextStart::LATER)
    {
        // The evening hour 21:30 is expected back as 0930, so daily_time is on a twelve-hour
        // clock.
        TestClock().startUtc = DateTime(2026, 12, 18, 21, 30);
        CreateContext();
        UseEmptyScenes();
        StartOnlineServices();
    }

    static void AddObjective(uint32_t objectiveId, std::string referenceId)
    {
        // Files the objective under its id, from which the tracker gets the reference it reports;
        // an id not filed here gives a console error instead, as 14 does below.
        const auto objective = New<ObjectiveConfig>();
        objective->referenceId = std::move(referenceId);
        Get<ObjectivesConfigModel>().objectivesById.Set(objectiveId, objective);
    }

    /// As the popup manager shows the popup and the player then puts it away.
    static void ShowAndHide(const TypeInfo& popupType)
    {
        SceneObject& owner = SceneObject::Create(popupType.Name());
        IPopup& popup = static_cast<IPopup&>(owner.AddComponent(popupType.Create<Component>()));
        GameAccessor::Popup().currentPopupChanged.Raise(&popup);
        popup.hideStarted.Raise(popup);
        // The second hideStarted must add nothing: two showings of the reward popup give two
        // reports, not four.
        popup.hideStarted.Raise(popup);
        owner.Destroy();
    }

    static const TypeInfo& DailyRewardPopupType()
    {
        TypeRegistry& registry = Global<TypeRegistry>();
        // Registers the class above only when no type has that name yet, so repeated calls do not
        // add it twice.
        if (!registry.Find(DailyLoginTracker::DAILY_REWARD_POPUP)) {
            registry.Add<DailyRewardPopup>();
        }
        return registry.At(DailyLoginTracker::DAILY_REWARD_POPUP);
    }
};

TEST_F(DailyTrackersTest, ObjectivesAreToldOnceAsTheyAreCompletedAndAsTheyAreCollected)
{
    AddObjective(11, "daily_win_3");
    AddObjective(12, "daily_train_1");
    AddObjective(13, "daily_craft_2");
    PlayerProgressionModel& progression = Get<PlayerProgressionModel>();
    progression.SetCompletedObjectiveIds({11, 12, 13});
    Get<ObjectiveModel>().NotifyObjectiveRewardsClaimed(12);
    // Ids 11 to 13 come again and must not be told again; only 14 is new, and it has no
    // configuration.
    progression.SetCompletedObjectiveIds({11, 12, 13, 14});
    RunFrames();

    std::vector<std::string> reports;
    for (const Json& activity : Sent("DAILY_ACTIVITIES")) {
        reports.push_back(activity.At("daily_activity_id").AsText() + " " +
                          activity.At("daily_activity_state").AsText());
        EXPECT_EQ(activity.At("daily_cycle").AsText(), "20261218");
        EXPECT_EQ(activity.At("daily_time").AsText(), "0930");
        EXPECT_EQ(activity.At("daily_session").AsInt64(), 1);
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"daily_win_3 completed", "daily_train_1 completed",
                                                 "daily_craft_2 completed", "daily_train_1 collected"}));
    EXPECT_EQ(console.Take("Cannot send objective claimed event as objective 14 cannot be found."), 1);
}

TEST_F(DailyTrackersTest, ObjectivesCompletedBeforeTheTrackerExistedAreNotTold)
{
    AddObjective(11, "daily_win_3");
    Get<PlayerProgressionModel>().SetCompletedObjectiveIds({11});
    const auto later = New<DailyActivityTracker>();
    // Any report from the second tracker fails the test: 11 was complete before it was made, and
    // listing it twice makes it no newer.
    later->SetSendDelegate([](const std::string& name, const std::optional<std::string>&) { ADD_FAILURE() << name; });
    Get<PlayerProgressionModel>().SetCompletedObjectiveIds({11, 11});
    later->DisposeEvent();
    RunFrames();
    // The one report is from the context's own tracker, which was there when 11 was completed.
    EXPECT_EQ(Sent("DAILY_ACTIVITIES").size(), 1u);
}

TEST_F(DailyTrackersTest, EachRunOfADayIsCountedOnTheDevice)
{
    const Preferences& preferences = Global<Preferences>();
    // The stored day is the year plus the day of the year, here 2026 + 352 = 2378.
    EXPECT_EQ(preferences.GetInt(PrefHelper::SESSION_LAST_DATE), 2026 + 352);
    EXPECT_EQ(preferences.GetInt(PrefHelper::SESSION_DAILY_COUNT), 1);
    // Making a tracker is what counts a run: the fixture's context gave 1, and this one gives 2.
    New<DailyActivityTracker>()->DisposeEvent();
    EXPECT_EQ(preferences.GetInt(PrefHelper::SESSION_DAILY_COUNT), 2);

    // With the clock on the next day, the count starts at 1 again.
    TestClock().startUtc = DateTime(2026, 12, 19, 0, 5);
    New<DailyActivityTracker>()->DisposeEvent();
    EXPECT_EQ(preferences.GetInt(PrefHelper::SESSION_LAST_DATE), 2026 + 353);
    EXPECT_EQ(preferences.GetInt(PrefHelper::SESSION_DAILY_COUNT), 1);
}

TEST_F(DailyTrackersTest, PuttingTheDailyRewardPopupAwayTellsBothRewards)
{
    Get<DailyLoginRewardsConfigModel>().dailyRewardsById.Set(
        5, {{.id = 5, .setIdReference = "december_day1"}, {.id = 5, .setIdReference = "december_day2"}});
    Get<LifetimeLoginRewardsConfigModel>().lifetimeLoginRewardConfigs = {{.idReference = "veteran_tier1", .end = 10}};
    PlayerProgressionModel& progression = Get<PlayerProgressionModel>();
    progression.dailyLoginMonthReference = 5;
    // Counts from zero into the two rewards under month reference 5, so 1 picks december_day2 and
    // 2 lies past the end.
    progression.uniqueDailyLoginsMonth = 1;
    // Ten logins still fall in the tier that ends at 10 while LIFETIME is available; once that is
    // cleared, the same ten give no tier.
    progression.uniqueDailyLoginsLifetime = 10;
    progression.availableDailyLogins = {DailyLoginType::DAILY, DailyLoginType::LIFETIME};
    ShowAndHide(DailyRewardPopupType());
    ShowAndHide(TypeOf<OtherPopup>());
    progression.availableDailyLogins.clear();
    progression.uniqueDailyLoginsMonth = 2;
    ShowAndHide(DailyRewardPopupType());
    RunFrames();

    const std::vector<Json> sent = Sent("DAILY_REWARD");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Json::Parse(R"({"daily_reward_id": "december_day2", "daily_reward_count": 1,
        "daily_reward_state": "available", "daily_lifetime_tier": "veteran_tier1",
        "daily_lifetime_state": "available"})"));
    // Past the month's last day, and past the last tier once it is claimed.
    EXPECT_EQ(sent[1], Json::Parse(R"({"daily_reward_id": "", "daily_reward_count": 2,
        "daily_reward_state": "collected", "daily_lifetime_tier": null, "daily_lifetime_state": "in progress"})"));
}

} // namespace
} // namespace Halberd
