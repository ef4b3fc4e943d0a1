/*
 * Drives the network client through a scripted HTTP layer and checks the requests it sends, the
 * signals and callbacks it gives and the text it logs. The fixture gets the client from a context
 * and binds nine of its signals to the Journal, where callbacks made by Noting write as well, so
 * one string shows both in their order. Most tests call Login first, which uses up one queued
 * answer and leaves the login as http.sent.at(0). Requests then advance as frames or seconds are
 * run.
 */
#include "game/net/client/NetworkService.h"

#include "base/files/Files.h"
#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"
#include "engine/device/Application.h"
#include "framework/tessel/AbstractContext.h"
#include "framework/tessel/AbstractContextProxy.h"
#include "game/data/SyncMarks.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/net/client/KeptRequests.h"
#include "game/net/deployment/EnvFileLoader.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScriptedHttp.h"
#include "support/framework/Journal.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Testing::Journal;

// Only gold is marked for syncing. The id is not filled from answers but names the object in the
// address, as in "purse/12/purse".
class Purse final : public Object
{
    DECLARE_TYPE(Purse, Object);

public:
    static void Describe(TypeBuilder<Purse>& type)
    {
        type.Mark(SyncModel{"purse"});
        type.Field("id", &Purse::id);
        type.Field("gold", &Purse::gold).Mark(SyncProperty());
    }

    int id = 12;
    int gold = 0;
};

class ClientContextProxy final : public Tessel::AbstractContextProxy
{
    DECLARE_TYPE(ClientContextProxy, Tessel::AbstractContextProxy);

    Ref<Tessel::AbstractContext> CreateContext() override
    {
        const auto context = New<Tessel::AbstractContext>();
        context->BindService<NetworkService>();
        return context;
    }
};

class NetworkServiceTest : public Testing::EngineTest
{
protected:
    NetworkServiceTest()
    {
        // A new random key for each test, so an expected signature can match only if the client
        // reads the key from these settings.
        Global<DeploymentSettings>().signingKey = Crypto::RandomBytes(32);
        // The proxy's context binds the service, so the component has to exist before the client
        // is looked up on the next line.
        SceneObject::Create("Context").AddComponent<ClientContextProxy>();
        client = Tessel::AbstractContextAccessor::GetService<NetworkService>();

        const std::pair<const char*, Signal<const ResponseInfo&>*> signals[] = {
            {"pullDenied", &client->pullDenied}, {"activityDenied", &client->activityDenied},
            {"low", &client->lowConnection},     {"lost", &client->connectionLost},
            {"back", &client->connectionBack},   {"error", &client->networkError},
            {"custom", &client->customError},    {"maintenance", &client->maintenance},
            {"soft", &client->softException},
        };
        for (const auto& [name, signal] : signals) {
            // Notes have the form "low:LOW_CONNECTION". The info is kept as well, for the test
            // that reads its dumps.
            signal->Bind({purse.Get(), [this, name](const ResponseInfo& info) {
                              Journal::Note(fmt::format("{}:{}", name, info.TypeError()));
                              lastInfo = info;
                          }});
        }
    }

    void Login()
    {
        // The token comes in a response header, written in lower case here and capitalised in a
        // later test, and is sent back in the requests that follow. The answer must be queued
        // before Init asks for it.
        http.answers.push_back({.status = 200, .headers = {{"authorization", "SECRET-TOKEN"}}, .body = "{}"});
        client->Init(purse, "SECRET-GUID", {"https://host/api/"}, true, nullptr);
        ASSERT_TRUE(RunUntil([&] { return client->IsInit(); }));
    }

    // Writes for example "(true,-1)"; -1 stands where the answer gave no code of its own.
    static NetworkCallback Noting()
    {
        return [](bool success, int code) { Journal::Note(fmt::format("({},{})", success, code)); };
    }

    Testing::ScriptedHttp& http = Testing::ScriptedHttp::Install();
    const Ref<Purse> purse = New<Purse>();
    Handle<NetworkService> client;
    ResponseInfo lastInfo;
};

TEST_F(NetworkServiceTest, SignsEachActivityAndSendsOneRequestAtATime)
{
    Login();
    EXPECT_EQ(http.sent.at(0).url, "https://host/api/login");
    // No token is known before the first login, so the header is present but empty.
    EXPECT_EQ(*FindHeader(http.sent.at(0).headers, "Authorization"), "");

    http.Answer("{}");
    http.Answer(R"({"gold": 5})");
    client->PushActivity({"piece.craft", Json::Parse(R"({"a": true, "b": ["x", "y"], "c": {"k": 2}})").AsObject()});
    client->PullModel(purse, purse.Get(), Noting(), false);
    // The count is login plus activity: the pull has been asked for but waits until the activity
    // is answered.
    ASSERT_EQ(http.sent.size(), 2u);

    // A copy, so it stays valid while later requests are added to http.sent.
    const HttpMessage post = http.sent.at(1);
    EXPECT_EQ(post.url, "https://host/api/player/activity/piece.craft");
    // Booleans are written as "True", list elements repeat the key with encoded brackets, and a
    // nested member k of c becomes c[k]. The timestamp comes last.
    EXPECT_EQ(post.body,
              fmt::format("a=True&b%5B%5D=x&b%5B%5D=y&c%5Bk%5D=2&timestamp={}", TestClock().UtcNow().ToUnixSeconds()));
    // The signature covers the body exactly as sent, timestamp included, so a change to the
    // encoding of the body changes it too.
    EXPECT_EQ(Base64::Decode(*FindHeader(post.headers, "Signature")),
              Crypto::HmacSha256(Global<DeploymentSettings>().signingKey, post.body));

    RunFrames(2);
    EXPECT_EQ(http.sent.at(2).url, "https://host/api/purse/12/purse");
    EXPECT_EQ(*FindHeader(http.sent.at(2).headers, "Authorization"), "SECRET-TOKEN");
    EXPECT_EQ(FindHeader(http.sent.at(2).headers, "Signature"), nullptr);
    // Just the pull was given a callback, hence a single note for two requests.
    EXPECT_EQ(Journal::Take(), "(true,-1)");
    EXPECT_EQ(purse->gold, 5);
}

TEST_F(NetworkServiceTest, EachOutcomeGivesItsSignalCallsEveryoneBackAndLeavesTheClientWorking)
{
    const HttpResponse silence = {.outcome = HttpOutcome::NO_ANSWER};
    const HttpResponse unreached = {.outcome = HttpOutcome::CONNECTION_TIMED_OUT};
    // One row scripts the answers to an activity and to the pull queued behind it; once they run
    // out, http.respond answers with success.
    struct Case
    {
        std::deque<HttpResponse> answers;
        std::string expected;
        /// The next request is answered at once; after a lost connection it also tells that it is back.
        std::string next = "(true,-1)";
    };
    const std::string back = "back:SUCCESS (true,-1)";
    // The first try without an answer tells of a low connection, the third of a lost one, and an
    // answer in between tells that it is back. When the activity fails, the waiting pull is called
    // back with false too, but gives no signal of its own. In the row where the activity succeeds
    // and a 403 follows, it is the pull that is denied. A 400 reaches customError if its body has
    // a code, which the callback also gets, and networkError if not. A soft exception still counts
    // as success.
    const Case cases[] = {
        {{silence, silence, silence}, "low:LOW_CONNECTION lost:NO_CONNECTION (false,-1) (false,-1)", back},
        {{unreached, unreached, unreached}, "low:LOW_CONNECTION lost:CONNECTION_LOST (false,-1) (false,-1)", back},
        {{silence, {.status = 200, .body = "{}"}}, "low:LOW_CONNECTION back:SUCCESS (true,-1) (true,-1)"},
        {{silence, {.status = 503}}, "low:LOW_CONNECTION back:SUCCESS maintenance:MAINTENANCE (false,-1) (false,-1)"},
        {{{.outcome = HttpOutcome::TIMED_OUT}}, "error:NETWORK_ERROR (false,-1) (false,-1)"},
        {{{.outcome = HttpOutcome::FAILED}}, "error:CONNECTION_LOST (false,-1) (false,-1)"},
        {{{.status = 403}}, "activityDenied:ACTIVITY_DENIED (false,-1) (false,-1)"},
        {{{.status = 200, .body = "{}"}, {.status = 403}}, "(true,-1) pullDenied:PULL_DENIED (false,-1)"},
        {{{.status = 400, .body = R"({"code": 3, "gold": 9})"}}, "custom:CUSTOM_ERROR (false,3) (false,-1)"},
        {{{.status = 400, .body = "{}"}}, "error:NETWORK_ERROR (false,-1) (false,-1)"},
        {{{.status = 503}}, "maintenance:MAINTENANCE (false,-1) (false,-1)"},
        {{{.status = 200, .body = R"({"gold": 9)"}}, "error:NETWORK_ERROR (false,-1) (false,-1)"},
        {{{.status = 304}}, "(true,-1) (true,-1)"},
        {{{.status = 200, .body = R"({"softException": true, "code": 12})"}},
         "soft:SOFT_EXCEPTION (true,12) (true,-1)"},
    };
    Login();
    http.respond = [](const HttpMessage&) { return HttpResponse{.status = 200, .body = "{}"}; };
    for (const Case& test : cases) {
        http.answers = test.answers;
        client->PushActivity({.name = "piece.craft", .model = purse}, Noting());
        client->PullModel(purse, nullptr, Noting(), true);
        // Four seconds leave time for both resends of the longest rows; the first of them waits
        // about 1.5 seconds.
        RunSeconds(4);
        EXPECT_EQ(Journal::Take(), test.expected);

        // Sent after every outcome to show that the failure has left nothing behind that blocks
        // the queue.
        client->PushActivity({"next"}, Noting());
        RunFrames();
        EXPECT_EQ(Journal::Take(), test.next) << test.expected;
    }
    // The rows that carry a gold of 9 are a 400 and a body cut off before its last brace, and
    // neither may reach the model.
    EXPECT_EQ(purse->gold, 0);
    console.Take("resulted in");
}

TEST_F(NetworkServiceTest, ARefusalLogsTheReasonTheServerGives)
{
    Login();
    http.Answer(R"({"message": "The signature does not fit the body"})", 403);
    client->PushActivity({.name = "piece.craft", .model = purse}, Noting());
    RunSeconds(1);
    EXPECT_EQ(console.Take("piece.craft resulted in 403 : The signature does not fit the body"), 1);
    Journal::Take();
}

TEST_F(NetworkServiceTest, AResendWaitsAndKeepsItsTimestampAndSignature)
{
    Login();
    http.answers = {{.outcome = HttpOutcome::NO_ANSWER}};
    client->PushActivity({"piece.craft"});
    RunSeconds(1.4);
    // After 1.4 seconds there are still just the login and the first try; the resend follows
    // within the next 0.2.
    EXPECT_EQ(http.sent.size(), 2u);
    RunSeconds(0.2);
    // The body holds the timestamp and the headers hold the signature, so equality means that
    // neither was made anew.
    EXPECT_EQ(http.sent.at(2).body, http.sent.at(1).body);
    EXPECT_EQ(http.sent.at(2).headers, http.sent.at(1).headers);
}

TEST_F(NetworkServiceTest, ABattlesResultIsKeptUntilAnsweredAndSentFirstAfterTheNextLogin)
{
    Login();
    // Nothing is answered from here on, so both activities use up their tries and fail.
    http.respond = [](const HttpMessage&) { return HttpResponse{.outcome = HttpOutcome::NO_ANSWER}; };
    client->PushActivity({"mission.play", {{"missionId", 7}}}, Noting());
    client->PushActivity({"piece.craft"}, Noting());
    RunSeconds(5);
    Journal::Take();
    const std::vector<Activity> kept = KeptRequests::All();
    // Of the two failed activities only the mission's result is kept, under an id of 32 characters
    // that is stored among its parameters.
    ASSERT_EQ(kept.size(), 1u);
    const std::string id = kept.at(0).parameters.At(Activity::KEPT_ID).AsText();
    EXPECT_EQ(id.size(), 32u);

    // The next start sends it again under its id, signed anew, and only then logs in for the player's state.
    http.sent.clear();
    http.respond = [](const HttpMessage&) { return HttpResponse{.status = 200, .body = "{}"}; };
    bool isConnected = false;
    client->connected.Bind({purse.Get(), [&](bool success, int) { isConnected = success; }});
    client->Init(purse, "SECRET-GUID", {"https://host/api/"}, true, nullptr);
    ASSERT_TRUE(RunUntil([&] { return isConnected; }));
    ASSERT_EQ(http.sent.size(), 3u);
    EXPECT_EQ(http.sent.at(0).url, "https://host/api/login");
    EXPECT_EQ(http.sent.at(1).url, "https://host/api/player/activity/mission.play");
    // The id is the same as before, so the resent result can be told from a new one, while the
    // timestamp is only checked to be there.
    EXPECT_THAT(http.sent.at(1).body, testing::StartsWith("missionId=7&requestId=" + id + "&timestamp="));
    EXPECT_EQ(http.sent.at(2).url, "https://host/api/login");
    // The answer to the resent result is what removes it from the kept requests.
    EXPECT_TRUE(KeptRequests::All().empty());
}

TEST_F(NetworkServiceTest, NeitherTheLogNorTheDumpsHoldASecret)
{
    Login();
    // The soft exception makes the client raise a signal, which is how the dumps of this second
    // login get into lastInfo. The info member is handed on as parsed data.
    const std::string ban = R"({"softException": true, "info": {"banishmentReason": "cheating"},
        "ownGuild": {"chat": {"qorvmobiAccessToken": "SECRET-CHAT"}}, "links": [{"IdToken": "SECRET-ID"}]})";
    http.answers = {{.status = 200, .headers = {{"Authorization", "SECRET-NEXT"}}, .body = ban}};
    client->Init(purse, "SECRET-GUID", {"https://host/api/"}, true, nullptr);
    RunFrames();
    EXPECT_EQ(lastInfo.responseDataInfo.At("banishmentReason"), Json("cheating"));

    const std::string dumps = lastInfo.requestData + lastInfo.responseData;
    EXPECT_THAT(dumps, testing::HasSubstr("target: Android"));
    EXPECT_THAT(dumps, testing::HasSubstr(R"("qorvmobiAccessToken":"***")"));
    EXPECT_THAT(dumps, testing::Not(testing::HasSubstr("SECRET")));
    // The signature is looked up in the request really sent, since it differs from run to run.
    EXPECT_THAT(dumps, testing::Not(testing::HasSubstr(*FindHeader(http.sent.back().headers, "Signature"))));
    EXPECT_EQ(console.Take("SECRET"), 0);
    // The response was logged once, with the member still named and its value masked.
    EXPECT_EQ(console.Take(R"("IdToken":"***")"), 1);
}

TEST_F(NetworkServiceTest, AReleaseBuildTakesItsServerOnlyFromASignedEnvironmentFile)
{
    const Testing::TemporaryFolder folder;
    const Crypto::KeyPair keys = Crypto::GenerateRsaKeyPair();
    // Covers the format of the file: blanks around names and values are dropped, both kinds of
    // line end work, a line without an equals sign is skipped, and an empty value takes back an
    // earlier one, here debug.
    const std::string text = " server = https://signed/api/ \r\nnote\nplatform=IPhonePlayer\ndebug=true\ndebug=";
    Global<Application>().streamingAssetsFolder = folder.Path();
    Global<Application>().isDevelopmentBuild = false;
    Global<DeploymentSettings>().environmentFileKey = keys.publicKey;
    Files::Write(folder / "network.env", text);
    // The signature is made over the exact text of the file and stored as Base64 beside it, under
    // the same name with ".signature" added.
    Files::Write(folder / "network.env.signature", Base64::Encode(Crypto::SignRsa(keys.privateKey, text)));

    // No address is passed, so the server has to come from the file; its platform is sent as the
    // target.
    client->Init(purse, "guid");
    EXPECT_EQ(http.sent.at(0).url, "https://signed/api/login");
    EXPECT_THAT(http.sent.at(0).body, testing::HasSubstr("target=IPhonePlayer"));
    EXPECT_FALSE(EnvFileLoader::Load(EnvFileLoader::DefaultPath()).Contains("debug"));

    // The signature file still belongs to the former text, so Init throws instead of using the
    // changed server.
    Files::Write(folder / "network.env", text + "\nserver=https://other/api/");
    EXPECT_THROW(client->Init(purse, "guid"), Crypto::CryptoError);
}

} // namespace
} // namespace Halberd
