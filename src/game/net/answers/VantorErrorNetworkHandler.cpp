/*
 * Sorts a reported network failure by the type of its arguments and calls at most one of the
 * handler's delegates. Handle splits off lost and slow connections and passes protocol errors to
 * HandleProtocolError, which leaves denials to HandleDenial. The first match wins, so the order of
 * the tests matters.
 */
#include "game/net/answers/VantorErrorNetworkHandler.h"

#include "game/net/router/DownloadErrors.h"

namespace Halberd {
namespace {

// Missing user data is no error: the code falls back to NO_CODE and the address to an empty text.
ResponseInfo InfoOf(const NetworkErrorEventArgs& args, ResponseResult result)
{
    return {.codeError = args.TryGetUserdata<int>(ProtocolErrorKeys::INT_RESPONSE_CODE).value_or(NO_CODE),
            .result = result,
            .action = args.TryGetUserdata<std::string>(ProtocolErrorKeys::STRING_ADDRESS).value_or("")};
}

} // namespace

void VantorErrorNetworkHandler::Handle(NetworkErrorEventArgs& args)
{
    // Compares the exact type, so a subclass of ConnectionLostEventArgs goes on to the tests
    // below.
    if (args.GetType() == TypeOf<ConnectionLostEventArgs>()) {
        connectionLost(InfoOf(args, ResponseResult::CONNECTION_LOST));
    } else if (Cast<RequestTimeoutEventArgs>(&args)) {
        connectionLow(InfoOf(args, ResponseResult::LOW_CONNECTION));
    } else if (const auto* protocolError = Cast<ProtocolErrorEventArgs>(&args)) {
        HandleProtocolError(*protocolError);
    } else {
        networkError(InfoOf(args, ResponseResult::NETWORK_ERROR));
    }
}

/// A failed download names its bundle, whatever its status.
void VantorErrorNetworkHandler::HandleProtocolError(const ProtocolErrorEventArgs& args)
{
    using namespace DownloadingProtocolErrorKeys;
    if (Cast<AssetBundleDownloadingCanceledArgs>(&args)) {
        bundleDownloadCancelled();
    } else if (Cast<LowDiscSpaceErrorEventArgs>(&args)) {
        // Cancelling and low disc space are tested before the bundle name, so they keep their own
        // reactions. The name is tested before maintenance, so a download refused for maintenance
        // is reported as a bundle error.
        lowDiscSpace();
    } else if (const auto bundleName = args.TryGetUserdata<std::string>(STRING_NAME)) {
        bundleDownloadError(*bundleName, args.TryGetUserdata<std::string>(STRING_ERROR).value_or(""));
    } else if (Cast<MaintenanceErrorEventArgs>(&args)) {
        maintenance(InfoOf(args, ResponseResult::MAINTENANCE));
    } else if (Cast<AccessDeniedErrorEventArgs>(&args)) {
        HandleDenial(args);
    } else if (Cast<CustomErrorEventArgs>(&args)) {
        customError(InfoOf(args, ResponseResult::CUSTOM_ERROR));
    } else {
        networkError(InfoOf(args, ResponseResult::NETWORK_ERROR));
    }
}

void VantorErrorNetworkHandler::HandleDenial(const ProtocolErrorEventArgs& args)
{
    // An empty optional equals neither name, so a denial without a method, or with another one,
    // calls nothing.
    const auto method = args.TryGetUserdata<std::string>(ProtocolErrorKeys::STRING_HTTP_METHOD);
    if (method == EnumName(HttpMethod::GET)) {
        accessDenied(InfoOf(args, ResponseResult::PULL_DENIED));
    } else if (method == EnumName(HttpMethod::POST)) {
        accessDenied(InfoOf(args, ResponseResult::ACTIVITY_DENIED));
    }
}

} // namespace Halberd
