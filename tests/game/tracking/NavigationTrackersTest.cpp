/*
 * Drives clicks, state changes, popup signals, scene loads, opened links and scheduled
 * notifications by hand, then checks the events that leave for them. A test raises the models'
 * signals, runs frames so that the events go out, and reads them back by name with Sent. Time
 * moves by writing FrameTime's gameTime, so the expected durations follow from the numbers in the
 * test. Scenes are empty, so a state can be entered without its real content.
 */
#include "base/object/Global.h"
#include "engine/loop/FrameTime.h"
#include "engine/scene/SceneObject.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/SceneModel.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/online/notifications/NotificationManager.h"
#include "game/presentation/buttons/ButtonsModel.h"
#include "game/ui/system/consent/GDPRPopup.h"
#include "support/game/TrackingTest.h"

namespace Halberd {
namespace {

class NavigationTrackersTest : public Testing::TrackingTest
{
protected:
    NavigationTrackersTest()
    {
        StartOnlineServices();
        UseEmptyScenes();
    }

    /// A button of the toolkit, as the screens have them.
    static HB_BaseButton& AddButton(const std::string& name)
    {
        auto& button = SceneObject::Create(name).AddComponent<HB_BaseButton>();
        Get<ButtonsModel>().AddButton(&button);
        return button;
    }
};

// Both orders are covered in one run: the hub is entered before its click, while the second click
// comes before the state it leads to. Two events in total mean that neither half of a pair was
// told on its own.
TEST_F(NavigationTrackersTest, AClickAndTheStateChangeItLeadsToAreToldOnceWhicheverComesFirst)
{
    HB_BaseButton& collection = AddButton("CollectionButton");
    HB_BaseButton& back = AddButton("BackButton");
    States().ChangeState<HUBState>();
    RunFrames();
    EXPECT_TRUE(Sent("UI_SCENE").empty());

    // The state change before any click waits for one.
    Global<FrameTime>().gameTime += 2.6;
    // This click completes the pending change to HUBState. The 2.6 seconds added since then come
    // out as the whole number 3 in ui_time, so the fraction is not cut off.
    collection.Click();
    // The badge is announced for the button's scene object and has to come before the click, since
    // the event carries the badge as it stands at that moment. The first button had no such signal
    // and reports false.
    Get<BadgeNotificationModel>().badgeNotificationTransformUpdated.Execute(&back.Owner(), true);
    back.Click();
    States().ChangeState<SoldierCollectionState>();
    RunFrames();

    const std::vector<Json> sent = Sent("UI_SCENE");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].At("ui_application_state").AsText(), "HUBState");
    EXPECT_EQ(sent[0].At("ui_button").AsText(), "CollectionButton");
    EXPECT_EQ(sent[0].At("ui_button_state").AsText(), "NORMAL");
    EXPECT_FALSE(sent[0].At("ui_button_badge").AsBool());
    EXPECT_EQ(sent[0].At("ui_time").AsInt64(), 3);
    EXPECT_EQ(sent[1].At("ui_previous_state").AsText(), "HUBState");
    EXPECT_EQ(sent[1].At("ui_application_state").AsText(), "SoldierCollectionState");
    EXPECT_EQ(sent[1].At("ui_button").AsText(), "BackButton");
    EXPECT_TRUE(sent[1].At("ui_button_badge").AsBool());
}

// A popup counts as a state of its own, told under its name with the namespace, while a flow state
// is told without one. Hiding leads back to the state beneath it.
TEST_F(NavigationTrackersTest, APopupIsToldWhenItShowsAndWhenItStartsToHideButNotWhenNoneIsLeft)
{
    States().ChangeState<HUBState>();
    auto& popup = SceneObject::Create("GDPRPopup").AddComponent<GDPRPopup>();
    GameAccessor::Popup().currentPopupChanged.Raise(&popup);
    popup.hideStarted.Raise(popup);
    // A repeated hide start, and then the change to no popup at all, must add nothing: the way
    // back to HUBState has already been told, so two moves remain.
    popup.hideStarted.Raise(popup);
    GameAccessor::Popup().currentPopupChanged.Raise(nullptr);
    RunFrames();

    std::vector<std::pair<std::string, std::string>> moves;
    for (const Json& move : Sent("UI_SCENE")) {
        moves.emplace_back(move.At("ui_previous_state").AsText(), move.At("ui_application_state").AsText());
    }
    EXPECT_EQ(moves, (std::vector<std::pair<std::string, std::string>>{{"HUBState", "Halberd::GDPRPopup"},
                                                                       {"Halberd::GDPRPopup", "HUBState"}}));
}

// The first completion has no LoadScene before it, so it counts from the creation of the trackers:
// 4 seconds. The next loads start at 4 and 5.5 and complete at 5.5 and 6, which gives 1.5 and 0.5.
// Loading the same scene twice shows that a start is replaced, not kept per name.
TEST_F(NavigationTrackersTest, ASceneLoadCountsFromItsOwnStartOrFromTheTrackersCreation)
{
    SceneModel& scenes = Get<SceneModel>();
    FrameTime& time = Global<FrameTime>();
    const double created = time.gameTime;
    time.gameTime = created + 4;
    scenes.sceneLoadCompleted.Execute("HUBScreen_2D");
    scenes.LoadScene("BattleScreen");
    time.gameTime = created + 5.5;
    scenes.sceneLoadCompleted.Execute("BattleScreen");
    scenes.LoadScene("BattleScreen");
    time.gameTime = created + 6;
    scenes.sceneLoadCompleted.Execute("BattleScreen");
    RunFrames();

    std::vector<std::pair<std::string, double>> loads;
    for (const Json& load : Sent("LOADING_SCENE")) {
        loads.emplace_back(load.At("scene").AsText(), load.At("time").AsDouble());
    }
    EXPECT_EQ(loads, (std::vector<std::pair<std::string, double>>{
                         {"HUBScreen_2D", 4}, {"BattleScreen", 1.5}, {"BattleScreen", 0.5}}));
}

TEST_F(NavigationTrackersTest, AnOpenedLinkAndAScheduledNotificationAreTold)
{
    ApplicationModel::UrlOpened().Execute("https://halberd.example/support");
    Notification notification;
    notification.time = Time::LocalNow().AddSeconds(3600);
    notification.data.Set("Enum_Id", "ENERGY_FULL");
    notification.data.Set("Family", "ENERGY");
    Global<NotificationManager>().ScheduleLocalNotification(notification);
    RunFrames();

    ASSERT_EQ(Sent("EXTERNAL_URL").size(), 1u);
    EXPECT_EQ(Sent("EXTERNAL_URL").at(0).At("url").AsText(), "https://halberd.example/support");
    const Json scheduled = Sent("notification.send").at(0);
    EXPECT_EQ(scheduled.At("notification_key").AsText(), "ENERGY_FULL");
    EXPECT_EQ(scheduled.At("notification_family").AsText(), "ENERGY");
    EXPECT_EQ(scheduled.At("notification_mode").AsText(), "local");
    // The schedule time is told as a delay in seconds, not as a date. The wall clock goes on
    // between building the notification and telling it, hence the tolerance of 2.
    EXPECT_NEAR(static_cast<double>(scheduled.At("notification_schedule_time").AsInt64()), 3600, 2);
}

} // namespace
} // namespace Halberd
