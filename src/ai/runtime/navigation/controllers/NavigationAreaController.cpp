/*
 * Holds the outline of one walkable area and its links to neighbours, and keeps both ends in step
 * when a link is removed. A link is recorded up to four times: in the connections and the
 * connectedAreas of each of the two areas. RemoveConnection therefore edits this area first and
 * the neighbour after it, and RemoveAllConnections is built on it.
 */
#include "ai/runtime/navigation/controllers/NavigationAreaController.h"

#include "base/containers/Lists.h"
#include "base/types/MathCodecs.h"

namespace Quillon {

void AreaConnection::Describe(TypeBuilder<AreaConnection>& type)
{
    type.Field("connectedArea", &AreaConnection::connectedArea).Required();
    type.Field("arcIdInput", &AreaConnection::arcIdInput);
    type.Field("arcIdOutput", &AreaConnection::arcIdOutput);
}

void NavigationAreaController::Describe(TypeBuilder<NavigationAreaController>& type)
{
    type.Field("points", &NavigationAreaController::points);
    type.Field("connections", &NavigationAreaController::connections);
    type.Field("color", &NavigationAreaController::color);
    type.Field("forceBorder", &NavigationAreaController::forceBorder);
    type.Field("visualDistance", &NavigationAreaController::visualDistance);
    type.Field("connectedAreas", &NavigationAreaController::connectedAreas);
}

void NavigationAreaController::ComputePolygon()
{
    // Makes a new polygon from the current points, so it must be called again after they change.
    polygon = New<Polygon>(points);
    polygon->ComputeEdgesData();
}

Vector3 NavigationAreaController::ComputeMiddle() const
{
    Vector3 sum;
    for (const Vector3& point : points) {
        sum += point;
    }
    // This is the mean of the corners. An area without points returns the untouched sum, which
    // avoids a division by zero.
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

bool NavigationAreaController::IsConnectedTo(const NavigationAreaController& other) const
{
    return std::ranges::any_of(connections, [&](const AreaConnection& each) { return each.connectedArea == &other; });
}

// The connection is taken by value because RemoveAllConnections passes an element of the very list
// that is edited here.
void NavigationAreaController::RemoveConnection(AreaConnection connection)
{
    RemoveFirst(connections, connection);
    RemoveFirst(connectedAreas, connection.connectedArea);
    NavigationAreaController* neighbour = connection.connectedArea.Get();
    // With an empty handle there is no other side to tidy, and this area's own lists are already
    // done.
    if (!neighbour) {
        return;
    }
    RemoveFirst(neighbour->connectedAreas, this);
    for (int index = Count(neighbour->connections) - 1; index >= 0; --index) {
        if (neighbour->connections[index].connectedArea == this) {
            RemoveAt(neighbour->connections, index);
            return;
        }
    }
}

void NavigationAreaController::RemoveAllConnections()
{
    // Each call takes one entry equal to the last out of the list, so the loop ends.
    while (!connections.empty()) {
        RemoveConnection(connections.back());
    }
    // Drops the areas that were listed without a connection.
    connectedAreas.clear();
}

} // namespace Quillon
