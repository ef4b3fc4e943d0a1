#pragma once

#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/state-machines/AbstractFSMConnection.h"

namespace Quillon {

/// Met from the agent's next arrival until the state is entered again.
class DestinationReachedFSMConnection final : public ConditionFSMConnection
{
    DECLARE_TYPE(DestinationReachedFSMConnection, ConditionFSMConnection);

    void Initialize() override;
    void Terminate() override { Listen(false); }
    bool IsMet() override { return _agentIdToResult.Current(); }

    void Listen(bool isListening);
    void LocomotionDestinationReachedHandler(LocomotionModule& locomotion);

    PerAgent<bool> _agentIdToResult{this};
};

/// Hears of each waypoint that the agent reaches while it is in the state.
class WaypointFSMConnection : public ConditionFSMConnection
{
    DECLARE_TYPE(WaypointFSMConnection, ConditionFSMConnection);

protected:
    using Waypoint = LocomotionModule::PathNode;

    void Initialize() override { Listen(true); }
    void Terminate() final { Listen(false); }
    virtual void WaypointChangedHandler(LocomotionModule& locomotion, Waypoint& waypoint) = 0;

private:
    void Listen(bool isListening);
};

/// Parameter: a tag, read at each entry. Met while the waypoint last reached has it.
class HasWaypointTagFSMConnection final : public WaypointFSMConnection
{
    DECLARE_TYPE(HasWaypointTagFSMConnection, WaypointFSMConnection);

    struct Watch
    {
        std::optional<std::string> tag;
        bool isMet = false;
    };

    void Initialize() override;
    bool IsMet() override { return _watch.Current().isMet; }
    void WaypointChangedHandler(LocomotionModule& locomotion, Waypoint& waypoint) override;

    PerAgent<Watch> _watch{this};
};

/// Parameter: how many waypoints must be reached, read at each entry.
class CountWaypointFSMConnection final : public WaypointFSMConnection
{
    DECLARE_TYPE(CountWaypointFSMConnection, WaypointFSMConnection);

    void Initialize() override;
    bool IsMet() override { return _waypointsLeft.Current() <= 0; }
    void WaypointChangedHandler(LocomotionModule& locomotion, Waypoint& waypoint) override;

    PerAgent<int> _waypointsLeft{this};
};

} // namespace Quillon
