#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class CampaignsConfigModel;
class EventModel;
class ItemLocatorModel;
class SimulateContext;
class TeamDeploymentModel;

/// Reports each mission won again without being played, and how many times over.
class BattleSimTracker final : public AttributedTracker
{
    DECLARE_TYPE(BattleSimTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "BATTLE_SIM";

    BattleSimTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    /// Null when the ended request was not a simulation.
    void OnSimulationEnded(SimulateContext* context);

    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<EventModel> _eventModel;
    Handle<ItemLocatorModel> _itemLocatorModel;
};

} // namespace Halberd
