#pragma once

#include "engine/online/QorvmobileToolkitPlugin.h"

#include <filesystem>
#include <functional>
#include <mutex>

namespace Engine {

/// The mobile toolkit's plug-in of the desktop. The device is named by the installation, the country is the one that
/// the system's settings give, and the time is the system clock's, read by the query. Tokens are kept in a file that
/// only this user may read, as the desktop keeps its other credentials.
class DesktopToolkitPlugin final : public QorvmobileToolkitPlugin
{
public:
    /// Keeps the tokens in `folder`. `userAgent` names the game and its version.
    DesktopToolkitPlugin(std::filesystem::path folder, std::string deviceId, std::string country,
                         std::string userAgent);

    std::optional<std::string> qorvanaDeviceUniqueId() override;
    std::optional<std::string> qorvanaUserAgent() override;
    std::optional<std::string> network_country() override;
    double network_time() override;
    std::optional<std::string> qorvmobileAccessToken_get() override;
    std::optional<std::string> qorvmobileAccessToken_get(int8_t env) override;
    bool qorvmobileAccessToken_save(const std::optional<std::string>& token) override;
    bool qorvmobileAccessToken_save(int8_t env, const std::optional<std::string>& token) override;
    void qorvmobileAccessToken_delete() override;
    void qorvmobileAccessToken_delete(int8_t env) override;
    std::optional<std::thread> network_countryAndTime_init() override;

private:
    /// The key of a token in the file: the environment's number, or "default".
    static std::string KeyOf(std::optional<int8_t> env);

    std::optional<std::string> Token(std::optional<int8_t> env);
    bool SaveToken(std::optional<int8_t> env, const std::optional<std::string>& token);

    std::filesystem::path _file;
    std::string _deviceId;
    std::string _country;
    std::string _userAgent;

    std::mutex _mutex;
    std::optional<std::string> _networkCountry;
    double _networkTime = 0;
};

} // namespace Engine
