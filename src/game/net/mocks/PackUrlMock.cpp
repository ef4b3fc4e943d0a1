/*
 * Answers the pull of the pack address locally: it joins the configured pack service address to
 * the path template, stores the result in the shared model and reports the request handled.
 */
#include "game/net/mocks/PackUrlMock.h"

#include "base/object/Global.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/bundles/VennicPackUrlModel.h"

namespace Halberd {

bool GetVennicPackUrlInstantRequestMock::TryHandleRequest(GetVennicPackUrlRequestProvider&)
{
    const std::string& service = Global<DeploymentSettings>().packServiceUrl;
    GetTesselModel<VennicPackUrlModel>(this)->SetUrl(service + PACK_PATH_TEMPLATE);
    return true;
}

} // namespace Halberd
