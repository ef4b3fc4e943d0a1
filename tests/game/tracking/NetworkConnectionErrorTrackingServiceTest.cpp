/*
 * Feeds the network client's outcome signals to the error tracking service and counts the reports
 * it writes to the console. Watching begins with a successful first connection, and a report also
 * needs a crash reporter to be installed. The fixture therefore installs one that does nothing, so
 * that the console lines are all there is to count.
 */
#include "game/tracking/NetworkConnectionErrorTrackingService.h"

#include "engine/device/CrashReporter.h"
#include "game/net/client/NetworkService.h"
#include "game/net/client/ResponseInfo.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

// Its presence is what matters: reports are expected although it says that collection is off and
// drops whatever it is handed.
class SilentCrashReporter final : public Engine::CrashReporter
{
public:
    bool IsCollectionEnabled() const override { return false; }
    void SetCollectionEnabled(bool) override {}
    void SetUserId(std::string_view) override {}
    void Log(std::string_view) override {}
    void RecordException(const std::exception&) override {}
};

class NetworkConnectionErrorTrackingServiceTest : public Testing::GameTest
{
protected:
    NetworkConnectionErrorTrackingServiceTest()
    {
        SetGlobal<Engine::CrashReporter>(std::make_unique<SilentCrashReporter>());
    }
    ~NetworkConnectionErrorTrackingServiceTest() override { SetGlobal<Engine::CrashReporter>(nullptr); }

    // Its values reappear word for word in the lines TakeReports looks for, so the two have to
    // change together.
    static ResponseInfo Refusal()
    {
        ResponseInfo info;
        info.result = ResponseResult::NETWORK_ERROR;
        info.codeError = 503;
        info.action = "soldier.levelup";
        info.requestData = "reference=7";
        info.responseData = "busy";
        return info;
    }

    /// The number of reports written: each has its five lines and its exception.
    int TakeReports()
    {
        // Take removes what it counts, so a second call sees just the reports written since the
        // first. The name line gives the count that the other five must match.
        const int reports = console.Take("NetworkErrorName NETWORK_ERROR");
        EXPECT_EQ(console.Take("NetworkErrorCode 503"), reports);
        EXPECT_EQ(console.Take("Action soldier.levelup"), reports);
        EXPECT_EQ(console.Take("RequestData reference=7"), reports);
        EXPECT_EQ(console.Take("ResponseData busy"), reports);
        EXPECT_EQ(console.Take("Exception"), reports);
        return reports;
    }
};

TEST_F(NetworkConnectionErrorTrackingServiceTest, EveryWatchedOutcomeAfterTheFirstConnectionIsReportedOnce)
{
    LogIn();
    NetworkService& client = Get<NetworkService>();
    // The successful answer starts the watch, so it has to come before the outcomes. Eight
    // signals, executed once each, then make eight reports.
    client.connected.Execute(true, 0);
    for (Signal<const ResponseInfo&>* outcome :
         {&client.activityDenied, &client.networkError, &client.connectionLost, &client.lowConnection,
          &client.connectionBack, &client.pullDenied, &client.customError, &client.maintenance}) {
        outcome->Execute(Refusal());
    }
    EXPECT_EQ(TakeReports(), 8);

    // Without a crash reporter nothing is written.
    SetGlobal<Engine::CrashReporter>(nullptr);
    client.networkError.Execute(Refusal());
    EXPECT_EQ(TakeReports(), 0);
}

TEST_F(NetworkConnectionErrorTrackingServiceTest, AFailedFirstConnectionLeavesTheSessionUnwatched)
{
    NetworkService& client = Get<NetworkService>();
    // The first answer decides: the login that follows does not start the watch, and the network
    // error leaves no line.
    client.connected.Execute(false, 0);
    LogIn();
    client.networkError.Execute(Refusal());
    EXPECT_EQ(TakeReports(), 0);
}

} // namespace
} // namespace Halberd
