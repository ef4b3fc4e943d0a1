/*
 * Checks the reports sent when the consent popup opens and closes, and when the player contacts
 * support. Each test sets models, states or preferences, raises the event that leads to a report,
 * runs frames, and only then reads what was sent by event name. The game state and the preferences
 * count as they stand at each showing, so the changes made between two showings matter.
 */
#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "engine/loop/FrameTime.h"
#include "engine/scene/SceneObject.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/ui/system/consent/GDPRPopup.h"
#include "support/game/TrackingTest.h"

namespace Halberd {
namespace {

class ConsentTrackersTest : public Testing::TrackingTest
{
protected:
    ConsentTrackersTest()
    {
        StartOnlineServices();
        UseEmptyScenes();
    }

    /// Shows the consent popup for that many seconds of game time.
    static void ShowConsent(double seconds)
    {
        // The popup is a component of the scene object made here, so its owner is destroyed last,
        // after hideEnded has been raised with it.
        auto& popup = SceneObject::Create("GDPRPopup").AddComponent<GDPRPopup>();
        FrameTime& time = Global<FrameTime>();
        GameAccessor::Popup().currentPopupChanged.Raise(&popup);
        time.gameTime += seconds;
        popup.hideEnded.Raise(popup);
        popup.Owner().Destroy();
    }
};

TEST_F(ConsentTrackersTest, TheConsentPopupTellsWhereItWasOpenedHowLongAndWhatWasKept)
{
    States().ChangeState<HUBState>();
    ShowConsent(4.5);
    // Set after the first popup has closed, so the first report has analytics_optin 0 and the
    // second has 1.
    Global<Preferences>().SetInt(PrefHelper::GDPR_ANALYTICS, 1);
    States().ChangeState<SettingsState>();
    ShowConsent(5.5);
    // A change to no popup must not add a third display report.
    GameAccessor::Popup().currentPopupChanged.Raise(nullptr);
    RunFrames();

    std::vector<std::string> sources;
    for (const Json& shown : Sent("game.consentpopup_display")) {
        sources.push_back(shown.At("source").AsText());
    }
    EXPECT_EQ(sources, (std::vector<std::string>{"Homepage", "Settings_Page"}));
    const std::vector<Json> closed = Sent("game.consentpopup");
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[0].ToText(), Json::Parse(R"({"age": null, "duration": 4, "analytics_optin": 0,
        "marketing_optin": 0, "popup_modular_version": "1_1_1"})")
                                      .ToText());
    // Halves go to the even neighbour: 4.5 seconds were told as 4 above, and 5.5 are told as 6.
    EXPECT_EQ(closed[1].At("duration").AsInt64(), 6);
    EXPECT_EQ(closed[1].At("analytics_optin").AsInt64(), 1);
}

TEST_F(ConsentTrackersTest, OpeningTheSupportPageTellsASummaryOfTheAccount)
{
    Get<PlayerProgressionModel>().playerLevel = 12;
    Get<PlayerProgressionModel>().sessionsCount = 30;
    Get<PvpModel>().pvpMatchesPlayed = 4;
    Get<ApplicationModel>().supportContacted.Execute();
    RunFrames();

    const std::vector<Json> sent = Sent("game.cs");
    ASSERT_EQ(sent.size(), 1u);
    // The level is set as the number 12 but expected as text, unlike the two counts.
    EXPECT_EQ(sent[0].ToText(), Json::Parse(R"({"totalPurchase": 0, "sessionsCount": 30, "playerProgress": "12",
        "pvpMatchesPlayed": 4})")
                                    .ToText());
}

} // namespace
} // namespace Halberd
