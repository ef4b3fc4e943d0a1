/*
 * Turns the network service's outcome signals into log reports. Once the services are ready it
 * waits for the first connection result; a success binds one report method to all the watched
 * signals, and a failure leaves them unbound. Destroy undoes both kinds of binding.
 */
#include "game/tracking/NetworkConnectionErrorTrackingService.h"

#include "base/object/Global.h"
#include "engine/device/CrashReporter.h"
#include "engine/logging/LiveLogger.h"
#include "game/net/client/NetworkService.h"
#include "game/net/client/ResponseInfo.h"

namespace Halberd {

namespace {

std::vector<std::string> DescribeExchange(const ResponseInfo& info)
{
    return {
        "NetworkErrorName " + info.TypeError(),
        "NetworkErrorCode " + std::to_string(info.codeError),
        "Action " + info.action,
        "RequestData " + info.requestData,
        "ResponseData " + info.responseData,
    };
}

} // namespace

void NetworkConnectionErrorTrackingService::OnCustomTesselReady()
{
    VantorComplientService::OnCustomTesselReady();
    _networkService = GetTesselService<NetworkService>();
    _networkService->connected.Bind({this, &Self::OnFirstConnection});
}

void NetworkConnectionErrorTrackingService::Destroy()
{
    VantorComplientService::Destroy();
    // The handle is still empty if the service was never fetched, and then there is nothing to
    // unbind.
    if (_networkService) {
        _networkService->connected.Unbind({this, &Self::OnFirstConnection});
        // Runs whether or not a connection ever succeeded, since no flag records that the watching
        // began.
        SetWatching(false);
    }
}

void NetworkConnectionErrorTrackingService::OnFirstConnection(bool success, int)
{
    // Unbound before the result is looked at, so a later reconnection cannot bind the reports
    // again.
    _networkService->connected.Unbind({this, &Self::OnFirstConnection});
    if (success) {
        SetWatching(true);
    }
}

void NetworkConnectionErrorTrackingService::SetWatching(bool isWatching)
{
    NetworkService& client = *_networkService;
    // The same listener serves to bind and to unbind, so a signal added to this list is covered
    // both ways. The list also holds connectionBack, so a recovery is reported like a failure.
    const Signal<const ResponseInfo&>::Listener report{this, &Self::SendResponseInfo};
    for (Signal<const ResponseInfo&>* outcome :
         {&client.activityDenied, &client.networkError, &client.connectionLost, &client.lowConnection,
          &client.connectionBack, &client.pullDenied, &client.customError, &client.maintenance}) {
        outcome->SetBound(report, isWatching);
    }
}

void NetworkConnectionErrorTrackingService::SendResponseInfo(const ResponseInfo& info)
{
    // Built outside the try block because the handler below needs the lines too.
    const std::vector<std::string> lines = DescribeExchange(info);
    try {
        // With no crash reporter, the exchange is not logged at all.
        if (!FindGlobal<Engine::CrashReporter>()) {
            return;
        }
        for (const std::string& line : lines) {
            LiveLogger::LogWarning(line);
        }
        // The error's text is the same for every exchange; the details are in the warnings logged
        // just before it.
        LiveLogger::LogError("Exception", NetworkException("NetworkError exception"));
    } catch (const std::exception&) {
        LiveLogger::LogWarning("The crash reporter is not ready: the network error goes to the console");
        // Starts again from the first line, so a line logged before the exception can appear
        // twice.
        for (const std::string& line : lines) {
            LiveLogger::LogWarning(line);
        }
    }
}

} // namespace Halberd
