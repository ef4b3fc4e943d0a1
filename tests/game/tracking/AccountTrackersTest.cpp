/*
 * Checks the reports that account trackers send when models, popups and game states change. Most
 * tests start the online services, raise a model's event or change state, run frames and then read
 * the sent reports by event name as JSON. The iOS test makes its trackers by hand and catches what
 * they send in a list of its own. The expected JSON is mostly compared whole, so a renamed field
 * or a changed default fails as well as a wrong value.
 */
#include "game/tracking/events/AccountTrackers.h"
#include "base/types/TypeRegistry.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/FrameTime.h"
#include "engine/scene/SceneObject.h"
#include "framework/game/Game.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "game/data/mail/MailBoxModel.h"
#include "game/data/mail/MailConfig.h"
#include "game/data/moderation/NameRegistrationModel.h"
#include "game/data/motd/MOTDModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/social/SocialModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/tracking/events/PopupTrackers.h"
#include "support/game/TrackingTest.h"

namespace Halberd {
namespace {

/// Stands for the message-of-the-day popup where the game does not have it yet: the tracker knows it by its name.
class MOTDPopup final : public IPopup
{
    DECLARE_TYPE(MOTDPopup, IPopup);
};

// Empty scenes are set up before the services start, so state changes in the tests need no real
// scene content.
class AccountTrackersTest : public Testing::TrackingTest
{
protected:
    AccountTrackersTest()
    {
        UseEmptyScenes();
        StartOnlineServices();
    }

    static Ref<MOTDItemConfig> Message(std::string key)
    {
        const auto message = New<MOTDItemConfig>();
        message->key = std::move(key);
        return message;
    }

    /// As the popup manager makes the message of the day the current popup.
    static void ShowMotdPopup()
    {
        TypeRegistry& registry = Global<TypeRegistry>();
        if (!registry.Find(MotdExitTracker::MOTD_POPUP)) {
            registry.Add<MOTDPopup>();
        }
        const TypeInfo& type = registry.At(MotdExitTracker::MOTD_POPUP);
        SceneObject& owner = SceneObject::Create(type.Name());
        // The type is found by name and created as a plain component, so the cast holds only while
        // the registered type derives from IPopup.
        auto& popup = static_cast<IPopup&>(owner.AddComponent(type.Create<Component>()));
        // Raised while the popup still exists; its owner is destroyed afterwards, so a listener
        // may not count on the popup later.
        GameAccessor::Popup().currentPopupChanged.Raise(&popup);
        owner.Destroy();
    }
};

TEST_F(AccountTrackersTest, OnAndroidOnlyTheSignInToPlayGamesIsTold)
{
    // An Android build has no Game Center model, and its tracker binds nothing.
    EXPECT_FALSE(GameAccessor::GetModel<GameCenterModel>());
    Get<GooglePlayGamesModel>().InvokeLoggedIn();
    RunFrames();
    const std::vector<Json> sent = Sent("player.authentication");
    ASSERT_EQ(sent.size(), 1u);
    // Year of birth and gender are sent even when unknown, as 0 and an empty text.
    EXPECT_EQ(sent[0], Json::Parse(R"({"provider": "Google", "yearOfBirth": 0, "gender": ""})"));
}

TEST_F(AccountTrackersTest, OnIosOnlyTheSignInToGameCenterIsTold)
{
    SharedSymbols& symbols = Global<SharedSymbols>();
    // The platform switches and the Game Center model are set up before the trackers are made, so
    // the trackers find an iOS build from the start.
    symbols.IS_TARGETING_ANDROID = false;
    symbols.IS_TARGETING_IOS = true;
    GameCenterModel& gameCenter = Game::Instance().models.CreateModel<GameCenterModel>();
    std::vector<std::string> told;
    const auto record = [&](const Ref<Tracker>& tracker) {
        // Sends are redirected into the list, which keeps just the provider. A tracker that sent
        // no text would make value() throw, and the test would fail.
        tracker->SetSendDelegate({tracker.Get(), [&](const std::string&, const std::optional<std::string>& text) {
                                      told.push_back(Json::Parse(text.value()).At("provider").AsText());
                                  }});
    };
    const Ref<Tracker> apple = New<GameCenterAuthTracker>();
    const Ref<Tracker> google = New<GoogleAuthTracker>();
    record(apple);
    record(google);
    gameCenter.InvokeLoggedIn();
    // The Google sign-in is raised too, so the single "Apple" shows that its tracker stays silent
    // on iOS.
    Get<GooglePlayGamesModel>().InvokeLoggedIn();
    EXPECT_EQ(told, (std::vector<std::string>{"Apple"}));

    // Disposed, it tells no more.
    apple->Dispose();
    gameCenter.InvokeLoggedIn();
    // Still one entry: the second Game Center sign-in came after the tracker was disposed.
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(AccountTrackersTest, TheTrackingPermissionPopupIsToldAsItShowsAndAsItIsAnswered)
{
    TrackingModel& tracking = Get<TrackingModel>();
    // The popup has no answer yet while it is showing, so its report carries the text "NULL" as
    // value. Each confirmed status then makes a report of its own.
    tracking.iosAttPopupStarted.Execute();
    tracking.iosAttStatusConfirmed.Execute(AppTrackingTransparencyStatus::Denied);
    tracking.iosAttStatusConfirmed.Execute(AppTrackingTransparencyStatus::Restricted);
    RunFrames();
    std::vector<std::string> reports;
    for (const Json& permission : Sent("player.attpopup")) {
        reports.push_back(permission.At("source").AsText() + " " + permission.At("value").AsText());
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"shown NULL", "result Denied", "result Restricted"}));
}

TEST_F(AccountTrackersTest, TheModerationsVerdictOnANameIsTold)
{
    ProfanityCheckerResponse response;
    response.text = "Ada Quill";
    response.status = true;
    Get<NameRegistrationModel>().OnModerationResponse(response);
    RunFrames();
    const std::vector<Json> sent = Sent("NAME_REGISTRATION");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Json::Parse(R"({"user_input": "Ada Quill", "status": true})"));
}

TEST_F(AccountTrackersTest, EachMailOpenedOrCollectedIsToldWithItsConfiguration)
{
    MailBoxModel& mailBox = Get<MailBoxModel>();
    const auto mail = New<MailConfig>();
    // The report's fields come from this configuration, not from the key "m1" under which the box
    // holds the mail.
    mail->details = New<NetworkMailResponseModel>();
    mail->details->configuration = MailConfiguration{.id = "welcome_3", .title = "Welcome", .templateName = "gift"};
    mailBox.messages.Set("m1", mail);
    mailBox.messages.Set("m2", New<MailConfig>());
    mailBox.mailUpdated.Execute("m1");
    // Three cases of a claimed reward: m1 has a configuration, m2 is in the box without details,
    // and m3 is not in the box at all.
    for (const char* mailId : {"m1", "m2", "m3"}) {
        mailBox.mailRewardClaimed.Execute(mailId);
    }
    RunFrames();

    const std::vector<Json> sent = Sent("INBOX_MESSAGE");
    // One opened mail and three collected ones.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], Json::Parse(R"({"inbox_message_id": "welcome_3", "inbox_message_action": "open",
        "inbox_message_template": "gift", "inbox_message_title": "Welcome"})"));
    EXPECT_EQ(sent[1].At("inbox_message_action").AsText(), "collect");
    // A mail without details and an unknown id are still told, with empty texts in place of the
    // configuration.
    for (const Json& unknown : {sent[2], sent[3]}) {
        EXPECT_EQ(unknown, Json::Parse(R"({"inbox_message_id": "", "inbox_message_action": "collect",
            "inbox_message_template": "", "inbox_message_title": ""})"));
    }
}

TEST_F(AccountTrackersTest, LeavingTheMessageOfTheDayTellsWhatWasShownAndForHowLong)
{
    MOTDModel& motd = Get<MOTDModel>();
    const Ref<MOTDItemConfig> sale = Message("spring_sale");
    // Two messages were displayed but one was visited, so the count is 2, the ids are joined by a
    // comma, and the viewed list holds the sale alone.
    motd.messagesDisplayed = {sale, Message("patch_notes")};
    motd.messagesVisited.Add(sale);
    // The popup has to become current before the clock moves, since the time shown is counted from
    // then.
    ShowMotdPopup();
    // 12.7 seconds are reported as 12: the fraction is dropped, not rounded.
    Global<FrameTime>().gameTime += 12.7;
    motd.motdClosed.Execute({.attribution = "HUB", .exitReason = "exit"});
    // This exit comes from a click on a message's content, so it also names the offer and the
    // event, which the first report leaves out.
    motd.motdClosed.Execute({.offerReference = 4021,
                             .eventId = "winter_event",
                             .attribution = "MESSAGE_CONTENT",
                             .exitReason = "click_button"});
    RunFrames();

    const std::vector<Json> sent = Sent("MOTD_EXIT");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Json::Parse(R"({"motd_ad_count": 2, "motd_ad_id": "spring_sale,patch_notes",
        "motd_time": 12, "motd_ad_view": "spring_sale", "motd_attribution_screen": "HUB", "motd_exit": "exit"})"));
    EXPECT_EQ(sent[1].At("motd_sale_id").AsInt64(), 4021);
    EXPECT_EQ(sent[1].At("motd_event_id").AsText(), "winter_event");
}

TEST_F(AccountTrackersTest, LeavingTheNewSoldierScreenTellsTheSoldierAndWhetherItsSheetWasOpened)
{
    const auto soldier = New<SoldierConfig>();
    // The number is the key in the configuration model; the report names the soldier by its
    // reference id instead.
    soldier->id = 501;
    soldier->referenceId = "sniper_vesna";
    Get<SoldiersConfigModel>().soldiersById.Set(501, soldier);
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    session.SetSelectedSoldierConfig(soldier);
    States().ChangeState<HUBState>();
    States().ChangeState<NewSoldierAvailableState>();
    // Going from the new soldier screen to the sheet counts as accepted and gives the first
    // report. Coming back and leaving for the hub gives the second, which is not accepted.
    // Entering the screen reports nothing.
    States().ChangeState<SoldierSheetState>();
    States().ChangeState<NewSoldierAvailableState>();
    States().ChangeState<HUBState>();
    RunFrames();

    const std::vector<Json> sent = Sent("NEW_SOLDIER_POPUP");
    // Two visits to the screen, two reports, in the order of leaving.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Json::Parse(R"({"soldier_id": "sniper_vesna", "new_soldier_location":
        "NewSoldierAvailableState", "new_soldier_accept": true})"));
    EXPECT_FALSE(sent[1].At("new_soldier_accept").AsBool());
}

TEST_F(AccountTrackersTest, ALogLineAskedForIsPassedOn)
{
    Get<TrackingModel>().RequestLogsTransmissionToKelva(TrackingModel::WARNING_SEVERITY, "guild.join", "full");
    RunFrames();
    const std::vector<Json> sent = Sent("player.debug");
    ASSERT_EQ(sent.size(), 1u);
    // The severity constant arrives as the text "Warning", and the other two arguments are passed
    // on unchanged.
    EXPECT_EQ(sent[0], Json::Parse(R"({"severity": "Warning", "action": "guild.join", "info": "full"})"));
}

} // namespace
} // namespace Halberd
