#pragma once

#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

/// Tells scenes of each change of the application's state by a delayed event, such as "EvStateChanged_HUB_PVE". The
/// ending is that of the last mode that a team was deployed for, whatever the state.
class StateChangedHandler final : public VantorComplientView
{
    DECLARE_TYPE(StateChangedHandler, VantorComplientView);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnStateChanged(StateController* previous, StateController& current);

    Handle<TeamDeploymentModel> _teamDeploymentModel;
};

} // namespace Halberd
