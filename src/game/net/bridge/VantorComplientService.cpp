/*
 * Ties a readiness watch to the service's life: Start begins it, and Destroy ends its reports.
 */
#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

void VantorComplientService::Start()
{
    _readiness->Start({this, &VantorComplientService::OnCustomTesselReady},
                      {this, &VantorComplientService::OnCustomGameInitialized});
}

void VantorComplientService::Destroy()
{
    _readiness->Stop();
}

} // namespace Halberd
