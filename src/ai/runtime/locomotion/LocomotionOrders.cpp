/*
 * Passes the agent's orders on to the actor and walks a path as a chain of single moves. MoveTo
 * drops any path and goes through OrderMove; FollowPath stores a graph and a target node, and
 * WaypointMove sends that node through OrderMove too. On arrival ActorDestinationReachedHandler
 * looks at the target node: null means a plain move and leads to Arrive, otherwise the next node
 * is chosen and walked to. Since an order may arrive before it returns, that chain can run nested
 * inside a single call.
 */
#include "ai/navigation/waypoints/PathManager.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/world/Environment.h"
#include "base/math/Random.h"
#include "base/object/ScopeExit.h"
#include "engine/scene/SceneObject.h"

namespace Quillon {

namespace {

/// Far enough never to be reached.
constexpr float HEADING_DISTANCE = 1000.0f;

/// Of equally light edges, each later one has an even chance to replace the choice so far.
Ref<GraphNode<Vector3>> EndOfLightestEdge(const GraphNode<Vector3>& node)
{
    // Stays null when the node has no edges, which ends the path. With three edges of weight 2 the
    // chances are 1/4, 1/4 and 1/2, as the last choice can no longer be replaced.
    Ref<GraphNode<Vector3>> next;
    float lightest = Math::MAX_FLOAT;
    for (const GraphEdge<Vector3>& edge : node.Edges()) {
        if (edge.weight < lightest || (edge.weight == lightest && Global<Random>().Range(0, 2) == 0)) {
            lightest = edge.weight;
            next = edge.endNode.Lock();
        }
    }
    return next;
}

} // namespace

void LocomotionModule::Stop()
{
    if (_static) {
        return;
    }
    if (_actor) {
        _isWaypointMoveOwed = false;
        EndTimedLookAt();
        _actor->CancelLookAt();
        _actor->CancelMoveAt();
        stopped.Execute(*this);
    }
    // Set after the signal, so a listener that calls Restore finds nothing to undo and the stop
    // stands.
    _static = true;
}

void LocomotionModule::Restore()
{
    if (std::exchange(_static, false)) {
        restored.Execute(*this);
    }
}

void LocomotionModule::MoveTo(Vector3 position, float sqrStopDistance)
{
    // A target node left in place would make the arrival of this move count as a waypoint.
    if (_waypointsGraph) {
        StopCurrentPath();
    }
    OrderMove(position, sqrStopDistance);
}

void LocomotionModule::MoveTo(Vector3 position)
{
    MoveTo(position, _bodyModule->body->sqrBoundingSphereRadius);
}

void LocomotionModule::MoveTo(const Agent& agent)
{
    if (const Ref<BodyModule> other = agent.GetModule<BodyModule>()) {
        MoveTo(other->ComputeBodyPosition(), SqrContactDistance(*other));
    }
}

void LocomotionModule::TimedMoveTo(Vector3 position, float duration, float sqrStopDistance)
{
    // In this order, so that no distance in no time gives the top speed.
    engine->SetTargetSpeed(std::min(engine->maxSpeed, Math::Distance(_actor->position, position) / duration));
    // Comes last because it may arrive at once, and a speed set by a listener must stand.
    MoveTo(position, sqrStopDistance);
}

void LocomotionModule::TimedMoveTo(Vector3 position, float duration)
{
    TimedMoveTo(position, duration, _bodyModule->body->sqrBoundingSphereRadius);
}

void LocomotionModule::TimedMoveTo(const Agent& agent, float duration)
{
    if (const Ref<BodyModule> other = agent.GetModule<BodyModule>()) {
        TimedMoveTo(other->ComputeBodyPosition(), duration, SqrContactDistance(*other));
    }
}

void LocomotionModule::MoveTowards(Vector3 direction)
{
    const Vector3 point = _actor->position + direction * HEADING_DISTANCE;
    if (engine->speed == 0.0f) {
        LookAt(point);
    } else {
        MoveTo(point);
    }
}

void LocomotionModule::MoveForward()
{
    _speedEvents.Unlock();
    _actor->MoveForward(_bodyModule->body->sqrBoundingSphereRadius);
}

void LocomotionModule::LookAt(Vector3 position)
{
    _speedEvents.Unlock();
    EndTimedLookAt();
    if (engine->lockOnXZPlane) {
        position.y = _actor->position.y;
    }
    _actor->LookAt(position);
}

void LocomotionModule::LookAt(const Agent& agent)
{
    if (const Ref<BodyModule> other = agent.GetModule<BodyModule>()) {
        LookAt(other->ComputeBodyPosition());
    }
}

void LocomotionModule::LookAt(Vector3 position, float duration)
{
    // Must come first: it ends an earlier timed look-at, which would overwrite the rate set below.
    LookAt(position);
    const float alignment = Math::Dot(_actor->Direction(), Math::Normalize(position - _actor->position));
    // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp. A
    // quarter turn in 0.5 seconds then gives 180 degrees per second.
    const float angle = std::acos(Math::Clamp(alignment, -1.0f, 1.0f)) * Math::RADIANS_TO_DEGREES;
    _isLookAtTimed = angle > 0.0f && duration > 0.0f;
    engine->angularSpeed = _isLookAtTimed ? angle / duration : engine->maxAngularSpeed;
}

void LocomotionModule::LookAt(const Agent& agent, float duration)
{
    if (const Ref<BodyModule> other = agent.GetModule<BodyModule>()) {
        LookAt(other->ComputeBodyPosition(), duration);
    }
}

void LocomotionModule::FollowPath(Ref<Path> graph, Ref<PathNode> startNode)
{
    if (!graph || !startNode) {
        throw ArgumentError("A path needs at least one point.");
    }
    _waypointsGraph = graph;
    pathChanged.Execute(*this);
    // A listener may have set another path or dropped this one, and its choice wins.
    if (_waypointsGraph == graph) {
        _currentTargetNode = std::move(startNode);
        WaypointMove();
    }
}

void LocomotionModule::FollowPath(const Ref<Path>& graph)
{
    FollowPath(graph, graph->startNode);
}

void LocomotionModule::FollowPath(const std::vector<Vector3>& points, bool loop)
{
    const auto graph = New<Path>(true);
    graph->FillFromList(points, loop && points.size() >= 2);
    FollowPath(graph);
}

void LocomotionModule::FollowPath(const std::vector<Ref<PathNode>>& nodes, bool loop)
{
    // Only the positions are taken over, so the edges and weights of these nodes play no part, and
    // waypointChanged carries new nodes.
    std::vector<Vector3> points;
    for (const Ref<PathNode>& node : nodes) {
        points.push_back(node->content);
    }
    FollowPath(points, loop);
}

void LocomotionModule::FollowPath(std::string_view pathName)
{
    if (const Ref<Path> graph = _environment->pathManager->GetWaypointsGraph(pathName)) {
        FollowPath(graph);
    }
}

// The move already given to the actor goes on, and its arrival then counts as that of a plain
// move.
void LocomotionModule::StopCurrentPath()
{
    _waypointsGraph.Reset();
    _currentTargetNode.Reset();
    _isWaypointMoveOwed = false;
    pathChanged.Execute(*this);
}

float LocomotionModule::SqrContactDistance(const BodyModule& other) const
{
    // The sum is squared, not the radii: 1 and 2 give 9, not 5.
    const float distance = _bodyModule->body->boundingSphereRadius + other.body->boundingSphereRadius;
    return distance * distance;
}

void LocomotionModule::OrderMove(Vector3 target, float sqrStopDistance)
{
    _speedEvents.Unlock();
    EndTimedLookAt();
    if (_lookAtTransform) {
        _actor->MoveTo(target, *_lookAtTransform, sqrStopDistance);
    } else {
        _actor->MoveTo(target, target, sqrStopDistance);
    }
}

void LocomotionModule::EndTimedLookAt()
{
    if (std::exchange(_isLookAtTimed, false)) {
        engine->angularSpeed = engine->maxAngularSpeed;
    }
}

void LocomotionModule::WaypointMove()
{
    // A loop that lies wholly within the stop distance would arrive for ever, so it gets one lap in each tick.
    _isWaypointMoveOwed = _waypointMoveDepth > 0 && _waypointMoveDepth >= _waypointsGraph->GetNumNodes();
    // With three nodes, the moves at depths 0, 1 and 2 run nested and the fourth is left owed.
    if (_isWaypointMoveOwed) {
        return;
    }
    // A listener may drop the last reference during the move; this one outlives the scope guard
    // below, which still writes to the module.
    const Ref<LocomotionModule> keep = this;
    ++_waypointMoveDepth;
    const ScopeExit leave([this] { --_waypointMoveDepth; });
    const float radius = _bodyModule->body->boundingSphereRadius;
    OrderMove(_currentTargetNode->content, radius * radius);
}

void LocomotionModule::ComputeNextWaypoint()
{
    _currentTargetNode = EndOfLightestEdge(*_currentTargetNode);
    if (_currentTargetNode) {
        WaypointMove();
    } else {
        Arrive();
    }
}

void LocomotionModule::Arrive()
{
    // Stopping or moving on comes before the signal, so that it cannot undo an order given by a
    // listener.
    if (engine->stopWhenDestinationReached) {
        Stop();
    } else {
        MoveForward();
    }
    destinationReached.Execute(*this);
}

void LocomotionModule::CompleteLookAtHandler(Actor& actor)
{
    // Comes before the signal, or it would cancel the rate of a timed look-at that a listener
    // starts.
    EndTimedLookAt();
    lookedAt.Execute(*this);
}

void LocomotionModule::ActorDestinationReachedHandler(Actor& actor)
{
    const Ref<PathNode> reached = _currentTargetNode;
    if (!reached) {
        Arrive();
        return;
    }
    waypointChanged.Execute(*this, *reached);

    // A listener may have given an order of its own.
    if (_actor && _currentTargetNode == reached) {
        ComputeNextWaypoint();
    }
}

} // namespace Quillon
