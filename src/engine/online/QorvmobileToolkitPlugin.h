#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <thread>

namespace Engine {

/// The maker's mobile plug-in class "qorvana.mobile.QorvmobileToolkit", as Global<QorvmobileToolkitPlugin>(), which the
/// platform gives: this device's identifier and user agent, the country and the time as the network reports them, and
/// the access tokens of the online services, kept per environment (0 for production, 1 for acceptance tests). A missing
/// text is none. A call that fails throws; any thread may call it.
class QorvmobileToolkitPlugin
{
public:
    virtual ~QorvmobileToolkitPlugin() = default;

    virtual std::optional<std::string> qorvanaDeviceUniqueId() = 0;
    virtual std::optional<std::string> qorvanaUserAgent() = 0;

    /// What the last query of the country and the time found; none, and 0, before one has.
    virtual std::optional<std::string> network_country() = 0;

    /// Seconds since 1970, UTC.
    virtual double network_time() = 0;

    /// Without an environment, the token of the environment last saved without one.
    virtual std::optional<std::string> qorvmobileAccessToken_get() = 0;
    virtual std::optional<std::string> qorvmobileAccessToken_get(int8_t env) = 0;
    virtual bool qorvmobileAccessToken_save(const std::optional<std::string>& token) = 0;
    virtual bool qorvmobileAccessToken_save(int8_t env, const std::optional<std::string>& token) = 0;
    virtual void qorvmobileAccessToken_delete() = 0;
    virtual void qorvmobileAccessToken_delete(int8_t env) = 0;

    /// Starts the query of the country and the time on a thread of its own, which it gives for the caller to wait for;
    /// none when it starts none.
    virtual std::optional<std::thread> network_countryAndTime_init() = 0;
};

} // namespace Engine
