/*
 * Turns locomotion events into conditions that a state can test. Initialize resets the agent's
 * record and binds a handler, the handler updates the record, and IsMet merely reads it.
 */
#include "ai/nodes/state-machines/LocomotionFSMConnections.h"

#include "ai/foundation/graph/Graph.h"

namespace Quillon {

void DestinationReachedFSMConnection::Initialize()
{
    _agentIdToResult.Current() = false;
    Listen(true);
}

void DestinationReachedFSMConnection::Listen(bool isListening)
{
    if (const auto locomotion = CurrentAgent().GetModule<LocomotionModule>()) {
        locomotion->destinationReached.SetBound({this, &Self::LocomotionDestinationReachedHandler}, isListening);
    }
}

void DestinationReachedFSMConnection::LocomotionDestinationReachedHandler(LocomotionModule& locomotion)
{
    // Filed under the owner, as the event names the agent it concerns.
    _agentIdToResult.For(*locomotion.owner) = true;
}

void WaypointFSMConnection::Listen(bool isListening)
{
    if (const auto locomotion = CurrentAgent().GetModule<LocomotionModule>()) {
        locomotion->waypointChanged.SetBound({this, &Self::WaypointChangedHandler}, isListening);
    }
}

void HasWaypointTagFSMConnection::Initialize()
{
    // Replacing the whole record also clears isMet, before listening starts.
    _watch.Current() = {.tag = Parameter<std::optional<std::string>>(0)};
    Super::Initialize();
}

void HasWaypointTagFSMConnection::WaypointChangedHandler(LocomotionModule& locomotion, Waypoint& waypoint)
{
    Watch& watch = _watch.For(*locomotion.owner);
    watch.isMet = watch.tag == waypoint.tag;
}

void CountWaypointFSMConnection::Initialize()
{
    // With 3 the third waypoint brings the count to zero and meets the condition; zero or less is
    // met at entry.
    _waypointsLeft.Current() = Parameter<int>(0);
    Super::Initialize();
}

void CountWaypointFSMConnection::WaypointChangedHandler(LocomotionModule& locomotion, Waypoint& waypoint)
{
    // Stops at zero, so further waypoints cannot drive the count down without end.
    if (int& left = _waypointsLeft.For(*locomotion.owner); left > 0) {
        --left;
    }
}

} // namespace Quillon
