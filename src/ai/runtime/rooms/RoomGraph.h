#pragma once

#include "ai/foundation/graph/Graph.h"
#include "ai/runtime/rooms/EnvironmentRoom.h"

namespace Quillon {

/// The rooms that have a navigation support of one name, joined where those supports' access points meet.
using RoomGraph = Graph<EnvironmentRoom>;

/// The door on an edge of a RoomGraph. An agent walks the first room to the input position, and the second from the
/// output position.
class EnvironmentRoomConnection final : public Object, public IEdgeConnection
{
public:
    /// The access point of the room that is entered.
    Vector3 inputPosition;
    /// The access point of the room that is left.
    Vector3 outputPosition;

    EnvironmentRoomConnection(Vector3 input, Vector3 output) : inputPosition(input), outputPosition(output) {}
};

// The contains and distance functions of room graphs.
namespace NavmeshUtils {

/// The distance from the room's box to the position, which is 0 inside it.
float InsideRoom(const RoomGraph::Node& node, Vector3 position);

/// From the first room's box to the second room's centre.
float RoomDistance(const RoomGraph::Node& node1, const RoomGraph::Node& node2);

} // namespace NavmeshUtils
} // namespace Quillon
