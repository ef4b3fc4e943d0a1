/*
 * Sends a device's push token to a registration address as one GET request, with all its details
 * in the query. The starting call hands its arguments to a coroutine, which builds the address,
 * sends the request, waits for it to finish and passes the body on.
 */
#include "game/online/notifications/MeridianRegistration.h"

#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "base/text/Encodings.h"
#include "engine/web/WebRequest.h"
#include "framework/core/Routiner.h"
#include "game/data/application/DeploymentSettings.h"

namespace Halberd {
namespace {

// The query has already begun here, so each further parameter starts with "&".
constexpr char REGISTER_PATH[] = "/profile/?action=register";

// An unset value adds nothing, but a set and empty one still adds its key: "&lang=". Encoding
// keeps an "&" inside a value from starting a new parameter.
void Append(std::string& query, const char* key, const std::optional<std::string>& value)
{
    if (value) {
        query += std::string("&") + key + "=" + PercentEncoding::Encode(*value);
    }
}

} // namespace

std::string MeridianRegistration::OptionalParameters::getUrlParts() const
{
    std::string query;
    Append(query, "lang", Lang);
    Append(query, "timezone", TimeZone);
    Append(query, "appversion", AppVersion);
    Append(query, "passport", Passport);
    Append(query, "devicemodel", DeviceModel);
    Append(query, "devicename", DeviceName);
    Append(query, "os_model", OsModel);
    Append(query, "os_device", OsDevice);
    Append(query, "name", Name);
    Append(query, "email", Email);
    Append(query, "deviceversion", DeviceVersion);
    return query;
}

std::string MeridianRegistration::baseUrl()
{
    return "https://" + Global<DeploymentSettings>().meridianProductionHost + REGISTER_PATH;
}

void MeridianRegistration::RegisterNotificationToken(std::optional<std::string> token,
                                                     std::optional<std::string> deviceUid,
                                                     std::optional<std::string> productId, Environment env,
                                                     Callback callback, std::optional<OptionalParameters> parameters)
{
    RoutineManager::StartRoutine(SendRequest(std::move(token), std::move(deviceUid), std::move(productId), env,
                                             std::move(callback), std::move(parameters)));
}

// The arguments are taken by value because the coroutine goes on after its caller has returned,
// and must own them until the callback.
Task<> MeridianRegistration::SendRequest(std::optional<std::string> token, std::optional<std::string> deviceUid,
                                         std::optional<std::string> productId, Environment env, Callback callback,
                                         std::optional<OptionalParameters> parameters)
{
    // The callback is not called in this case, so a caller cannot wait for it as a sign of the
    // end.
    if (!token || !deviceUid || !productId || !callback) {
        co_return;
    }
    const DeploymentSettings& settings = Global<DeploymentSettings>();
    std::string url = "https://";
    // Any environment but Dev goes to the production host.
    url += env == Environment::Dev ? settings.meridianDevelopmentHost : settings.meridianProductionHost;
    url += REGISTER_PATH;
    url += "&deviceuid=" + PercentEncoding::Encode(*deviceUid);
    url += "&productid=" + PercentEncoding::Encode(*productId);
    if (parameters) {
        url += parameters->getUrlParts();
    }
    url += "&gcm_regid=" + PercentEncoding::Encode(*token);

    const auto request = New<WebRequest>(HttpMethod::GET, url);
    request->message.headers.push_back({"Content-Type", "text/string"});
    request->Send();
    // The condition holds its own reference to the request, which keeps it alive while it is
    // polled.
    co_await WaitUntil([request] { return request->IsDone(); }, "the push token's registration");
    callback(request->Response().body);
}

} // namespace Halberd
