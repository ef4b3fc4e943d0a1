/*
 * Pulls the pack address into the shared VennicPackUrlModel and, once accepted, sends a second,
 * instant request that hands the address to the data layer. ToRequest must set platform and
 * category before the pull is sent.
 */
#include "game/net/requests/PackUrlRequests.h"

#include "game/data/bridge/TesselBridge.h"
#include "game/data/bundles/VennicPackUrlModel.h"
#include "game/net/router/Network.h"

namespace Halberd {

GetVennicPackUrlRequestProvider::GetVennicPackUrlRequestProvider()
    : TesselPullModelRequest(GetTesselModel<VennicPackUrlModel>(nullptr).Lock())
{
    useIdentifier = true;
}

Ref<Request> GetVennicPackUrlRequestProvider::ToRequest(RuntimePlatform platform, const std::string& category)
{
    Model().SetPlatform(platform);
    Model().SetCategory(category);
    // The provider is itself the request, so a later call changes the same shared model.
    return this;
}

void GetVennicPackUrlRequestProvider::OnCallback(bool success, const Json& rawData)
{
    TesselPullModelRequest::OnCallback(success, rawData);
    // Raised on failure too, and before the address is passed on; the instant request follows only
    // a success without a soft error code.
    onDone();
    if (IsAccepted(success, rawData)) {
        Network::Instance().Send(New<GetVennicPackUrlInstantRequest>(Model()));
    }
}

VennicPackUrlModel& GetVennicPackUrlRequestProvider::Model() const
{
    return CastOrThrow<VennicPackUrlModel>(*targetModel);
}

GetVennicPackUrlInstantRequest::GetVennicPackUrlInstantRequest(const VennicPackUrlModel& model)
    : TesselInstantRequest(New<VennicGetPackUrl>(model.Url()))
{
}

} // namespace Halberd
