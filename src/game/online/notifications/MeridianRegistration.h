#pragma once

#include "base/tasks/Task.h"

#include <functional>
#include <optional>
#include <string>

namespace Halberd {

/// Registers a device's push token with the maker's back end by one request, whose answer goes to a callback. The hosts
/// are the deployment's. Nothing is checked, timed or tried again: the callback gets the answer's body, whatever came.
class MeridianRegistration
{
public:
    enum class Environment
    {
        Dev = 0,
        Prod = 1
    };

    /// The details of the device that a registration may give, none at first.
    class OptionalParameters
    {
    public:
        /// "&lang=fr&timezone=..." of those that are set, in the order of the fields, each value percent-encoded.
        std::string getUrlParts() const;

        std::optional<std::string> Lang;
        std::optional<std::string> TimeZone;
        std::optional<std::string> AppVersion;
        std::optional<std::string> Passport;
        std::optional<std::string> DeviceModel;
        std::optional<std::string> DeviceName;
        std::optional<std::string> OsModel;
        std::optional<std::string> OsDevice;
        std::optional<std::string> Name;
        std::optional<std::string> Email;
        std::optional<std::string> DeviceVersion;
    };

    /// Takes the answer's body.
    using Callback = std::function<void(std::string)>;

    /// The production host's registration address, "https://" and "/profile/?action=register" around it.
    static std::string baseUrl();

    /// Starts SendRequest on the process's routine host.
    static void RegisterNotificationToken(std::optional<std::string> token, std::optional<std::string> deviceUid,
                                          std::optional<std::string> productId, Environment env, Callback callback,
                                          std::optional<OptionalParameters> parameters);

    /// Without a token, a device id, a product id or a callback it ends at once, and nothing is sent.
    static Task<> SendRequest(std::optional<std::string> token, std::optional<std::string> deviceUid,
                              std::optional<std::string> productId, Environment env, Callback callback,
                              std::optional<OptionalParameters> parameters);
};

} // namespace Halberd
