/*
 * Drives form requests, log and object buckets, and the JSON array readers against scripted HTTP
 * answers, then checks the exact text sent and what the callbacks receive. Answers queued with
 * http.Answer are used up in the order in which requests go out, so a test queues them before it
 * starts an exchange, and http.sent lets it look at the requests by index. The buckets' read loops
 * advance with the engine's frames: a test that starts one runs frames until enough requests have
 * left, then stops the loop itself.
 */
#include "game/online/chat/Bucket.h"

#include "game/online/chat/GameSession.h"
#include "game/online/profile/JsonUtilityHelper.h"
#include "game/online/profile/MeridianRequest.h"
#include "game/online/profile/UserProfileManager.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScriptedHttp.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Testing::ScriptedHttp;

/// The chat's requests and buckets against a scripted service.
class BucketTest : public Testing::EngineTest
{
protected:
    // The body runs after the member initialisers. This token is the "T" that ends the expected
    // form bodies.
    BucketTest() { Global<UserProfileManager>().accessToken = "T"; }

    /// Sends the request and waits for it.
    void Exchange(const Ref<MeridianRequest>& request)
    {
        // The handle tests false once the routine has ended, and that is what ends the wait.
        const Handle<Routine> routine = StartRoutine(*request, request->Send());
        ASSERT_TRUE(RunUntil([&] { return !routine; }));
    }

    // at() throws when fewer requests were sent, so a missing request fails the test instead of
    // reading past the end.
    std::string Body(size_t index) const { return http.sent.at(index).body; }

    // Declared before the session and the buckets, so the scripted service is installed before
    // they are built.
    ScriptedHttp& http = ScriptedHttp::Install();
    Ref<GameSession> session = New<GameSession>("S", "https://chat.example/meridian");
    Ref<Bucket> log = New<Bucket>("ChatBucket", std::nullopt, BucketType::BUCKET_LOG, Handle<GameSession>(session));
    Ref<Bucket> object = New<Bucket>("default", std::nullopt, BucketType::BUCKET_OBJECT, Handle<GameSession>(session));
};

TEST_F(BucketTest, AFormIsWrittenRawInOrderWithTheTokenLast)
{
    const auto request = New<MeridianRequest>("https://chat.example", "POST");
    request->AddField("action", "info");
    // The value holds an ampersand, an equals sign, quotes and a plus, which form encoding would
    // escape. The expected body carries them unchanged.
    request->AddField("game_session_id", "a&b=\"c\"+");
    // Adding a name a second time replaces its value but keeps its place: action still comes first
    // and now reads "get".
    request->AddField("action", "get");
    http.Answer("{}");
    Exchange(request);
    EXPECT_EQ(Body(0), "action=get&game_session_id=a&b=\"c\"+&qorvmobi_access_token=T");
    EXPECT_EQ(http.sent[0].url, "https://chat.example");
    EXPECT_TRUE(request->ErrorText().empty());

    // With an empty token the field is still written, as a bare name without an equals sign.
    Global<UserProfileManager>().accessToken.clear();
    const auto get = New<MeridianRequest>("https://chat.example/profile", "GET");
    get->AddField("action", "register");
    http.Answer("nope", 403);
    Exchange(get);
    // A GET carries its fields in the query of the address and leaves the body empty.
    EXPECT_EQ(http.sent[1].url, "https://chat.example/profile?action=register&qorvmobi_access_token");
    EXPECT_TRUE(http.sent[1].body.empty());
    EXPECT_THAT(get->ErrorText(), testing::HasSubstr("403")) << "a refusal is a failed exchange";
}

TEST_F(BucketTest, ALogPollGoesOnAfterItsLastEntry)
{
    std::vector<std::string> received;
    int batches = 0;
    // Entry 45 has no data, and the last entry has the id 0 but does have data. Both are legal
    // input and neither may break the batch.
    http.Answer(
        R"([{"id": 41, "date": "2026-01-01T00:00:00Z", "data": {"from": "a", "fromName": "A #1", "message": "hi"}},
                    {"id": 45}, {"id": 0, "data": {"from": "b", "message": "zero"}}])");
    http.Answer("[]");
    log->ReadMessages(
        {log.Get(),
         [&](GameSession&, const Message* message) { received.push_back(message ? message->message : "-"); }},
        {log.Get(), [&] { ++batches; }});
    // Waits for the second request rather than for a callback, because its start field is what
    // shows where the poll goes on.
    ASSERT_TRUE(RunUntil([&] { return http.sent.size() >= 2; }));
    log->StopReadMessages();
    // The dash stands for a null message. It comes once, after both texts, although the entry
    // without data lies between them.
    EXPECT_THAT(received, testing::ElementsAre("hi", "zero", "-"));
    EXPECT_EQ(batches, 1);
    EXPECT_EQ(Body(0), "action=get&game_session_id=S&bucket=ChatBucket&longpoll=10&qorvmobi_access_token=T");
    // The first poll has no start. The second asks from 45 + 1 = 46, so the id 0 that follows 45
    // does not set the position back.
    EXPECT_EQ(Body(1), "action=get&game_session_id=S&bucket=ChatBucket&longpoll=10&start=46&qorvmobi_access_token=T");
}

TEST_F(BucketTest, EveryFourthFailedPollRaisesTheErrorAndTheLoopGoesOn)
{
    std::vector<std::string> errors;
    log->errorTriggered.Bind({log.Get(), [&](const std::string& text) { errors.push_back(text); }});
    // A responder answers however many polls the loop makes, where queued answers would have to be
    // counted out.
    http.respond = [](const HttpMessage&) { return HttpResponse{.status = 500, .body = "down"}; };
    log->ReadMessages(nullptr, nullptr);
    // The ninth request can only leave after eight polls have failed. Errors are raised on the
    // fourth and the eighth, hence two, while each of the eight failures logs its own warning.
    ASSERT_TRUE(RunUntil([&] { return http.sent.size() >= 9; }));
    log->StopReadMessages();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0], "[Bucket][ReadMessagesRoutine] Failed: error reading json array \ndown (13)");
    EXPECT_EQ(console.Take("An exception occured while reading down"), 8);
}

TEST_F(BucketTest, AnObjectAnnouncesOnlyChangesAfterItsFirstDocument)
{
    int updates = 0;
    const std::string first = R"({"last_modified": "1", "data": {"data": {"members": [{"_id": "p1", "rank": 3}]}}})";
    http.Answer(first);
    // The same document again, with an unchanged last_modified, must not count as an update.
    http.Answer(first);
    http.Answer(R"({"last_modified": "2", "data": {"data": {"members": []}}})");
    http.Answer(R"({"error": "unauthorized", "reason": "gone"})");
    object->ReadMessages(nullptr, {object.Get(), [&] { ++updates; }});
    ASSERT_TRUE(RunUntil([&] { return http.sent.size() >= 3; }));
    // A third request means that the first two answers have been handled, so neither the first
    // document nor its repeat was announced.
    EXPECT_EQ(updates, 0);
    ASSERT_TRUE(RunUntil([&] { return updates == 1; }));
    // The changed document replaces the stored one: the member p1 of the first document is gone.
    EXPECT_TRUE(object->Data()->data->members.empty());
    object->StopReadMessages();
}

TEST_F(BucketTest, AWriteWithoutItsSessionInTheAnswerIsNotSent)
{
    std::vector<bool> outcomes;
    std::vector<std::string> errors;
    log->errorTriggered.Bind({log.Get(), [&](const std::string& text) { errors.push_back(text); }});
    // The three answers are one that names the session, one with an error object and one with an
    // empty body. Only the first counts as sent.
    http.Answer(R"({"game_session_id": "S"})");
    http.Answer(R"({"error": "forbidden", "reason": "no"})");
    http.Answer("", 503);
    const Message message{.from = "p1", .fromName = "Ada #2", .message = "Evening%20all"};
    for (int index = 0; index < 3; ++index) {
        log->WriteMessage(message, {log.Get(), [&](GameSession&, bool sent) { outcomes.push_back(sent); }});
        // Each write is awaited before the next one starts, so that outcomes and errors line up
        // with the queued answers.
        ASSERT_TRUE(RunUntil([&] { return std::ssize(outcomes) == index + 1; }));
    }
    // The data is JSON placed in the form unescaped, so "%20" and "#" arrive as they were typed.
    // The message's id is not written.
    EXPECT_EQ(Body(0), R"(action=set&game_session_id=S&bucket=ChatBucket&data={"from":"p1","fromName":"Ada #2",)"
                       R"("message":"Evening%20all"}&qorvmobi_access_token=T)");
    EXPECT_THAT(outcomes, testing::ElementsAre(true, false, false));
    ASSERT_EQ(errors.size(), 2);
    EXPECT_THAT(errors[0], testing::EndsWith("forbidden -- no (9)"));
    EXPECT_THAT(errors[1], testing::EndsWith("(10)"));
}

TEST_F(BucketTest, AnArrayAnswerIsReadOrRefusedWithAWarning)
{
    // An empty array is a result of its own. A refused text gives an empty optional, so a caller
    // can tell "nothing there" from "not readable".
    EXPECT_EQ(JsonUtilityHelper::ReadArray("[]")->size(), 0);
    EXPECT_EQ(JsonUtilityHelper::ReadArray("[1]")->at(0), Json(1));
    EXPECT_FALSE(JsonUtilityHelper::ReadArray(""));
    // An object is valid JSON but no array, so it is refused with the same warning as unreadable
    // text. The empty string has a warning of its own.
    EXPECT_FALSE(JsonUtilityHelper::ReadArray("{}"));
    EXPECT_EQ(console.Take("Cannot parse an empty json string."), 1);
    EXPECT_EQ(console.Take("An exception occured while reading {}"), 1);

    // Elements of the wrong kind are refused as a whole, as text that is no JSON is.
    for (const std::string_view answer : {"[1]", "[[]]", R"([{"id": 1}, "entry"])", R"([{"id": "one"}])"}) {
        SCOPED_TRACE(answer);
        // One bad element is enough: in the third answer {"id": 1} is fine, but the string after
        // it makes the whole array fail.
        EXPECT_FALSE(JsonUtilityHelper::FromJsonArray<GetDataFromBucket>(answer));
        EXPECT_EQ(console.Take("An exception occured while reading " + std::string(answer)), 1);
    }
}

} // namespace
} // namespace Halberd
