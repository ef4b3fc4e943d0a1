/*
 * Writes each registered grid point into the current TacticalDeployModel: its smart object goes
 * into its team's slot list, and a blue point's view is also filed under the slot index. The model
 * is fetched in OnTesselReady, which has to run before the first registration. ClearGridPoints
 * empties both collections again.
 */
#include "game/battle/services/grid/RegisterDeployGridPointService.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "game/battle/arena/ArenaCommands.h"
#include "game/battle/arena/DeployGridPointView.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/grids/GridHelper.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

namespace {

constexpr int GRID_SLOT_COUNT = 9;

} // namespace

RegisterDeployGridPointService::RegisterDeployGridPointService()
{
    BindCommand(&RegisterDeployGridPointService::RegisterGridPoint);
    BindCommand(&RegisterDeployGridPointService::ClearGridPoints);
    TesselStateModel& tessel = *GetModel<TesselStateModel>();
    tessel.tesselReady.Bind({this, &RegisterDeployGridPointService::OnTesselReady});
    // The tessel may already be ready when this service is built, and waiting for the signal alone
    // could then leave _tacticalDeploy empty.
    if (tessel.IsTesselReady()) {
        OnTesselReady();
    }
}

void RegisterDeployGridPointService::OnTesselReady()
{
    _tacticalDeploy = GetTesselModel<TacticalDeployModel>(this);
}

void RegisterDeployGridPointService::RegisterGridPoint(const RegisterGridPointCommand& command)
{
    const std::string team = command.team == TeamEnum::RED ? TeamHelper::RED : TeamHelper::BLUE;
    const int index = GridHelper::GetDeployPointIndex(command.gridLine, command.gridRow);
    std::vector<Ref<Quillon::SmartObject>>& slots = _tacticalDeploy->deploymentGridData.GetOrAdd(team);
    // Sized on the team's first point, and again after ClearGridPoints has dropped the list.
    if (slots.empty()) {
        slots.resize(GRID_SLOT_COUNT);
    }
    // at() throws for an index outside the nine slots. A later point with the same line and row
    // replaces the earlier one.
    slots.at(index) = command.smartObject;
    if (command.team == TeamEnum::BLUE) {
        // A second view for the same slot is refused: it throws, and the dispatcher logs it.
        _tacticalDeploy->blueGridIndexToDeployPointView.Add(index, command.pointView);
    }
}

void RegisterDeployGridPointService::ClearGridPoints(const ClearGridPointsCommand&)
{
    if (!_tacticalDeploy) {
        return;
    }
    _tacticalDeploy->deploymentGridData.Clear();
    _tacticalDeploy->blueGridIndexToDeployPointView.Clear();
}

} // namespace Halberd
