#pragma once

#include "game/net/protocol/TesselRequests.h"
#include "game/net/requests/VennicPackUrl.h"

namespace Halberd {

class VennicPackUrlModel;

/// Pulls the address of the bundle pack from the game server, and passes it on to the bundle manager.
class GetVennicPackUrlRequestProvider final : public TesselPullModelRequest, public IGetVennicPackUrlRequestProvider
{
    DECLARE_TYPE(GetVennicPackUrlRequestProvider, TesselPullModelRequest);

public:
    GetVennicPackUrlRequestProvider();

    Ref<Request> ToRequest(RuntimePlatform platform, const std::string& category) override;

    Action onDone;

private:
    void OnCallback(bool success, const Json& rawData) override;
    VennicPackUrlModel& Model() const;
};

/// Hands the model's address to the data layer.
class GetVennicPackUrlInstantRequest final : public TesselInstantRequest
{
    DECLARE_TYPE(GetVennicPackUrlInstantRequest, TesselInstantRequest);

public:
    explicit GetVennicPackUrlInstantRequest(const VennicPackUrlModel& model);
};

} // namespace Halberd
