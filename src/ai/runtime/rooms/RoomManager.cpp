/*
 * Keeps a world's rooms and, for each support name, a graph that links rooms whose access points
 * nearly touch. Adding a room stores it, registers it with the sensor proxy and links it to the
 * rooms already in each graph; removing it undoes these steps. Lookups for an agent start from its
 * current room.
 */
#include "ai/runtime/rooms/RoomManager.h"

#include "ai/runtime/navigation/supports/EngineNavigationMesh.h"
#include "ai/runtime/rooms/RoomGraph.h"
#include "ai/runtime/sensors/AiThreadDecorator.h"
#include "ai/runtime/world/Environment.h"

namespace Quillon {

namespace {

/// The engine's mesh spans the whole scene, so such a room needs no graph.
bool UsesEngineMesh(const EnvironmentRoom& room)
{
    // The cast tests the type too, so another kind of support stored under this name does not
    // count.
    return Cast<EngineNavigationMesh>(room.navmeshManager.GetOr(EngineNavigationMesh::NAME, nullptr)) != nullptr;
}

/// The first pair of access points that meet, as the way from one support into the other.
Ref<EnvironmentRoomConnection> FindDoor(const AbstractNavigationSupport& from, const AbstractNavigationSupport& to,
                                        float sqrDistance)
{
    // The first match wins, even if a later pair is closer. The limit is squared and exclusive: at
    // 1, points 0.9 apart meet (0.81) and points 1 apart do not; at 4, points up to almost 2 apart
    // meet.
    for (const AccessPoint& exit : from.accessPoints) {
        for (const AccessPoint& entrance : to.accessPoints) {
            if (Math::DistanceSquared(exit.position, entrance.position) < sqrDistance) {
                return New<EnvironmentRoomConnection>(entrance.position, exit.position);
            }
        }
    }
    return nullptr;
}

} // namespace

RoomManager::RoomManager(Environment& environment) : _environment(&environment)
{
    // Both functions belong to the RoomGraph type, so they serve the graphs of every world, and
    // each manager sets the same pair.
    RoomGraph::SetContainsFunction(&NavmeshUtils::InsideRoom);
    RoomGraph::SetDistanceFunction(&NavmeshUtils::RoomDistance);
}

void RoomManager::AddRoom(const Ref<EnvironmentRoom>& room)
{
    // Adding a room again first drops its old nodes. Otherwise it would have two nodes in a graph,
    // and doors found from its earlier supports would remain.
    if (_envRooms.Contains(room->id)) {
        LeaveGraphs(*room);
    }
    _envRooms.Set(room->id, room);
    _environment->proxy->RegisterEnvironmentRoom(*room);
    if (!UsesEngineMesh(*room)) {
        for (const auto& [name, support] : room->navmeshManager) {
            JoinGraph(room, name);
        }
    }
    roomAdded.Execute(*this);
}

// Taken by value because the caller may pass the very reference that _envRooms holds. The copy
// keeps the room alive until the signal has been raised.
void RoomManager::RemoveRoom(Ref<EnvironmentRoom> room)
{
    LeaveGraphs(*room);
    _environment->proxy->RemoveEnvironmentRoom(*room);
    _envRooms.Remove(room->id);
    roomRemoved.Execute(*this);
}

Ref<RoomGraph> RoomManager::GetGraphRoom(std::string_view name)
{
    // Asking is enough to store the graph, so the name shows up in GetGraphKeys from then on.
    Ref<RoomGraph>& graph = _roomGraphs.GetOrAdd(name);
    if (!graph) {
        graph = New<RoomGraph>(/*isOriented=*/true);
    }
    return graph;
}

Ref<LogicLayer> RoomManager::FindLayer(LogicLayerChannelEnum channel, const Agent& agent) const
{
    if (agent.currentRoom) {
        return agent.currentRoom->FindLayer(channel, agent);
    }
    return _environment->LogicLayers().FindLayer(channel, agent);
}

Ref<AbstractNavigationSupport> RoomManager::GetNavmesh(const Agent& agent, std::string_view name) const
{
    if (agent.currentRoom && agent.currentRoom->navmeshManager.Contains(name)) {
        return agent.currentRoom->navmeshManager.At(name);
    }
    return _environment->navigationManager.GetOr(name, nullptr);
}

// The rooms go without roomRemoved being raised and without a call to the proxy. Since
// _environment is empty afterwards, no room can be added any more.
void RoomManager::Dispose()
{
    for (const Ref<EnvironmentRoom>& room : _envRooms.Values()) {
        room->Dispose();
    }
    _envRooms.Clear();
    _roomGraphs.Clear();
    roomAdded.Dispose();
    roomRemoved.Dispose();
    _environment.Reset();
}

void RoomManager::JoinGraph(const Ref<EnvironmentRoom>& room, const std::string& supportName)
{
    const Ref<RoomGraph> graph = GetGraphRoom(supportName);
    // Listed before the new node is added, or the room would be compared with itself and its own
    // points would match at distance 0.
    const std::vector<Ref<RoomGraph::Node>> others = graph->PresentNodes();
    const auto node = New<RoomGraph::Node>(room);
    graph->AddNode(node);

    const AbstractNavigationSupport& support = *room->navmeshManager.At(supportName);
    for (const Ref<RoomGraph::Node>& other : others) {
        if (const auto door = FindDoor(*other->content->navmeshManager.At(supportName), support, accessDistance)) {
            // The graph is oriented, so each direction needs an edge. With the other room's point
            // at x = 5 and the new room's at 5.5, the door has input 5.5 and output 5, and the way
            // back has them swapped.
            const auto wayBack = New<EnvironmentRoomConnection>(door->outputPosition, door->inputPosition);
            graph->BindNodes(other, node, 1.0f, door);
            graph->BindNodes(node, other, 1.0f, wayBack);
        }
    }
}

void RoomManager::LeaveGraphs(const EnvironmentRoom& room)
{
    const auto holdsRoom = [&room](const RoomGraph::Node& node) { return node.content == &room; };
    // GetGraphKeys returns a copy of the names, which lets the loop remove graphs as it goes.
    for (const std::string& name : GetGraphKeys()) {
        const Ref<RoomGraph> graph = _roomGraphs.At(name);
        const Ref<RoomGraph::Node> node = graph->SearchNode(holdsRoom);
        if (node && graph->RemoveNode(node).GetNumNodes() == 0) {
            _roomGraphs.Remove(name);
        }
    }
}

} // namespace Quillon
