/*
 * Checks when the social login prompt appears and what the sign-in, sign-out and account commands
 * leave behind. Every test shares one recorder bound to the Play Games model, and most compare its
 * list with the exact order of announcements. Commands change the model at once while their
 * announcements may wait for a later frame, so the tests run frames between acting and comparing.
 * Simulation flags in the shared symbols stand in for a device.
 */
#include "game/online/social/GooglePlayGamesService.h"

#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/connection/SocialConnectModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/online/social/ShowSocialLoginBehavior.h"
#include "game/startup/JobSequence.h"
#include "game/startup/jobs/SocialJobs.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

/// What the model announced, in order.
struct Announcements final : Object
{
    // All four events feed one list, so a test sees their order relative to each other and not
    // just how often each fired.
    explicit Announcements(SocialModel& model)
    {
        model.loggedIn.Bind({this, [this] { heard.push_back("loggedIn"); }});
        model.loginFailed.Bind({this, [this] { heard.push_back("loginFailed"); }});
        model.loginStarted.Bind({this, [this] { heard.push_back("loginStarted"); }});
        model.loginCompleted.Bind({this, [this] { heard.push_back("loginCompleted"); }});
    }

    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

class SocialServiceTest : public Testing::GameTest
{
protected:
    SocialServiceTest()
    {
        // The prompt does not wait for the game_info bundle there.
        Global<SharedSymbols>().IS_IN_EDITOR = true;
    }

    static SocialModel& Model() { return *GameAccessor::GetModel<GooglePlayGamesModel>(); }

    // Fires the loading screen's event as the game would, then runs three frames so that a prompt
    // set off by it has begun and ended before the caller compares.
    void TapToPlayReady()
    {
        Get<LoadingScreenModel>().FireOnToPlayReady();
        RunFrames(3);
    }

    // Built before the constructor's body and before any test body, so no announcement made by a
    // test is missed.
    Ref<Announcements> announcements = New<Announcements>(Model());
};

TEST_F(SocialServiceTest, APlayerWithoutANameOrASignInIsPromptedAtTapToPlay)
{
    TapToPlayReady();
    // Away from a device there is no Play Games to ask, so the prompt ends as it begins.
    EXPECT_EQ(announcements->heard, (Heard{"loginStarted", "loginCompleted"}));
}

TEST_F(SocialServiceTest, EachLaterEndOfThePromptAnnouncesTheEndAgain)
{
    // The prompt is run directly instead of through tap-to-play, because the test needs the object
    // itself to force the cancel later.
    const auto prompt = New<ShowSocialLoginBehavior>();
    StartRoutine(*prompt, prompt->Run());
    RunFrames();
    EXPECT_EQ(announcements->heard, (Heard{"loginStarted", "loginCompleted"}));

    // A failure without a popup to close ends it at once, so that tap-to-play takes taps again.
    Model().InvokeLoginFailed();
    RunFrames(3);
    prompt->SetForceCancelStarted();
    RunFrames(2);
    // The first pair comes from the run itself. The failure adds loginFailed and loginCompleted,
    // and the forced cancel adds the last loginCompleted, which makes five entries.
    EXPECT_EQ(announcements->heard,
              (Heard{"loginStarted", "loginCompleted", "loginFailed", "loginCompleted", "loginCompleted"}));
}

TEST_F(SocialServiceTest, APlayerWithANameIsNotPrompted)
{
    Get<PlayerModel>().username = "Ferran";
    TapToPlayReady();
    EXPECT_TRUE(announcements->heard.empty());
}

TEST_F(SocialServiceTest, APlayerWhoDeclinedIsNotPrompted)
{
    Model().SetDeviceSocialLinkDiscarded(true);
    TapToPlayReady();
    EXPECT_TRUE(announcements->heard.empty());

    // Completing the link again forgets the refusal.
    Model().SetDeviceSocialLinkCompleted(true);
    EXPECT_FALSE(Model().IsDeviceSocialLinkDiscarded());
}

TEST_F(SocialServiceTest, TheCurrentProfileCompletesTheLinkWithoutAPopup)
{
    // Both progressions carry the same id, so there is no conflict to ask the player about: the
    // link completes and the session takes the answer.
    Get<PlayerProgressionModel>().id = "player-1";
    const auto answer = New<PlayerProgressionModel>();
    answer->id = "player-1";
    GameAccessor::Execute(UpdateSocialAccountCommand{.onlineProgression = answer});

    EXPECT_TRUE(Get<SocialConnectModel>().IsConnected());
    EXPECT_TRUE(Model().IsDeviceSocialLinkCompleted());
    EXPECT_EQ(Get<PlayerSessionModel>().onlineProgression, answer);
}

TEST_F(SocialServiceTest, AnAnswerWithoutAProgressionIsAFailedLogin)
{
    GameAccessor::Execute(UpdateSocialAccountCommand{});
    EXPECT_EQ(console.Take("Cannot process a null online progression."), 1);
    EXPECT_EQ(announcements->heard, Heard{"loginFailed"});
}

TEST_F(SocialServiceTest, APlayedPlayGamesSignInTakesEffectInTheNextFrame)
{
    Global<SharedSymbols>().IS_GOOGLEPLAY_SIMULATION_ENABLED_IN_EDITOR = true;
    GameAccessor::Execute(GooglePlayGamesSignInCommand());
    // The flag is set within the command, but listeners hear of it one frame later. Code that
    // reads isLoggedIn right after the command is therefore ahead of the event.
    EXPECT_TRUE(Model().isLoggedIn);
    EXPECT_TRUE(announcements->heard.empty());

    RunFrames();
    EXPECT_EQ(announcements->heard, Heard{"loggedIn"});
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::GPGS_SIGNEDIN), 1);

    bool isSignedOut = false;
    const Ref<Announcements> owner = announcements;
    GameAccessor::Execute(GooglePlayGamesSignOutCommand{.onSignedOut = {owner.Get(), [&] { isSignedOut = true; }}});
    RunFrames();
    EXPECT_TRUE(isSignedOut);
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::GPGS_SIGNEDIN), 0);

    // Signed out already: nothing happens, and nobody is called.
    isSignedOut = false;
    GameAccessor::Execute(GooglePlayGamesSignOutCommand{.onSignedOut = {owner.Get(), [&] { isSignedOut = true; }}});
    EXPECT_FALSE(isSignedOut);
}

TEST_F(SocialServiceTest, APlayedFailureIsAFailedLogin)
{
    Global<SharedSymbols>().IS_GOOGLEPLAY_FAILURE_SIMULATION_ENABLED = true;
    GameAccessor::Execute(GooglePlayGamesSignInCommand());
    RunFrames();
    EXPECT_FALSE(Model().isLoggedIn);
    EXPECT_EQ(announcements->heard, Heard{"loginFailed"});
    // The default of -1 tells a stored 0 from a key that was never written, so this proves that
    // the failure is saved.
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::GPGS_SIGNEDIN, -1), 0);
}

TEST_F(SocialServiceTest, TheStartUpSignsInAgainOnlyWhereTheDeviceIsLinked)
{
    Global<SharedSymbols>().IS_GOOGLEPLAY_SIMULATION_ENABLED_IN_EDITOR = true;
    // Each call builds a new sequence holding only the sign-in job, so the same start-up step can
    // be repeated under different link flags.
    const auto runJob = [this] {
        const auto sequence = New<JobSequence>(TypesOf<InitGooglePlayGamesJob>());
        sequence->Run();
        RunFrames(3);
        return sequence->AreAllJobDone();
    };

    // The order matters: completing the link clears the refusal, so the refusal has to be set
    // second. Swapped, the device would count as linked and the job would sign in.
    Model().SetDeviceSocialLinkCompleted(true);
    Model().SetDeviceSocialLinkDiscarded(true);
    // A job that skips the sign-in still counts as done, so a refusal does not hold up the
    // start-up.
    EXPECT_TRUE(runJob());
    EXPECT_FALSE(Model().isLoggedIn);

    Model().SetDeviceSocialLinkDiscarded(false);
    EXPECT_TRUE(runJob());
    EXPECT_TRUE(Model().isLoggedIn);
}

} // namespace
} // namespace Halberd
