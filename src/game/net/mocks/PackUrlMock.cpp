#include "game/net/mocks/PackUrlMock.h"

#include "base/object/Global.h"
#include "game/data/bundles/VennicPackUrlModel.h"
#include "game/net/bridge/TesselBridge.h"
#include "game/net/deployment/DeploymentSettings.h"

namespace Halberd {

bool GetVennicPackUrlInstantRequestMock::TryHandleRequest(GetVennicPackUrlRequestProvider&)
{
    const std::string& service = Global<DeploymentSettings>().packServiceUrl;
    GetTesselModel<VennicPackUrlModel>(this)->SetUrl(service + PACK_PATH_TEMPLATE);
    return true;
}

} // namespace Halberd
