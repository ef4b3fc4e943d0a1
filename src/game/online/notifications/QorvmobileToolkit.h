#pragma once

#include "base/tasks/Task.h"
#include "base/types/Type.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine {
class QorvmobileToolkitPlugin;
}

namespace Halberd {

/// The maker's mobile toolkit, as instance(): the device's identifier and user agent, the country and the time as the
/// network reports them, and the online services' access tokens per environment, each a call of the platform's
/// plug-in. A failing call throws to its caller. Main thread only, but for the country's query, which runs on a
/// thread of its own.
class QorvmobileToolkit final : public Object
{
    DECLARE_TYPE(QorvmobileToolkit, Object);

public:
    static constexpr char QorvmobileToolkit_VERSION[] = "1.1.1";

    /// Passed to the plug-in as one byte.
    enum class QorvservicesEnvironment : int8_t
    {
        PROD = 0,
        UAT = 1
    };

    /// The longest wait for the country and the time, in real seconds.
    static constexpr int COUNTRY_AND_TIME_WAITS = 30;

    /// Created on first use, with the plug-in; throws an InvalidOperationError when the platform gives none.
    static QorvmobileToolkit& instance();

    QorvmobileToolkit();
    ~QorvmobileToolkit() override;

    std::optional<std::string> qorvanaDeviceUniqueId();
    std::optional<std::string> qorvanaUserAgent();
    std::optional<std::string> network_country();
    double network_time();
    std::optional<std::string> qorvmobileAccessToken_get();
    std::optional<std::string> qorvmobileAccessToken_get(QorvservicesEnvironment env);
    bool qorvmobileAccessToken_save(const std::optional<std::string>& token);
    bool qorvmobileAccessToken_save(QorvservicesEnvironment env, const std::optional<std::string>& token);
    void qorvmobileAccessToken_delete();
    void qorvmobileAccessToken_delete(QorvservicesEnvironment env);

    /// Queries the country and the time, and waits once a real second until the query has ended, for 30 seconds at
    /// most. Then network_country() and network_time() give what it found.
    Task<> network_countryAndTime_init();

    /// Lets the plug-in go; the toolkit is of no use afterwards.
    void Dispose();

private:
    /// The query's own thread: it waits for the plug-in's, and then says that the query has ended.
    void _network_countryAndTime_init();

    bool IsQueryDone();
    Engine::QorvmobileToolkitPlugin& Plugin();

    Engine::QorvmobileToolkitPlugin* QorvmobileToolkitClass = nullptr;
    std::mutex _network_countryAndTime_mutex;
    bool _network_countryAndTime_init_done = false;
    std::thread _queryThread;
};

} // namespace Halberd
