/*
 * Carries out the orders that states give to an agent's locomotion. The shared Evaluate finds the
 * module and passes it to each action's Drive, which moves the agent, picks a route or sets the
 * engine. GoTo is the common way to a destination, by navigation where there is some and straight
 * otherwise. Data that must last between ticks is held per agent, since one node serves many
 * agents.
 */
#include "ai/nodes/state-machines/LocomotionFSMActions.h"

#include "ai/foundation/geometry/Polygon.h"
#include "ai/navigation/waypoints/PathManager.h"
#include "ai/nodes/state-machines/FSMOperands.h"
#include "ai/runtime/agents/Engine.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/navigation/supports/NavigationMesh.h"
#include "ai/runtime/world/Environment.h"
#include "base/math/Random.h"

namespace Quillon {

namespace {

/// Along a path if the agent can find one, and otherwise straight.
void GoTo(LocomotionModule& locomotion, Vector3 destination)
{
    const auto navigation = locomotion.owner->GetModule<NavigationModule>();
    if (navigation && navigation->NavigationSupport()) {
        navigation->FindPathTo(destination, true);
    } else {
        locomotion.Restore();
        locomotion.MoveTo(destination);
    }
}

/// Empty for an agent that is on no polygon mesh.
Ref<GraphNode<Polygon>> FindArea(const Agent& agent)
{
    const auto navigation = agent.GetModule<NavigationModule>();
    if (!navigation || !navigation->Navmesh()) {
        return nullptr;
    }
    // The area last reported is preferred; before there is one, the node nearest to the agent
    // stands in.
    const Ref<GraphNode<Polygon>>& reported = navigation->CurrentNavArea();
    return reported ? reported : navigation->Navmesh()->GetGraph()->GetNearestNodeFrom(agent.actor->position);
}

} // namespace

void LocomotionFSMAction::Evaluate()
{
    if (const auto locomotion = CurrentAgent().GetModule<LocomotionModule>()) {
        Drive(*locomotion);
    }
}

void MoveToStaticFsmAction::Drive(LocomotionModule& locomotion)
{
    if (const std::optional<Vector3> destination = PositionParameter(*this, 0)) {
        GoTo(locomotion, *destination);
    }
    // Ends even when no place was found, so a target that has left does not hold the action up.
    StopEvaluation();
}

void MoveToStaticFsmAction::Interupt()
{
    if (const auto locomotion = CurrentAgent().GetModule<LocomotionModule>()) {
        locomotion->Stop();
    }
}

void MoveToDynamicFSMAction::Initialize()
{
    // The agent's own position stands in for a last order, so a target already within the
    // threshold at entry brings no move. The threshold is squared to compare without a root: with
    // 2 the limit is 4, so a shift of 1.5 (2.25) is ignored and one of 3 (9) brings a new order.
    const float threshold = Parameter<float>(1);
    _chase.Current() = {CurrentAgent().actor->position, threshold * threshold};
}

void MoveToDynamicFSMAction::Drive(LocomotionModule& locomotion)
{
    const std::optional<Vector3> destination = PositionParameter(*this, 0);
    Chase& chase = _chase.Current();
    if (!destination || Math::DistanceSquared(*destination, chase.lastDestination) <= chase.sqrDelta) {
        return;
    }
    // Recorded before the choice below, so a stop counts as an order too and is not repeated until
    // the target moves again.
    chase.lastDestination = *destination;

    const auto body = CurrentAgent().GetModule<BodyModule>();
    // Without a body the radius is zero, and only a target exactly at the agent's position counts
    // as reached.
    const float radius = body ? body->body->boundingSphereRadius : 0.0f;
    if (Math::DistanceSquared(CurrentAgent().actor->position, *destination) <= radius * radius) {
        locomotion.Stop();
    } else {
        GoTo(locomotion, *destination);
    }
}

void ExploreFSMAction::Initialize()
{
    // The reach of the first entry survives later ones, while the assignment below forgets the
    // last area and the ordering flag.
    const float reach = _wandering.Current().criticalDistance.value_or(Parameter<float>(0));
    _wandering.Current() = {.criticalDistance = reach};
    Listen(true);
}

void ExploreFSMAction::Drive(LocomotionModule& locomotion)
{
    // Must come before Wander, which may set the status back to RUNNING when the move arrives at
    // once; ending afterwards would undo that.
    StopEvaluation();
    Wander(locomotion);
}

void ExploreFSMAction::Listen(bool isListening)
{
    if (const auto locomotion = CurrentAgent().GetModule<LocomotionModule>()) {
        locomotion->destinationReached.SetBound({this, &ExploreFSMAction::Wander}, isListening);
    }
}

void ExploreFSMAction::Wander(LocomotionModule& locomotion)
{
    const Agent& agent = *locomotion.owner;
    // Works by the module's owner, not the current agent, because arrivals call this too. The
    // inner call leaves before the guard below exists, so the flag stays up for the outer one.
    if (std::exchange(_wandering.For(agent).isOrdering, true)) {
        // The move arrived inside its own order, and so might every further one: the next waits for a tick.
        SetStatusFor(agent, FSMStateStatusEnum::RUNNING);
        return;
    }
    const ScopeExit ordered([&] { _wandering.For(agent).isOrdering = false; });

    locomotion.Restore();
    if (const Ref<Area> area = FindArea(agent)) {
        GoTo(locomotion, ChooseArea(agent, area)->content->GetRandomPositionInsidePolygon());
        return;
    }
    const float reach = _wandering.For(agent).criticalDistance.value_or(0.0f);
    // Picks from a square, not a circle: with a reach of 5, each axis shifts by up to 5 and the
    // height stays.
    const float x = Global<Random>().Range(-reach, reach);
    const float z = Global<Random>().Range(-reach, reach);
    locomotion.MoveTo(agent.actor->position + Vector3(x, 0.0f, z));
}

/// A neighbour of the area, and not the one that the agent came from if there is another.
Ref<ExploreFSMAction::Area> ExploreFSMAction::ChooseArea(const Agent& agent, const Ref<Area>& area)
{
    std::vector<Ref<Area>> neighbours;
    for (const Area::Edge& edge : area->Edges()) {
        if (edge.endNode) {
            neighbours.push_back(edge.endNode.Lock());
        }
    }
    // With no neighbour the agent wanders within its own area.
    if (Count(neighbours) < 2) {
        return neighbours.empty() ? area : neighbours.front();
    }
    // One step stores the present area and yields the previous one. Of neighbours A, B and C with
    // A the last, the choice falls on B or C.
    RemoveFirst(neighbours, std::exchange(_wandering.For(agent).lastNode, area));
    return neighbours[Global<Random>().Range(0, Count(neighbours))];
}

void DefineNavigationSupportFSMAction::Evaluate()
{
    const Agent& agent = CurrentAgent();
    const auto support = agent.GetEnvironment()->GetNavigationSupport(agent, Parameter<std::string>(0));
    const auto navigation = agent.GetModule<NavigationModule>();
    // Skips the call when the support is already the one in use.
    if (navigation && navigation->NavigationSupport() != support) {
        navigation->DefineNavigationSupport(support);
    }
    StopEvaluation();
}

void FollowWaypointGraphFSMAction::Drive(LocomotionModule& locomotion)
{
    const auto path = CurrentAgent().GetEnvironment()->pathManager->GetWaypointsGraph(Parameter<std::string>(0));
    // A missing or empty graph leaves the current movement as it is.
    if (path && path->startNode) {
        locomotion.Restore();
        locomotion.FollowPath(path);
    }
    StopEvaluation();
}

void StopFSMAction::Drive(LocomotionModule& locomotion)
{
    locomotion.Stop();
    StopEvaluation();
}

void SetTargetSpeedFSMAction::Drive(LocomotionModule& locomotion)
{
    locomotion.engine->SetTargetSpeed(Parameter<float>(0));
}

void SetMaxSpeedFSMAction::Drive(LocomotionModule& locomotion)
{
    locomotion.engine->maxSpeed = Parameter<float>(0);
}

void SetAngularSpeedFSMAction::Drive(LocomotionModule& locomotion)
{
    locomotion.engine->angularSpeed = Parameter<float>(0);
}

void SetSpeedScaleFSMAction::Drive(LocomotionModule& locomotion)
{
    locomotion.engine->accelerationFactor = Parameter<float>(0);
    locomotion.engine->deccelerationFactor = Parameter<float>(1);
    locomotion.engine->stopFactor = Parameter<float>(2);
}

} // namespace Quillon
