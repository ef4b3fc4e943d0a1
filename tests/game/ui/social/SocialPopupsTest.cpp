/*
 * Plays the sign-in question from the popup to the message sent to the server. The constructor
 * turns on the simulated sign-in, logs in and puts a known token in the model, so that the token
 * can be recognised in the message body. Tests then tap the popup's buttons and compare its
 * signals, the recorded HTTP messages and what is still showing.
 */
#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/popups/PopupManager.h"
#include "game/data/session/UIModel.h"
#include "game/data/social/SocialModel.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/social/GPGSLoginPopup.h"
#include "support/engine/Taps.h"
#include "support/game/SystemScreenTest.h"

namespace Halberd {
namespace {

/// The platform's sign-in question, with a played sign-in.
class SocialPopupsTest : public Testing::SystemScreenTest
{
protected:
    SocialPopupsTest()
    {
        Global<SharedSymbols>().IS_GOOGLEPLAY_SIMULATION_ENABLED_IN_EDITOR = true;
        LogIn();
        GooglePlayGamesModel& model = Get<GooglePlayGamesModel>();
        model.authToken = "P1";
    }

    GPGSLoginPopup& Open()
    {
        auto& popup =
            static_cast<GPGSLoginPopup&>(GameAccessor::Popup().Show(TypeOf<GPGSLoginPopup>(), [](IPopup&) {}));
        // The counters belong to the fixture, so they add up over all popups that one test opens.
        popup.confirmed.Bind({&popup, [this] { ++confirmations; }});
        popup.canceled.Bind({&popup, [this] { ++cancels; }});
        RunSeconds(1);
        return popup;
    }

    int SentLinks() const
    {
        return static_cast<int>(std::ranges::count_if(
            http.sent, [](const HttpMessage& message) { return message.url.ends_with("social.connect"); }));
    }

    int confirmations = 0;
    int cancels = 0;
};

TEST_F(SocialPopupsTest, YesSignsInOnceAndLinksTheAccount)
{
    Open();
    Shoot("sign-in-question");
    // The answer is prepared before the tap, so it is there when the link message goes out.
    http.Answer(R"({"result": {}})");
    SceneObject& yes = FindInPopups("GPGSLoginPopup/Root/Buttons/Confirm");
    Testing::Tap(yes);
    Testing::Tap(yes);
    ASSERT_TRUE(RunUntil([&] { return SentLinks() > 0; }));
    // The extra second gives a second link, caused by the second tap, time to show up before the
    // counts are compared.
    RunSeconds(1);
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(SentLinks(), 1);
    const auto link = std::ranges::find_if(
        http.sent, [](const HttpMessage& message) { return message.url.ends_with("social.connect"); });
    EXPECT_NE(link->body.find("socialId=P1"), std::string::npos) << link->body;
    EXPECT_FALSE(GameAccessor::Popup().IsShowingPopup());
    EXPECT_EQ(Global<Preferences>().GetInt("RA1_QMVR_GPGS_POPUP_DISPLAYED"), 1);
}

TEST_F(SocialPopupsTest, NoSendsNothingAndAFailedSignInTellsThePlayer)
{
    Open();
    TapOn("GPGSLoginPopup/Root/Buttons/Cancel");
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(GameAccessor::Popup().IsShowingPopup());

    // Set only after the refusal has been checked, so that it affects the second popup alone.
    Global<SharedSymbols>().IS_GOOGLEPLAY_FAILURE_SIMULATION_ENABLED = true;
    Open();
    TapOn("GPGSLoginPopup/Root/Buttons/Confirm");
    RunSeconds(1);
    EXPECT_EQ(FindInPopups("YesPopup/Root/Title").RequireComponent<CustomText>().GetText(), "SIGN-IN FAILED");
    EXPECT_EQ(SentLinks(), 0);
    // A failed sign-in must not leave the UI blocked.
    EXPECT_FALSE(Get<UIModel>().ShouldBlockAllUI());
}

} // namespace
} // namespace Halberd
