/*
 * Measures from a room's box for the searches of room graphs.
 */
#include "ai/runtime/rooms/RoomGraph.h"

namespace Quillon::NavmeshUtils {

float InsideRoom(const RoomGraph::Node& node, Vector3 position)
{
    return Math::Distance(position, node.content->bounds.ClosestPoint(position));
}

// Not symmetric: along x, boxes 0 to 10 and 10 to 14 give 2 one way and 5 the other.
float RoomDistance(const RoomGraph::Node& node1, const RoomGraph::Node& node2)
{
    return InsideRoom(node1, node2.content->Center());
}

} // namespace Quillon::NavmeshUtils
