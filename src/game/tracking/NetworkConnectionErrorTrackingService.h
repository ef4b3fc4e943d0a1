#pragma once

#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

class NetworkService;
struct ResponseInfo;

/// Reports every failed or degraded exchange with the game server as a non-fatal error, once the session's first
/// connection has succeeded. It keeps no count and sends no analytics event.
class NetworkConnectionErrorTrackingService final : public VantorComplientService
{
    DECLARE_TYPE(NetworkConnectionErrorTrackingService, VantorComplientService);

public:
    void SendResponseInfo(const ResponseInfo& info);

private:
    void OnCustomTesselReady() override;
    void Destroy() override;

    /// Only the first result counts; after a failed one the service watches nothing.
    void OnFirstConnection(bool success, int code);

    /// The watched outcomes, each bound to the same report.
    void SetWatching(bool isWatching);

    Handle<NetworkService> _networkService;
};

} // namespace Halberd
