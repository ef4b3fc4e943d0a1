/*
 * Exercises the game-session service's client against scripted answers: the manager learns the
 * clusters, then starts or lists sessions, and a session lists and creates buckets, is left or
 * bans players. Initialization has to finish before a session can be created. Answers are used up
 * in the order of the requests, so the tests wait for one operation's callback before they start
 * the next. Callbacks report failure through an optional text, where an empty optional means
 * success.
 */
#include "game/online/chat/GameSession.h"

#include "game/online/chat/GameSessionManager.h"
#include "game/online/profile/UserProfileManager.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScriptedHttp.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Testing::ScriptedHttp;
using Error = std::optional<std::string>;

/// The game-session service's operations against a scripted service, token "T".
class GameSessionTest : public Testing::EngineTest
{
protected:
    GameSessionTest() { Global<UserProfileManager>().accessToken = "T"; }

    /// A manager that knows the clusters "a.example" and "b.example".
    Ref<GameSessionManager> InitializedManager()
    {
        // This exchange takes the first place in http.sent, so the requests of a test that calls
        // this helper start at index 1.
        http.Answer(R"({"clusters": ["a.example", "b.example"]})");
        const auto manager = New<GameSessionManager>();
        bool isDone = false;
        manager->Initialization("780", "https://sessions.example",
                                {manager.Get(), [&](const Error&) { isDone = true; }});
        // The wait also keeps isDone alive until the callback has written to it. EXPECT is needed
        // because the function returns a value.
        EXPECT_TRUE(RunUntil([&] { return isDone; }));
        return manager;
    }

    ScriptedHttp& http = ScriptedHttp::Install();
};

TEST_F(GameSessionTest, ASessionIsStartedOnlyOnceTheClustersAreKnown)
{
    const auto fresh = New<GameSessionManager>();
    int calls = 0;
    // This manager has no clusters yet: no request leaves and, as the count at the end shows, the
    // callback is not called either.
    fresh->CreateGameSession({fresh.Get(), [&](const Ref<GameSession>&, const Error&) { ++calls; }}, {"a"});
    RunFrames(3);
    EXPECT_TRUE(http.sent.empty());

    const Ref<GameSessionManager> manager = InitializedManager();
    EXPECT_THAT(manager->Clusters(), testing::ElementsAre("https://a.example", "https://b.example"));
    // The answer names a cluster that is not in the manager's list. The session takes it from the
    // answer all the same.
    http.Answer(R"({"game_session_id": "S", "cluster": "c.example"})");
    Ref<GameSession> created;
    manager->CreateGameSession(
        {manager.Get(), [&](const Ref<GameSession>& session, const Error&) { created = session; }}, {"a", "b"});
    ASSERT_TRUE(RunUntil([&] { return created != nullptr; }));
    EXPECT_EQ(http.sent.back().body,
              R"(action=start&productid=780&allowed=["a","b"]&portal=google&qorvmobi_access_token=T)");
    EXPECT_EQ(created->Cluster(), "https://c.example");
    EXPECT_EQ(calls, 0);
}

TEST_F(GameSessionTest, ListingEveryClusterKeepsWhatTheOthersGaveAndNamesTheOneThatFailed)
{
    const Ref<GameSessionManager> manager = InitializedManager();
    // The clusters are asked in their order, so a.example gets the refusal and b.example the list
    // of two sessions.
    http.Answer("down", 500);
    http.Answer(R"([{"game_session_id": "S1", "cluster": "c.example"}, {"game_session_id": "S2"}])");
    // Empty until the callback runs, which tells "not called yet" from "called with no sessions".
    std::optional<std::vector<Ref<GameSession>>> listed;
    Error failure;
    manager->ListGameSession({manager.Get(), [&](const std::vector<Ref<GameSession>>& sessions, const Error& error) {
                                  listed = sessions;
                                  failure = error;
                              }});
    ASSERT_TRUE(RunUntil([&] { return listed.has_value(); }));
    ASSERT_EQ(listed->size(), 2);
    EXPECT_EQ((*listed)[1]->Cluster(), "");
    EXPECT_THAT(failure.value_or(""), testing::StartsWith("Error with cluster https://a.example : "));
}

TEST_F(GameSessionTest, BucketsAreListedByContainmentAndCreatedInPlace)
{
    // The manager is dropped at once, yet the address it was initialised with still serves the
    // session's requests below.
    InitializedManager();
    const auto session = New<GameSession>("S", "https://c.example");
    // The type "changelog" is read as a log because it contains that word. The second bucket has
    // no rights and gets "rw".
    http.Answer(R"([{"id": "Chat", "rights": "r", "type": "changelog"}, {"id": "default", "type": "object"}])");
    // The outer optional says whether the callback has run, the inner one whether it brought an
    // error.
    std::optional<Error> listed;
    session->ListBucket({session.Get(), [&](const Error& error) { listed = error; }});
    ASSERT_TRUE(RunUntil([&] { return listed.has_value(); }));
    EXPECT_EQ(session->buckets.At("Chat")->BType(), BucketType::BUCKET_LOG);
    EXPECT_EQ(session->buckets.At("default")->Rights(), "rw");

    http.Answer(R"({"game_session_id": "S"})");
    http.Answer(R"({"error": "taken", "reason": "twice"})");
    std::vector<Error> created;
    for (int index = 0; index < 2; ++index) {
        session->CreateBucket("Chat", BucketType::BUCKET_OBJECT,
                              {session.Get(), [&](const Error& error, GameSession&) { created.push_back(error); }});
        ASSERT_TRUE(RunUntil([&] { return std::ssize(created) == index + 1; }));
    }
    // Listing goes to the address given to Initialization, not to the session's cluster c.example.
    EXPECT_EQ(http.sent[1].url, "https://sessions.example");
    EXPECT_EQ(http.sent[2].body,
              "action=bucket_create&game_session_id=S&type=object&bucket=Chat&qorvmobi_access_token=T");
    EXPECT_EQ(created[0], std::nullopt);
    EXPECT_EQ(created[1], "An error occured : taken Reason : twice");
    // The first creation replaced the listed log bucket of the same name with an object bucket,
    // and the refused second one left it in place.
    EXPECT_EQ(session->buckets.At("Chat")->BType(), BucketType::BUCKET_OBJECT);
}

TEST_F(GameSessionTest, LeavingAndBanningAnswerForThisSessionOnly)
{
    const auto session = New<GameSession>("S", "https://c.example");
    http.Answer(R"({"game_session_id": "other"})");
    http.Answer(R"({"game_session_id": "S"})");
    std::vector<Error> outcomes;
    session->Leave({session.Get(), [&](const Error& error) { outcomes.push_back(error); }});
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 1; }));
    session->Ban({"a", "b"}, {session.Get(), [&](const Error& error) { outcomes.push_back(error); }});
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 2; }));
    // An answer that names another session counts as a failure, and the error quotes it whole.
    EXPECT_EQ(outcomes[0], R"(error while leaving the session: {"game_session_id": "other"})");
    EXPECT_EQ(outcomes[1], std::nullopt);
    // The banned ids are written without quotes, unlike the allowed list of a session's start.
    EXPECT_EQ(http.sent[1].body, "action=ban&game_session_id=S&banned=[a,b]&qorvmobi_access_token=T");
    // The ban goes to the session's own cluster.
    EXPECT_EQ(http.sent[1].url, "https://c.example");
}

} // namespace
} // namespace Halberd
