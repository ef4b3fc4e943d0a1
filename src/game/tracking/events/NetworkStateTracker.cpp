/*
 * Remembers the last network state and reports a change only when the new state is a failure that
 * differs from it. The event also names the current application state and, in a battle, the
 * mission.
 */
#include "game/tracking/events/NetworkStateTracker.h"

#include "framework/states/StateController.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/tracking/TrackerHelper.h"

namespace Halberd {

NetworkStateTracker::NetworkStateTracker()
    : _applicationModel(GetMowdel<ApplicationModel>()),
      _teamDeploymentModel(GetModel<TeamDeploymentModel>()),
      _campaignsModel(GetModel<CampaignsConfigModel>()),
      _eventModel(GetMowdel<EventModel>())
{
    _applicationModel->networkStateChanged.Bind({this, &Self::OnNetworkStateChanged});
}

void NetworkStateTracker::Dispose()
{
    if (_applicationModel) {
        _applicationModel->networkStateChanged.Unbind({this, &Self::OnNetworkStateChanged});
    }
}

void NetworkStateTracker::OnNetworkStateChanged(NetworkConnectionErrorEnum state, const std::string& action)
{
    // Stored before the early return so that a sound connection is remembered too. For OK, failure
    // A, A, OK, A, the first and last A are reported: the second equals its predecessor, and the
    // OK between resets the comparison.
    const NetworkConnectionErrorEnum previous = std::exchange(_lastNetworkState, state);
    if (state == NetworkConnectionErrorEnum::CONNECTION_OK || state == previous) {
        return;
    }
    const Handle<StateController> current = CurrentState();
    // Without a current state the application state is sent as an empty text, and so is the
    // mission.
    SetAttributes(Json::Members{
        {"network_state", EnumName(state)},
        {"network_previous_state", EnumName(previous)},
        {"action", action},
        {"application_state", current ? current->TypeName() : std::string()},
        {"mission_id", MissionId()},
    });
    Send();
}

// Tests the state before the battle context, so a context that exists outside a battle state does
// not put a mission into the report.
std::string NetworkStateTracker::MissionId() const
{
    const Handle<StateController> current = CurrentState();
    if (!current || !current->Is<BattleState>() || !_teamDeploymentModel) {
        return {};
    }
    // A battle state without a battle context names no mission.
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    return context ? TrackerHelper::GetMissionId(*context, _campaignsModel.Get(), _eventModel.Get()) : std::string();
}

} // namespace Halberd
