/*
 * Turns the watch's reports into view hooks, and stops the watch before OnCustomDestroy so that no
 * readiness hook follows it.
 */
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

void VantorComplientView::Initialize()
{
    _readiness->Start({this, &Self::OnTesselReady}, {this, &Self::OnCustomGameInitialized});
}

void VantorComplientView::OnTesselReady()
{
    OnCustomTesselReady();
    OnCustomViewInitialized();
}

void VantorComplientView::OnDestroy()
{
    _readiness->Stop();
    OnCustomDestroy();
}

} // namespace Halberd
