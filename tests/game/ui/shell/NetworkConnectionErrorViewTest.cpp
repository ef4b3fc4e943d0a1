/*
 * Raises the network service's signals by hand and checks which popup the connection error view
 * answers with, down to its title, text and height. The fixture creates the view first, because a
 * signal raised before it listens would be lost. Report() then raises one signal and lets a second
 * pass, after which ShownPopup() and TextOf() read the result. A test that shows several popups in
 * a row closes them in between, so that none is mistaken for the next.
 */
#include "game/ui/shell/NetworkConnectionErrorView.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "framework/popups/PopupManager.h"
#include "game/net/client/NetworkService.h"
#include "game/ui/system/errors/SystemPopups.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

/// The view of the connection errors in front of the popups, and a client whose failures the test reports.
class NetworkConnectionErrorViewTest : public SystemScreenTest
{
protected:
    NetworkConnectionErrorViewTest()
    {
        // A bare object with just this component is enough; the two frames let the view start
        // before the first signal.
        SceneObject::Create("ConnectionErrors").AddComponent<NetworkConnectionErrorView>();
        RunFrames(2);
    }

    // The signal is passed as a pointer to a member, so that a table can hold it as data; it is
    // applied to the current NetworkService here.
    void Report(Signal<const ResponseInfo&> NetworkService::* signal, ResponseInfo info)
    {
        (Get<NetworkService>().*signal).Execute(info);
        RunSeconds(1);
    }

    static std::string TextOf(std::string_view path) { return FindInPopups(path).RequireComponent<Text>().GetText(); }

    // Gives the popup's type name, or "none" when nothing is open, so that both cases compare as
    // text.
    static std::string ShownPopup()
    {
        const auto popup = GameAccessor::Popup().CurrentPopup();
        return popup ? popup->GetType().Name() : "none";
    }
};

TEST_F(NetworkConnectionErrorViewTest, EachFailureHasItsPopup)
{
    struct Case
    {
        Signal<const ResponseInfo&> NetworkService::* signal;
        int code;
        const char* popup;
        const char* title;
    };
    // A custom error is told apart by its code: 3 and 1 have titles of their own, while 7 gets the
    // general one. The two denied signals share a popup.
    const Case cases[] = {
        {&NetworkService::networkError, 0, "YesPopup", "NETWORK ERROR"},
        {&NetworkService::connectionLost, 0, "YesPopup", "CONNECTION LOST"},
        {&NetworkService::pullDenied, 403, "YesPopup", "OUT OF STEP"},
        {&NetworkService::activityDenied, 403, "YesPopup", "OUT OF STEP"},
        {&NetworkService::customError, 3, "ExternalURLPopup", "UPDATE REQUIRED"},
        {&NetworkService::customError, 1, "ExternalURLPopup", "CHECK YOUR CLOCK"},
        {&NetworkService::customError, 7, "ExternalURLPopup", "SOMETHING WENT WRONG"},
        {&NetworkService::maintenance, 0, "ExternalURLPopup", "UNDER MAINTENANCE"},
    };
    for (const Case& test : cases) {
        Report(test.signal, {.codeError = test.code, .action = "player.hub"});
        EXPECT_EQ(ShownPopup(), test.popup) << test.title;
        EXPECT_EQ(TextOf(std::string(test.popup) + "/Root/Title"), test.title);
        // Without closing and waiting, the next case could find the popup of this one.
        GameAccessor::Popup().CloseAll();
        RunSeconds(1);
    }
}

TEST_F(NetworkConnectionErrorViewTest, ANoticeWithoutADescriptionClosesUpUnderItsTitle)
{
    // Looks the popup up again on each call, because the first one is closed before the second is
    // measured.
    const auto height = [] { return RectTransform::Of(FindInPopups("YesPopup/Root")).Size().y; };
    Report(&NetworkService::connectionLost, {.action = "player.hub"});
    const float withDescription = height();
    EXPECT_TRUE(FindInPopups("YesPopup/Root/Description").IsActiveSelf());
    GameAccessor::Popup().CloseAll();
    RunSeconds(1);

    Report(&NetworkService::networkError, {.action = "player.hub"});
    EXPECT_FALSE(FindInPopups("YesPopup/Root/Description").IsActiveSelf());
    const RectTransform& button = RectTransform::Of(FindInPopups("YesPopup/Root/Buttons"));
    // The second popup must be shorter by more than the height of the button row, so a small
    // difference in layout is not enough to pass.
    EXPECT_LT(height(), withDescription - button.Size().y);
    EXPECT_EQ(TextOf("YesPopup/Root/Buttons/Confirm/Title"), "CONNECTION LOST");
}

// Of the soft errors, code 113 below does have a popup; 500 stands for those without one.
TEST_F(NetworkConnectionErrorViewTest, ASoftErrorWithoutAPopupOfItsOwnShowsNothing)
{
    Report(&NetworkService::softException, {.codeError = 500});
    EXPECT_EQ(ShownPopup(), "none");
}

TEST_F(NetworkConnectionErrorViewTest, ABanWithoutAnEndGivesTheReasonAndLogs)
{
    Report(&NetworkService::softException,
           {.codeError = 113, .responseDataInfo = {{"banishmentReason", "BAN_REASON_CHEAT"}}});
    EXPECT_EQ(ShownPopup(), "ExternalURLPopup");
    // The reason arrives as a key and is shown as its translated text; the missing end is replaced
    // by a phrase.
    EXPECT_EQ(TextOf("ExternalURLPopup/Root/Description"), "REASON: CHEATING\nSUSPENDED UNTIL: FURTHER NOTICE");
    EXPECT_EQ(console.Take("Error PLAYER_BANNED does not contains any banishment informations."), 1);
}

TEST_F(NetworkConnectionErrorViewTest, ABanEndsOnADateWrittenAsThePlayersLanguageWritesIt)
{
    Report(&NetworkService::softException,
           {.codeError = 113,
            .responseDataInfo = {{"banishmentReason", "BAN_REASON_CHEAT"}, {"banishedUntil", "2027-03-05T18:30:00Z"}}});
    // The month comes first, without leading zeros, and 18:30 is written as 6:30 PM.
    EXPECT_EQ(TextOf("ExternalURLPopup/Root/Description"), "REASON: CHEATING\nSUSPENDED UNTIL: 3/5/2027 6:30 PM");
}

TEST_F(NetworkConnectionErrorViewTest, ALowConnectionKeepsOnePopupUntilItIsBack)
{
    Report(&NetworkService::lowConnection, {});
    Report(&NetworkService::lowConnection, {});
    EXPECT_EQ(ShownPopup(), "LoadingServerPopup");
    EXPECT_EQ(TextOf("LoadingServerPopup/Root/Title"), "WAITING FOR THE SERVER");

    // One signal closes everything, although the low connection was reported twice; a second popup
    // stacked on the first would still be open.
    Report(&NetworkService::connectionBack, {});
    EXPECT_EQ(ShownPopup(), "none");
}

} // namespace
} // namespace Testing
