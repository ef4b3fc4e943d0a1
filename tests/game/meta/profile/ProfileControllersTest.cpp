/*
 * Tests the profile screens, the portrait change and the linking of a social account against
 * scripted server answers. The fixture names the player "me" and starts in the hub. That id
 * decides whether a shown profile is the player's own, and it matches the id in the answers that
 * confirm a link. Each answer is queued before the event that triggers the request, and the checks
 * wait for a state change or for the request to end.
 */
#include "game/data/connection/SocialConnectModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/profiles/ProfileModels.h"
#include "game/data/social/SocialModel.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/meta/ScriptedAnswersTest.h"

namespace Halberd {
namespace {

class ProfileControllersTest : public Testing::ScriptedAnswersTest
{
protected:
    ProfileControllersTest()
    {
        player.id = "me";
        States().ChangeState<HUBState>();
    }

    // Shared by the tests of a refused and of a failed link, which must end in the same way.
    void ExpectAFailedSignInAfter(Outcome outcome);

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    ApplicationStateProxyService& proxy = Get<ApplicationStateProxyService>();
};

TEST_F(ProfileControllersTest, TheOwnProfileOpensItsScreenAndAnotherOpensItsPopup)
{
    Answer(Outcome::SUCCESS, R"({"player": {}})");
    Send<ShowProfileEvent>(ShowProfileEvent::SHOW_PROFILE, "p2");
    EXPECT_EQ(console.Take("Trying to open profile popup for id: p2"), 1);
    const auto& other = Get<AnotherUserPlayerProfileModel>();
    // The popup loads its model on its own, so the test waits for the model and not for a state
    // change. The application stays in the hub meanwhile.
    ASSERT_TRUE(RunUntil([&] { return other.State() == Tessel::ModelState::READY; }));
    EXPECT_EQ(SentPath(0), "player/p2") << "the popup asks for their profile";
    EXPECT_TRUE(States().IsCurrentState<HUBState>());

    for (const Outcome outcome : ALL_OUTCOMES) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // The round before ended in the settings, and both the logged message and the refused case
        // expect to start from the hub.
        States().ChangeState<HUBState>();
        Answer(outcome, R"({"favoriteSoldier": 7})");
        Send<ShowProfileEvent>(ShowProfileEvent::SHOW_PROFILE, "me");
        EXPECT_EQ(console.Take("Trying to switch to profile from state: HUBState"), 1);
        ASSERT_TRUE(RunUntil([&] { return !proxy.NextState(); }));
        EXPECT_EQ(SentPath(http.sent.size() - 1), "player");
        // Only a refused pull keeps the player out. A failed one still enters the screen, as it
        // does for the inbox.
        EXPECT_EQ(States().IsCurrentState<PlayerProfileState>(), outcome != Outcome::SOFT_ERROR);
        proxy.ChangeState<SettingsState>();
        EXPECT_TRUE(States().IsCurrentState<SettingsState>());
    }
    EXPECT_EQ(Get<PlayerProfileModel>().favoriteSoldier, 7);
    EXPECT_EQ(Get<PlayerProfileModel>().State(), Tessel::ModelState::READY);
    console.Take();
}

TEST_F(ProfileControllersTest, AnotherPlayersProfileIsPulledAfresh)
{
    AnotherUserPlayerProfileModel& profile = Get<AnotherUserPlayerProfileModel>();
    // A guild left over from a profile shown earlier. The answer has none, so it must be gone
    // afterwards or it would appear under the wrong player.
    profile.guild.emplace();
    Answer(Outcome::SUCCESS, R"({"player": {}})");
    Request(PlayerProfileEvent::CreateForTheAnotherUser("p2"));
    AwaitEnded();
    EXPECT_EQ(SentPath(), "player/p2");
    EXPECT_FALSE(profile.guild);
    EXPECT_TRUE(profile.player);
    EXPECT_EQ(profile.State(), Tessel::ModelState::READY);
}

TEST_F(ProfileControllersTest, APortraitChangesOnlyWhenTheServerTakesIt)
{
    std::vector<bool> changes;
    player.portraitChanged.Bind({&player, [&](bool changed) { changes.push_back(changed); }});
    for (const Outcome outcome : ALL_OUTCOMES) {
        // Put back in each round, since an accepted 12 would otherwise still be there when a later
        // round expects the old portrait.
        player.portrait = 1;
        Answer(outcome);
        Request(PlayerEvent::CreatePortraitEvent(12, nullptr));
        AwaitEnded(ended.size() + 1);
        EXPECT_EQ(player.portrait, outcome == Outcome::SUCCESS ? 12 : 1);
    }
    EXPECT_EQ(SentPath(), "player/activity/player.portrait");
    EXPECT_EQ(SentForm(), "portrait=12");
    // The list covers all rounds together: true for the portrait that was taken, false for one
    // that was not.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    console.Take();
}

TEST_F(ProfileControllersTest, TheServerConfirmsTheLinkOfThePlayersOwnProgression)
{
    SocialConnectModel& social = Get<SocialConnectModel>();
    // Starting as connected shows that the request itself drops the link at once. It only returns
    // when the answer carries the player's own id.
    social.SetConnected(true);
    Answer(Outcome::SUCCESS, R"({"result": {"_id": "me"}})");
    GooglePlayGamesModel& platform = Get<GooglePlayGamesModel>();
    platform.authToken = "P1";
    platform.idToken = "token";
    Request<SocialConnectEvent>(platform);
    EXPECT_FALSE(social.IsConnected());
    AwaitEnded();
    EXPECT_EQ(SentForm(), "service=GooglePlay&socialId=P1&idToken=token&choice=");
    // Awaited separately, because the link need not be back in the very frame in which the request
    // ends.
    ASSERT_TRUE(RunUntil([&] { return social.IsConnected(); }));
}

/// A link that fails in any way ends the sign-in as failed, so that the start-up prompt stops waiting for it.
void ProfileControllersTest::ExpectAFailedSignInAfter(Outcome outcome)
{
    GooglePlayGamesModel& platform = Get<GooglePlayGamesModel>();
    int failures = 0;
    // The callback holds a reference to a local counter, so it has to be unbound below before this
    // method returns.
    platform.loginFailed.Bind({&platform, [&] { ++failures; }});
    // The body names the player's own id, as a good answer would, so only the outcome can make the
    // sign-in fail.
    Answer(outcome, R"({"result": {"_id": "me"}})");
    Request<SocialConnectEvent>(platform);
    AwaitEnded();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(Get<SocialConnectModel>().IsConnected());
    platform.loginFailed.UnbindAll(&platform);
    console.Take();
}

TEST_F(ProfileControllersTest, ALinkThatTheServerRefusesEndsTheSignInAsFailed)
{
    ExpectAFailedSignInAfter(Outcome::SOFT_ERROR);
}

TEST_F(ProfileControllersTest, ALinkThatFailsEndsTheSignInAsFailed)
{
    ExpectAFailedSignInAfter(Outcome::FAILURE);
}

TEST_F(ProfileControllersTest, AnUnlinkThatTheServerRefusesKeepsTheLink)
{
    SocialConnectModel& social = Get<SocialConnectModel>();
    // Both answers are successful requests and the refusal is only in the body: false keeps the
    // link, true removes it. The link is restored at the start of each round so that both begin
    // alike.
    for (const bool result : {false, true}) {
        social.SetConnected(true);
        Answer(Outcome::SUCCESS, result ? R"({"result": true})" : R"({"result": false})");
        Request<SocialDisconnectEvent>("GooglePlay");
        AwaitEnded(ended.size() + 1);
        EXPECT_EQ(social.IsConnected(), !result);
    }
    EXPECT_EQ(SentForm(), "service=GooglePlay");
}

} // namespace
} // namespace Halberd
