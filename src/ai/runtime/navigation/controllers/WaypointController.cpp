/*
 * Keeps the links that leave a waypoint and, for mirrored ones, a matching entry in the target's
 * precedents. Adding and removing must build that entry alike, because it is found again by
 * comparing all its fields.
 */
#include "ai/runtime/navigation/controllers/WaypointController.h"

#include "base/containers/Lists.h"

namespace Quillon {

void Waypoint::Describe(TypeBuilder<Waypoint>& type)
{
    type.Field("waypointController", &Waypoint::waypointController);
    type.Field("weight", &Waypoint::weight);
    type.Field("mirror", &Waypoint::mirror);
}

void WaypointController::Describe(TypeBuilder<WaypointController>& type)
{
    type.Field("startNode", &WaypointController::startNode);
    type.Field("tagName", &WaypointController::tagName);
    type.Field("breakSmoothness", &WaypointController::breakSmoothness);
    type.Field("locked", &WaypointController::locked);
    type.Field("dataContainer", &WaypointController::dataContainer);
    type.Field("overrideSize", &WaypointController::overrideSize);
    type.Field("navZoneSize", &WaypointController::navZoneSize);
    type.Field("connexion", &WaypointController::connexion);
    type.Field("precedent", &WaypointController::precedent);
}

void WaypointController::AddConnexion(Waypoint waypoint, bool mirrored)
{
    waypoint.mirror = mirrored;
    if (mirrored) {
        // A mirrored link needs a target, which is used here without a test. The entry's own
        // mirror flag stays false.
        waypoint.waypointController->precedent.push_back({this, waypoint.weight});
    }
    connexion.push_back(waypoint);
}

// Taken by value, since ClearConnexion passes an element of the list that shrinks here.
void WaypointController::RemoveConnexion(Waypoint waypoint)
{
    // The precedent goes only if a link was really removed; otherwise a repeated call could take
    // the entry of another, equal link.
    if (RemoveFirst(connexion, waypoint) && waypoint.mirror && waypoint.waypointController) {
        RemoveFirst(waypoint.waypointController->precedent, Waypoint{this, waypoint.weight});
    }
}

void WaypointController::ClearConnexion()
{
    while (!connexion.empty()) {
        RemoveConnexion(connexion.back());
    }
    // Links that other waypoints have to this one stay in their lists.
    precedent.clear();
}

} // namespace Quillon
