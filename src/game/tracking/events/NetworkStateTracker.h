#pragma once

#include "game/data/connection/NetworkConnectionErrorEnum.h"
#include "game/tracking/Tracker.h"

namespace Halberd {

class ApplicationModel;
class CampaignsConfigModel;
class EventModel;
class TeamDeploymentModel;

/// Reports each change of the network's state to a failing one. A return to a sound connection is not reported, but
/// lets the same failure be reported again.
class NetworkStateTracker final : public AttributedTracker
{
    DECLARE_TYPE(NetworkStateTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "NETWORK_STATE";

    NetworkStateTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnNetworkStateChanged(NetworkConnectionErrorEnum state, const std::string& action);

    /// The mission of the battle under way, or the empty text outside a battle.
    std::string MissionId() const;

    Handle<ApplicationModel> _applicationModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<EventModel> _eventModel;
    NetworkConnectionErrorEnum _lastNetworkState = NetworkConnectionErrorEnum::CONNECTION_OK;
};

} // namespace Halberd
