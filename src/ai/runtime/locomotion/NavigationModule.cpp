/*
 * Plans paths for an agent over its current navigation support, and swaps that support as the
 * agent changes rooms. Initialize hooks up the sensors, and once body and locomotion are both
 * present the start support is looked up or waited for. FindPathTo goes through Plan, which asks
 * the support directly or joins legs from room to room, and on request restores the locomotion and
 * has it follow the result. Sensor reports update the polygon that the agent is on or has left.
 */
#include "ai/runtime/locomotion/NavigationModule.h"

#include "ai/navigation/search/AStar.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/navigation/supports/EngineNavigationMesh.h"
#include "ai/runtime/navigation/supports/NavigationGrid.h"
#include "ai/runtime/navigation/supports/NavigationMesh.h"
#include "ai/runtime/rooms/RoomGraph.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "ai/runtime/sensors/AiThreadDecorator.h"
#include "ai/runtime/world/Environment.h"
#include "base/log/CallStack.h"
#include "base/log/Console.h"

namespace Quillon {

namespace {

/// How far round the ends of the agent's last path a mesh looks before it searches all of its polygons.
constexpr float EXPLORATION_RADIUS = 50.0f;
// A report holds a polygon id above these bits and a side below them: 196610 is polygon 3, side 2.
constexpr int REPORT_SIDE_BITS = 16;

} // namespace

void NavigationModule::DefineNavigationSupport(Ref<AbstractNavigationSupport> support)
{
    if (const auto navmesh = Cast<NavigationMesh>(support)) {
        DefineNavmeshAsNavigationSupport(navmesh);
    } else if (const auto navgrid = Cast<NavigationGrid>(support)) {
        DefineNavgridAsNavigationSupport(navgrid);
    } else if (const auto navgraph = Cast<NavigationGraph>(support)) {
        DefineNavgraphAsNavigationSupport(navgraph);
    } else if (const auto enginenavmesh = Cast<EngineNavigationMesh>(support)) {
        DefineEngineNavmeshAsNavigationSupport(enginenavmesh);
    }
    // Assigned only now, since the branches above read the old support through Navmesh and its
    // siblings to know what to unsync.
    _navigationSupport = support;
    navigationSupportChanged.Execute(*this, support.Get());
}

void NavigationModule::DefineNavmeshAsNavigationSupport(const Ref<NavigationMesh>& navmesh)
{
    MoveOnto(navmesh, Navmesh(), {this, &NavigationModule::LocomotionChangedWithNavmeshHandler});
}

void NavigationModule::DefineNavgridAsNavigationSupport(const Ref<NavigationGrid>& navgrid)
{
    MoveOnto(navgrid, Navgrid(), {this, &NavigationModule::LocomotionChangedWithNavgridHandler});
}

void NavigationModule::DefineNavgraphAsNavigationSupport(const Ref<NavigationGraph>& navgraph)
{
    MoveOnto(navgraph, Navgraph(), {this, &NavigationModule::LocomotionChangedWithNavgraphHandler});
}

void NavigationModule::DefineEngineNavmeshAsNavigationSupport(const Ref<EngineNavigationMesh>& enginenavmesh)
{
    MoveOnto(enginenavmesh, EngineNavmesh(), {});
}

/// With deep sync, only `hook` listens to the locomotion's changes afterwards; an empty one leaves none listening.
template <class Kind>
void NavigationModule::MoveOnto(const Ref<Kind>& support, const Ref<Kind>& previous, Delegate<void(Environment&)> hook)
{
    if (previous && previous != support) {
        previous->UnsyncAgent(*owner);
    }
    if (gps->deepSync && _locomotion) {
        const Delegate<void(Environment&)> hooks[] = {
            {this, &NavigationModule::LocomotionChangedWithNavmeshHandler},
            {this, &NavigationModule::LocomotionChangedWithNavgridHandler},
            {this, &NavigationModule::LocomotionChangedWithNavgraphHandler},
        };
        // Goes through all three handlers, so the one of the former kind is unbound in the same
        // pass that binds the new one.
        for (const Delegate<void(Environment&)>& each : hooks) {
            _locomotion->changed.SetBound(each, each == hook);
        }
    }
    support->SyncAgent(*owner);
}

Ref<NavigationMesh> NavigationModule::Navmesh() const
{
    return Cast<NavigationMesh>(_navigationSupport);
}

Ref<EngineNavigationMesh> NavigationModule::EngineNavmesh() const
{
    return Cast<EngineNavigationMesh>(_navigationSupport);
}

Ref<NavigationGrid> NavigationModule::Navgrid() const
{
    return Cast<NavigationGrid>(_navigationSupport);
}

Ref<NavigationGraph> NavigationModule::Navgraph() const
{
    return Cast<NavigationGraph>(_navigationSupport);
}

std::vector<Vector3> NavigationModule::FindPathTo(Vector3 destination, bool move)
{
    if (!_navigationSupport) {
        return {};
    }
    const Handle<EnvironmentRoom> room = owner->currentRoom;
    const bool isSceneWide = _navigationSupport->name == EngineNavigationMesh::NAME;
    // Without a room there is nothing to cross. A destination outside the room still counts as one
    // support when the engine's mesh covers it; otherwise the path goes from room to room.
    const bool isOnOneSupport =
        !room || room->InsideRoom(destination) || (isSceneWide && _navigationSupport->IsPointInside(destination));
    return Plan(destination, isOnOneSupport, move);
}

std::vector<Vector3> NavigationModule::FindPathTo(const Agent& agent, bool move)
{
    const Ref<BodyModule> target = agent.GetModule<BodyModule>();
    if (!_navigationSupport || !target) {
        return {};
    }
    // A missing room on either side is treated as the same one.
    const bool isOnOneSupport = !owner->currentRoom || !agent.currentRoom || owner->currentRoom == agent.currentRoom;
    return Plan(target->ComputeBodyPosition(), isOnOneSupport, move);
}

std::vector<Vector3> NavigationModule::FindPathTo(Vector3 destination, float duration, bool move)
{
    std::vector<Vector3> path = FindPathTo(destination, move);
    // The target speed is set even when move is false, but an empty path leaves it alone.
    TimeTo(path, duration);
    return path;
}

std::vector<Vector3> NavigationModule::FindPathTo(const Agent& agent, float duration, bool move)
{
    std::vector<Vector3> path = FindPathTo(agent, move);
    TimeTo(path, duration);
    return path;
}

// Goes through the rooms in order: each leg runs from where the last door lets the agent out to
// the next door, and the last leg to the destination. When a room lacks a support of the current
// name, or a leg finds no path, the legs so far are returned, so the path can end short of the
// destination.
std::vector<Vector3> NavigationModule::FindPathBetweenRoom(Vector3 destination)
{
    const std::vector<Ref<GraphNode<EnvironmentRoom>>> route = FindRoomRoute(destination);
    std::vector<Vector3> path;
    Vector3 position = owner->actor->position;
    for (int index = 0; index < Count(route); ++index) {
        const Ref<AbstractNavigationSupport> support =
            route[index]->content->navmeshManager.GetOr(_navigationSupport->name, nullptr);
        if (!support) {
            break;
        }
        const EnvironmentRoomConnection* door = nullptr;
        if (index + 1 < Count(route)) {
            door = Cast<EnvironmentRoomConnection>(route[index]->GetEdgeTo(route[index + 1])->content);
        }
        const std::vector<Vector3> leg =
            support->ComputePath(position, door ? door->inputPosition : destination, AgentRadius());
        if (leg.empty()) {
            break;
        }
        path.push_back(position);
        AddRange(path, leg);
        if (door) {
            path.pop_back();
            position = door->outputPosition;
        }
    }
    return path;
}

void NavigationModule::EnterNavMeshHandler(uint32_t feedbackId)
{
    _exitNavArea.Reset();
    navmeshEntered.Execute(*this);
}

void NavigationModule::ExitNavMeshHandler(uint32_t feedbackId)
{
    _exitNavArea = ReportedArea(feedbackId);
    _exitNavAreaArc = feedbackId & ((1u << REPORT_SIDE_BITS) - 1);
    navmeshLeft.Execute(*this);
    // The area that was left is still current while the listeners run, and is cleared after them.
    _currentNavArea.Reset();
}

void NavigationModule::SynchronizedNavmeshNavigationHandler(uint32_t feedbackId)
{
    const Ref<GraphNode<Polygon>> area = ReportedArea(feedbackId);
    // The new area is stored before the signal, so listeners read it already; a report of the same
    // polygon raises nothing.
    if (std::exchange(_currentNavArea, area) != area) {
        navAreaChanged.Execute(*this);
    }
}

void NavigationModule::Initialize(Environment& environment)
{
    _environment = &environment;
    _updateSignal = &environment.updated;
    environment.proxy->RegisterGps(*owner, *gps);
    ListenToSensors(true);
    StartWhenComplete();
}

// Drops the listeners of this module's own signals but keeps the support, body and locomotion,
// which OnDispose lets go.
void NavigationModule::Reset()
{
    if (owner) {
        owner->moduleAdded.UnbindAll(this);
    }
    if (_locomotion) {
        _locomotion->roomChanged.UnbindAll(this);
        _locomotion->changed.Unbind({this, &NavigationModule::LocomotionChangedWithNavmeshHandler});
        _locomotion->changed.Unbind({this, &NavigationModule::LocomotionChangedWithNavgridHandler});
    }
    if (_environment) {
        _environment->navmeshAdded.UnbindAll(this);
    }
    ListenToSensors(false);
    navigationSupportChanged.Dispose();
    navmeshLeft.Dispose();
    navmeshEntered.Dispose();
    navAreaChanged.Dispose();
}

void NavigationModule::OnDispose()
{
    // Comes first, as it unbinds through the pointers cleared below. The qualified call runs this
    // Reset even if a derived class overrides it.
    NavigationModule::Reset();
    _body.Reset();
    _locomotion.Reset();
    _updateSignal = nullptr;
    _navigationSupport.Reset();
    _currentNavArea.Reset();
    _exitNavArea.Reset();
}

void NavigationModule::StartWhenComplete()
{
    _body = owner->GetModule<BodyModule>();
    _locomotion = owner->GetModule<LocomotionModule>();
    const bool isComplete = _body && _locomotion;
    // Stays bound while either module is missing and goes once both are there, so that what
    // follows runs with both.
    owner->moduleAdded.SetBound({this, &NavigationModule::OnModuleAdded}, !isComplete);
    if (!isComplete) {
        return;
    }

    // Bound before the check below, so that a support defined later by other means also follows
    // the rooms.
    _locomotion->roomChanged.Bind({this, &NavigationModule::OnRoomChanged});
    if (!gps->startNavmesh.enable) {
        return;
    }
    if (const auto support = _environment->GetNavigationSupport(*owner, gps->startNavmesh.pathName)) {
        DefineNavigationSupport(support);
    } else {
        // The support may be added to the world after the agent; OnSupportAdded then picks it out
        // by name.
        _environment->navmeshAdded.Bind({this, &NavigationModule::OnSupportAdded});
    }
}

void NavigationModule::OnSupportAdded(AbstractNavigationSupport& support)
{
    if (owner && support.name == gps->startNavmesh.pathName) {
        // Unbound first, so that a later support of that name does not replace this one through
        // the environment.
        _environment->navmeshAdded.UnbindAll(this);
        DefineNavigationSupport(&support);
    }
}

void NavigationModule::OnRoomChanged(LocomotionModule& locomotion, EnvironmentRoom* left, EnvironmentRoom* entered)
{
    if (!gps->startNavmesh.enable && !_navigationSupport) {
        return;
    }
    (left ? left->navmeshAdded : _environment->navmeshAdded).Unbind({this, &NavigationModule::OnSupportAdded});

    Ref<AbstractNavigationSupport> support = _environment->GetNavigationSupport(*owner, EngineNavigationMesh::NAME);
    if (!support) {
        support = _environment->GetNavigationSupport(*owner, gps->startNavmesh.pathName);
    }
    if (support != _navigationSupport) {
        DefineNavigationSupport(support);
    } else if (entered) {
        // The lookup gave what the agent has already, perhaps null, so a support added to this
        // room later can still take its place.
        entered->navmeshAdded.Bind({this, &NavigationModule::OnSupportAdded});
    }
}

float NavigationModule::AgentRadius() const
{
    return _body->body->boundingSphereRadius;
}

std::vector<Vector3> NavigationModule::Plan(Vector3 destination, bool isOnOneSupport, bool move)
{
    std::vector<Vector3> path =
        isOnOneSupport ? _navigationSupport->ComputePath(*owner, destination, AgentRadius(), EXPLORATION_RADIUS)
                       : FindPathBetweenRoom(destination);
    if (move && !path.empty()) {
        // Path orders do not start a stopped agent, so it is restored first; an empty path leaves
        // it as it was.
        _locomotion->Restore();
        _locomotion->FollowPath(path, false);
    }
    return path;
}

void NavigationModule::TimeTo(const std::vector<Vector3>& path, float duration)
{
    if (path.empty() || duration <= 0.0f) {
        return;
    }
    float length = 0.0f;
    Vector3 previous = owner->actor->position;
    for (const Vector3& point : path) {
        // The exchange hands back the former point while storing this one. From 0 through 3 to 7
        // the length is 3 + 4, and 2 seconds give a speed of 3.5.
        length += Math::Distance(std::exchange(previous, point), point);
    }
    _locomotion->engine->SetTargetSpeed(length / duration);
}

std::vector<Ref<GraphNode<EnvironmentRoom>>> NavigationModule::FindRoomRoute(Vector3 destination) const
{
    // Room routes are searched for a NavigationMesh only; with another kind, a path that has to
    // cross rooms comes out empty.
    if (!Navmesh()) {
        return {};
    }
    const Ref<Graph<EnvironmentRoom>> rooms = _environment->roomManager->GetGraphRoom(_navigationSupport->name);
    try {
        const Ref<GraphNode<EnvironmentRoom>> startRoom = rooms->GetNearestNodeFrom(owner->actor->position);
        const Ref<GraphNode<EnvironmentRoom>> endRoom = rooms->GetNearestNodeFrom(destination);
        if (!startRoom) {
            return {};
        }
        std::vector<Ref<GraphNode<EnvironmentRoom>>> route = AStar<EnvironmentRoom>::GetPath(startRoom, endRoom);
        // FindPathBetweenRoom starts at the first entry, so the start room goes in front, unless
        // it is also the end.
        if (!route.empty() && startRoom != endRoom) {
            InsertAt(route, 0, startRoom);
        }
        return route;
    } catch (const Error& error) {
        // To the caller a failed search looks like an unreachable room: the route is empty and the
        // error is only logged.
        Console::Log(error.what());
        Console::Log(CurrentCallStack());
        return {};
    }
}

Ref<GraphNode<Polygon>> NavigationModule::ReportedArea(uint32_t feedbackId) const
{
    // Reports name polygons, so without a navigation mesh there is no area to return.
    const Ref<NavigationMesh> mesh = Navmesh();
    if (!mesh) {
        return nullptr;
    }
    return mesh->GetGraph()->GetNodeById(static_cast<int>(feedbackId >> REPORT_SIDE_BITS));
}

void NavigationModule::ListenToSensors(bool isListening)
{
    // Lets Reset run before Initialize, when there is nothing to remove.
    if (!owner || !_environment) {
        return;
    }
    AiThreadDecorator& proxy = *_environment->proxy;
    if (isListening) {
        proxy.RegisterMessageCallback(*owner, MessageType::COMPUTE_NAVMESH, _synchronized);
        proxy.RegisterMessageCallback(*owner, MessageType::ENTER_NAVMESH, _enterNavMesh);
        proxy.RegisterMessageCallback(*owner, MessageType::EXIT_NAVMESH, _exitNavMesh);
    } else {
        proxy.RemoveMessageCallback(*owner, MessageType::COMPUTE_NAVMESH, _synchronized);
        proxy.RemoveMessageCallback(*owner, MessageType::ENTER_NAVMESH, _enterNavMesh);
        proxy.RemoveMessageCallback(*owner, MessageType::EXIT_NAVMESH, _exitNavMesh);
    }
}

} // namespace Quillon
