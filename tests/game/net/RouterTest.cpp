/*
 * Drives the network singleton with scripted HTTP and one bound mock, and reads each outcome from
 * a journal. A ReportRequest whose isLocal is true is answered by the mock; otherwise it goes to
 * the scripted HTTP, whose sent list shows the URL and body. Both routes end in OnCallback, which
 * writes the note that the tests take. Send itself delivers no answer here, so the frames have to
 * run before the journal is read.
 */
#include "framework/data/ConfigModel.h"
#include "game/app/ApplicationParts.h"
#include "game/net/router/HttpRequest.h"
#include "game/net/router/Network.h"
#include "game/net/router/ServerMock.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScriptedHttp.h"
#include "support/framework/Journal.h"

namespace Halberd {
namespace {

using Testing::Journal;

class ReportRequest : public HttpRequest
{
    DECLARE_TYPE(ReportRequest, HttpRequest);

public:
    // The marks decide what is posted: score goes out as "points", hasWon under its own name, and
    // the unmarked isLocal stays out of the body, giving "points=7&hasWon=True".
    static void Describe(TypeBuilder<ReportRequest>& type)
    {
        type.Field("score", &ReportRequest::score).Mark(RequestParameter("points"));
        type.Field("isLocal", &ReportRequest::isLocal);
        type.Field("hasWon", &ReportRequest::hasWon).Mark(RequestParameter());
    }

    ReportRequest() { _path.SetPath("https://host/api/"); }

    int score = 7;
    bool isLocal = false;
    bool hasWon = true;

private:
    const PathConfigModel& GetPathConfig() const override { return _path; }
    std::string GetRelativePath() const override { return "report"; }
    HttpMethod GetMethod() const override { return HttpMethod::POST; }
    const Object* GetParameters() const override { return this; }
    void OnCallback(bool success, const Json& rawData) override
    {
        // The data is written as JSON text, so a plain body such as same is noted with quotes, and
        // an answer without data as null.
        Journal::Note((success ? "ok:" : "failed:") + rawData.ToText());
    }

    PathConfigModel _path;
};

class ReportMock final : public ServerMock<ReportRequest>
{
    DECLARE_TYPE(ReportMock, ServerMock<ReportRequest>);

    bool TryHandleRequest(ReportRequest& request) override { return request.isLocal; }
};

class RouterTest : public Testing::EngineTest
{
protected:
    static Network& CreateNetwork()
    {
        ApplicationParts::Install();
        Network::Instance().BindMocks(TypesOf<ReportMock>());
        return Network::Instance();
    }

    // Members are initialised in the order of declaration, so HTTP is scripted before the network
    // is set up.
    Testing::ScriptedHttp& http = Testing::ScriptedHttp::Install();
    Network& network = CreateNetwork();
    const Ref<ReportRequest> request = New<ReportRequest>();
};

TEST_F(RouterTest, AMockAnswersAFrameLaterAndWhatNobodyAcceptsIsDropped)
{
    request->isLocal = true;
    network.Send(request);
    // The same request cannot be sent again while it is under way; the later tests reuse it only
    // after its frames have run.
    EXPECT_THROW(network.Send(request), InvalidOperationError);
    EXPECT_EQ(Journal::Take(), "");
    RunFrames();
    EXPECT_EQ(Journal::Take(), "ok:null");
    EXPECT_TRUE(http.sent.empty());
    EXPECT_FALSE(network.IsRequestInProgress(*request));

    const Ref<Request> stray = New<Request>();
    network.Send(stray);
    EXPECT_FALSE(network.IsRequestInProgress(*stray));
}

TEST_F(RouterTest, AConnectionTimeOutIsResentOnce)
{
    http.answers = {{.outcome = HttpOutcome::CONNECTION_TIMED_OUT}, {.status = 304, .body = "same"}};
    network.Send(request);
    RunFrames(3);
    EXPECT_EQ(Journal::Take(), "ok:\"same\"");
    EXPECT_EQ(http.sent.at(1).url, "https://host/api/report");
    EXPECT_EQ(http.sent.at(1).body, "points=7&hasWon=True");

    // Three time-outs are scripted but two are used, the first try and its one resend: 2 messages
    // from above plus 2 make the 4 below.
    http.answers.assign(3, {.outcome = HttpOutcome::CONNECTION_TIMED_OUT});
    network.Send(request);
    RunFrames(5);
    EXPECT_EQ(Journal::Take(), "failed:null");
    EXPECT_EQ(http.sent.size(), 4u);
}

TEST_F(RouterTest, AfterATimeOutEverySuccessAnnouncesTheConnection)
{
    network.onError.Bind([](NetworkErrorEventArgs& error) { Journal::Note(error.TypeName()); });
    network.onConnectionBack.Bind([] { Journal::Note("back"); });
    request->isLocal = true;
    const auto finish = [&](Ref<ConnectionErrorEventArgs> error) {
        request->connectionErrorData = error;
        network.Send(request);
        RunFrames();
        return Journal::Take();
    };
    // "back" follows the first success and the first one after a time-out, but not a second
    // success in a row. The request's own note comes before the event's.
    EXPECT_EQ(finish(nullptr), "ok:null back");
    EXPECT_EQ(finish(nullptr), "ok:null");
    EXPECT_EQ(finish(CreateConnectionError("Request timeout")), "ok:null RequestTimeoutEventArgs");
    EXPECT_EQ(finish(nullptr), "ok:null back");
}

TEST_F(RouterTest, AResetDropsWhatIsUnderWay)
{
    http.Answer("late");
    network.Send(request);
    network.Reset();
    RunFrames(2);
    EXPECT_EQ(Journal::Take(), "");
}

TEST_F(RouterTest, TheTrafficLogMasksTheAnswersSecrets)
{
    // The flag is shared by the whole process, so its earlier value is put back before the checks.
    const bool wasDebugging = std::exchange(Network::DebugHttp(), true);
    http.Answer(R"({"chat": {"qorvmobiAccessToken": "SECRET-CHAT", "cluster": "c"}})");
    network.Send(request);
    RunFrames(2);
    Network::DebugHttp() = wasDebugging;

    // The request itself is answered in full: only the log is masked.
    EXPECT_NE(Journal::Take().find("SECRET-CHAT"), std::string::npos);
    EXPECT_EQ(console.Take("SECRET"), 0);
    EXPECT_EQ(console.Take(R"("qorvmobiAccessToken":"***")"), 1);
}

} // namespace
} // namespace Halberd
