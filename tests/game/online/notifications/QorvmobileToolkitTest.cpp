#include "game/online/notifications/QorvmobileToolkit.h"

#include "base/tasks/Routine.h"
#include "engine/loop/Time.h"
#include "engine/online/QorvmobileToolkitPlugin.h"
#include "support/engine/EngineTest.h"

#include <atomic>
#include <chrono>

namespace Halberd {
namespace {

using Environment = QorvmobileToolkit::QorvservicesEnvironment;

/// Records what each call passes, and runs a query that ends when the test says so.
class RecordingPlugin final : public QorvmobileToolkitPlugin
{
public:
    std::optional<std::string> qorvanaDeviceUniqueId() override { return "device-1"; }
    std::optional<std::string> qorvanaUserAgent() override { return std::nullopt; }
    std::optional<std::string> network_country() override { return "FR"; }
    double network_time() override { return 1.5e9; }
    std::optional<std::string> qorvmobileAccessToken_get() override { return Call("get"); }
    std::optional<std::string> qorvmobileAccessToken_get(int8_t env) override { return Call("get", env); }
    bool qorvmobileAccessToken_save(const std::optional<std::string>&) override { return Call("save").has_value(); }
    bool qorvmobileAccessToken_save(int8_t env, const std::optional<std::string>&) override
    {
        return Call("save", env).has_value();
    }
    void qorvmobileAccessToken_delete() override { Call("delete"); }
    void qorvmobileAccessToken_delete(int8_t env) override { Call("delete", env); }

    std::optional<std::thread> network_countryAndTime_init() override
    {
        // The query is counted once it has read whether to fail, so that a test which waits for the count may
        // change that without reaching a query that has not read it yet.
        const bool fails = isFailing;
        ++queries;
        if (fails) {
            throw Error("The plug-in has no network");
        }
        return std::thread([this] {
            while (!isQueryOver) {
                std::this_thread::yield();
            }
        });
    }

    std::optional<std::string> Call(const std::string& name, std::optional<int8_t> env = std::nullopt)
    {
        calls.push_back(env ? name + " " + std::to_string(*env) : name);
        return "token";
    }

    std::vector<std::string> calls;
    std::atomic<bool> isQueryOver = false;
    std::atomic<bool> isFailing = false;
    std::atomic<int> queries = 0;
};

class QorvmobileToolkitTest : public Testing::EngineTest
{
protected:
    QorvmobileToolkitTest()
    {
        auto installed = std::make_unique<RecordingPlugin>();
        plugin = installed.get();
        SetGlobal<QorvmobileToolkitPlugin>(std::move(installed));
    }

    /// The real seconds that the query's routine took, the query ending after `querySeconds`.
    double WaitForTheCountry(double querySeconds)
    {
        QorvmobileToolkit& toolkit = QorvmobileToolkit::instance();
        const double start = Time::RealTime();
        const Handle<Routine> routine = StartRoutine(toolkit, toolkit.network_countryAndTime_init());
        while (routine) {
            plugin->isQueryOver = Time::RealTime() - start >= querySeconds;
            if (plugin->isQueryOver) {
                // The query's threads end in their own time, which the virtual clock does not wait for.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            RunFrames();
        }
        plugin->isQueryOver = true;
        return Time::RealTime() - start;
    }

    RecordingPlugin* plugin = nullptr;
};

TEST_F(QorvmobileToolkitTest, EachCallReachesThePluginWithTheEnvironmentAsOneByteOrNone)
{
    QorvmobileToolkit& toolkit = QorvmobileToolkit::instance();
    EXPECT_EQ(toolkit.qorvanaDeviceUniqueId(), "device-1");
    EXPECT_EQ(toolkit.qorvanaUserAgent(), std::nullopt);
    toolkit.qorvmobileAccessToken_get(Environment::UAT);
    toolkit.qorvmobileAccessToken_get();
    toolkit.qorvmobileAccessToken_save(Environment::PROD, "T");
    toolkit.qorvmobileAccessToken_save(std::nullopt);
    toolkit.qorvmobileAccessToken_delete(Environment::UAT);
    toolkit.qorvmobileAccessToken_delete();
    EXPECT_EQ(plugin->calls, (std::vector<std::string>{"get 1", "get", "save 0", "save", "delete 1", "delete"}));

    toolkit.Dispose();
    EXPECT_THROW(toolkit.qorvanaDeviceUniqueId(), InvalidOperationError);
}

TEST_F(QorvmobileToolkitTest, TheCountryIsWaitedForOnceARealSecondForThirtySecondsAtMost)
{
    EXPECT_NEAR(WaitForTheCountry(2.5), 3, 0.1);
    EXPECT_EQ(QorvmobileToolkit::instance().network_country(), "FR");
    EXPECT_NEAR(WaitForTheCountry(1000), QorvmobileToolkit::COUNTRY_AND_TIME_WAITS, 0.5);
    // The virtual clock can let all the waits pass before the query's thread has reached the plug-in: that query must
    // not be the one that fails.
    while (plugin->queries < 2) {
        std::this_thread::yield();
    }

    // A failing plug-in ends the query at the first look after it failed, with a warning, not after all the waits.
    // Its query thread fails in its own time, which the clock leaves it while nothing else is queried.
    plugin->isFailing = true;
    EXPECT_LT(WaitForTheCountry(0), 2);
    EXPECT_EQ(console.Take("The query of the network's country and time failed: The plug-in has no network"), 1);
}

class QorvmobileToolkitWithoutPluginTest : public Testing::EngineTest
{
};

TEST_F(QorvmobileToolkitWithoutPluginTest, CannotBeMade)
{
    EXPECT_THROW(QorvmobileToolkit::instance(), InvalidOperationError);
}

} // namespace
} // namespace Halberd
