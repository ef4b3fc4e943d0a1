#pragma once

#include "ai/foundation/blackboard/BlackboardRawData.h"
#include "engine/scene/Component.h"

namespace Quillon {

class WaypointController;

/// A link from one waypoint to another.
struct Waypoint
{
    Handle<WaypointController> waypointController;
    float weight = 1.0f;
    /// Set when the target lists a link back among its precedents.
    bool mirror = false;

    static void Describe(TypeBuilder<Waypoint>& type);

    bool operator==(const Waypoint&) const = default;
};

/// Marks its object as a node of the graph that the AbstractPathController above it builds.
class WaypointController final : public Component
{
    DECLARE_TYPE(WaypointController, Component);

public:
    bool startNode = false;
    std::string tagName;
    bool breakSmoothness = false;
    bool locked = false;
    BlackboardRawDataCollection dataContainer;
    /// Gives the node a navZoneSize.
    bool overrideSize = false;
    float navZoneSize = 1.0f;

    /// The links that leave this waypoint, and for tools the mirrors of those that arrive.
    std::vector<Waypoint> connexion;
    std::vector<Waypoint> precedent;

    static void Describe(TypeBuilder<WaypointController>& type);

    void AddConnexion(Waypoint waypoint, bool mirrored);
    void RemoveConnexion(Waypoint waypoint);
    void ClearConnexion();
};

} // namespace Quillon
