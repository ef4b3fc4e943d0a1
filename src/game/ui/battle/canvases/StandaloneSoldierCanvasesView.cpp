/*
 * Adds the main camera and the removal of canvases with their agents to the base class's set-up,
 * and undoes the binding at the end.
 */
#include "game/ui/battle/canvases/StandaloneSoldierCanvasesView.h"

#include "engine/render/scene/Camera.h"
#include "game/data/battle/BattleSoldiersModel.h"

namespace Halberd {

void StandaloneSoldierCanvasesView::OnCustomTesselReady()
{
    SoldierCanvasesView::OnCustomTesselReady();
    camera = Engine::Camera::Main();
    // Unbinding first keeps a single binding if this runs again.
    battleSoldiersModel->agentRemoved.Unbind({this, &Self::OnStandaloneAgentRemoved});
    battleSoldiersModel->agentRemoved.Bind({this, &Self::OnStandaloneAgentRemoved});
}

void StandaloneSoldierCanvasesView::OnCustomDestroy()
{
    SoldierCanvasesView::OnCustomDestroy();
    if (battleSoldiersModel) {
        battleSoldiersModel->agentRemoved.Unbind({this, &Self::OnStandaloneAgentRemoved});
    }
}

} // namespace Halberd
