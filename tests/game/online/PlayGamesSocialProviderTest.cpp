/*
 * Checks the Play Games sign-in provider against a fake game service that answers within the call,
 * so no frames need to run. Init turns the scope into the requests passed to the service, LogIn
 * copies the signed-in player into the provider's data and dictionaries, and the loggedIn event is
 * noted in heard. The tests steer the fake through accepts and look at the provider's state and
 * data. A last case covers the base class, whose operations throw until they are overridden.
 */
#include "base/object/Global.h"
#include "base/text/Numbers.h"
#include "game/online/social/SocialProviders.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

/// The platform's game service, answering at once.
class FakeGameServices final : public GameServices
{
public:
    void Initialize(const std::string&, const std::string&, const Requests& asked) override { requests = asked; }
    // The player is replaced only when the sign-in is accepted. After a refusal the fake still
    // holds the earlier one, but no longer counts as authenticated.
    void Authenticate(AuthenticateCallback callback) override
    {
        isAuthenticated = accepts;
        if (accepts) {
            player = next;
        }
        callback(accepts, accepts ? "" : "Refused");
    }
    void SignOut() override { isAuthenticated = false; }
    bool IsAuthenticated() const override { return isAuthenticated; }
    const SignedInPlayer& Player() const override { return player; }
    void ShowAchievements() override {}
    void ShowLeaderboard(const std::string&) override {}
    void UnlockAchievement(const std::string& id, ResultCallback callback) override
    {
        reports.push_back(id + " 100");
        callback(true);
    }
    // Answers false, unlike UnlockAchievement, so that the tests see both results in the log.
    void ReportProgress(const std::string& id, float percent, ResultCallback callback) override
    {
        reports.push_back(id + " " + Numbers::ToText(percent));
        callback(false);
    }
    void ReportScore(const std::string&, int64_t, ResultCallback callback) override { callback(true); }
    void LoadAchievements(AchievementsCallback callback) override { callback({}); }

    Requests requests;
    bool accepts = true;
    bool isAuthenticated = false;
    // The player that the next accepted sign-in brings; until then player stays blank.
    SignedInPlayer next{.userId = "P1", .displayName = "Commander P1", .idToken = "token-1", .imageUrl = "url-1"};
    SignedInPlayer player;
    std::vector<std::string> reports;
};

class PlayGamesSocialProviderTest : public Testing::EngineTest
{
protected:
    PlayGamesSocialProviderTest()
    {
        auto fake = std::make_unique<FakeGameServices>();
        // The raw pointer is taken before ownership moves to the global, and stays usable as long
        // as that global is in place.
        services = fake.get();
        SetGlobal<GameServices>(std::move(fake));
        // The note includes the user ID from the provider's data, so a failure shows which player
        // the data still describes.
        provider->loggedIn.Bind({provider.Get(), [this](bool success, const PlayerData& data, const std::string&) {
                                     heard.push_back((success ? "signed in " : "failed ") + data.userId);
                                 }});
    }

    FakeGameServices* services = nullptr;
    const Ref<PlayGamesSocialProvider> provider = New<PlayGamesSocialProvider>();
    std::vector<std::string> heard;
};

TEST_F(PlayGamesSocialProviderTest, TheScopeChoosesWhatTheSignInAsksFor)
{
    // The scope is a set of flags in a scoped enum, which has no | of its own, hence the casts to
    // int. AuthCode is left out and must not be asked for.
    provider->Init(
        static_cast<LogInScope>(static_cast<int>(LogInScope::Email) | static_cast<int>(LogInScope::AuthToken)));
    EXPECT_TRUE(services->requests.email);
    EXPECT_TRUE(services->requests.idToken);
    EXPECT_FALSE(services->requests.authCode);
    EXPECT_EQ(provider->State(), ProviderState::Initialized);

    bool isReady = false;
    provider->initialized.Bind({provider.Get(), [&](bool success, const std::string&) { isReady = success; }});
    // A second Init is allowed: it raises initialized again and replaces the earlier requests, so
    // None clears them all.
    provider->Init(LogInScope::None);
    EXPECT_TRUE(isReady);
    EXPECT_FALSE(services->requests.email || services->requests.idToken || services->requests.authCode);
}

TEST_F(PlayGamesSocialProviderTest, AFailedSignInKeepsTheEarlierPlayerAndASignOutKeepsTheData)
{
    provider->Init(LogInScope::AuthToken);
    provider->LogIn();
    EXPECT_EQ(provider->Data().authToken, "token-1");
    EXPECT_EQ(provider->Data().userName, "Commander P1");
    // AuthCode has an entry although the scope did not ask for it; the set of keys does not follow
    // the scope.
    EXPECT_EQ(provider->sessionDictionary.Keys(), (std::vector<std::string>{"AuthCode", "AuthToken"}));
    EXPECT_EQ(provider->profileDictionary.Keys(),
              (std::vector<std::string>{"Email", "UserId", "UserName", "UserImageUrl"}));
    EXPECT_EQ(provider->profileDictionary.At("UserImageUrl"), "url-1");

    services->accepts = false;
    provider->LogIn();
    EXPECT_EQ(provider->State(), ProviderState::LogInFailed);
    // The refused sign-in is noted with P1 because the data of the first sign-in is kept.
    EXPECT_EQ(heard, (std::vector<std::string>{"signed in P1", "failed P1"}));

    // A check that finds nobody signed in changes nothing.
    EXPECT_FALSE(provider->IsAuthenticated());
    EXPECT_EQ(provider->State(), ProviderState::LogInFailed);

    services->accepts = true;
    provider->LogIn();
    provider->LogOut();
    EXPECT_EQ(provider->State(), ProviderState::LoggedOut);
    // Signing out changes the state and the service, while the data still names the last player.
    EXPECT_EQ(provider->Data().userId, "P1");
    EXPECT_FALSE(services->IsAuthenticated());
}

TEST_F(PlayGamesSocialProviderTest, ReportsAreOnlyLogged)
{
    provider->Init(LogInScope::AuthToken);
    provider->UnlockAchievement("ACH_DRILL");
    provider->UpdateAchievement("ACH_TIDE", 42.86f);
    // The false result for ACH_TIDE causes no exception and no second report; it shows up in the
    // log line alone.
    EXPECT_EQ(services->reports, (std::vector<std::string>{"ACH_DRILL 100", "ACH_TIDE 42.86"}));
    EXPECT_EQ(console.Take("UnlockAchievement success True for id ACH_DRILL"), 1);
    EXPECT_EQ(console.Take("UpdateAchievement success False for id ACH_TIDE and amount 42.86"), 1);
}

TEST_F(PlayGamesSocialProviderTest, WhatAProviderDoesNotOverrideIsNotImplemented)
{
    const auto base = New<SocialProviderBase>();
    // One matcher for both the exception type and its message, shared by the calls below.
    const auto notImplemented = testing::ThrowsMessage<InvalidOperationError>("not implemented");
    EXPECT_THAT([&base] { base->Init(LogInScope::AuthToken); }, notImplemented);
    EXPECT_THAT([&base] { base->LogIn(); }, notImplemented);
    EXPECT_THAT([&base] { base->LogOut(); }, notImplemented);
    EXPECT_THAT([&base] { base->ShowAchievements(); }, notImplemented);
    EXPECT_THAT([&base] { base->UnlockAchievement("ACH_FIRST_BLOOD"); }, notImplemented);
    EXPECT_THAT([&base] { base->UpdateAchievement("ACH_FIRST_BLOOD", 50); }, notImplemented);
    EXPECT_THAT([&base] { base->ShowLeaderboard("LB_ARENA"); }, notImplemented);
    EXPECT_THAT([&base] { base->ReportScore("LB_ARENA", 1200); }, notImplemented);
    // Unlike the calls above, Dispose works on the base class and must not throw.
    base->Dispose();
}

} // namespace
} // namespace Halberd
