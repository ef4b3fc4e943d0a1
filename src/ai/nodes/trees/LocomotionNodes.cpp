/*
 * Moves, stops, places and turns agents, mostly through their locomotion modules. A move clears
 * its arrival flag, binds a handler to the module's arrival event and then gives the order; the
 * handler sets the flag, which Complete polls. Looking at something works the same way with an
 * event of its own. The state is kept per agent, and the handlers find their entry through the
 * module's owner, not through the current agent.
 */
#include "ai/nodes/trees/LocomotionNodes.h"

#include "ai/foundation/graph/Graph.h"
#include "ai/nodes/trees/TreeOperands.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"

namespace Quillon {

std::string MoveStaticActionNode::SpecialLog(Agent& agent)
{
    const Ref<LocomotionModule> locomotion = FindDrivenLocomotion(agent);
    if (!locomotion) {
        return {};
    }
    if (!locomotion->CurrentPath()) {
        return "Path : Null";
    }
    const auto waypoints = locomotion->CurrentPath()->PresentNodes();
    // Answered here because back() below needs at least one element.
    if (waypoints.empty()) {
        return "Path : No Nodes";
    }
    return "Path : Final Destination : " + Math::ToText(waypoints.back()->content);
}

void MoveStaticActionNode::Start()
{
    const Ref<LocomotionModule> locomotion = RequireModule<LocomotionModule>();
    // The body is asked for only once locomotion is found, so the one null check below covers both
    // modules.
    const Ref<BodyModule> body = locomotion ? RequireModule<BodyModule>() : nullptr;
    if (!body) {
        return;
    }
    BindTreeInteruption();
    BindTreeInherentInteruption();
    BindTreeInherentTerminate();

    // Before the order is given, because the arrival may be raised inside it.
    _agentToDestination.Current() = false;
    const Vector3 destination = GetDestination();
    if (!RequireValidParameters()) {
        return;
    }

    const float radius = body->body->boundingBoxRadius;
    // Within the body's bounding radius the agent counts as arrived and no order is given. With a
    // radius of 0.5, a distance of 0.4 compares 0.16 with 0.25 and completes at once. Stop ends
    // any movement that is still under way.
    if (Math::DistanceSquared(CurrentAgent().actor->position, destination) < radius * radius) {
        _agentToDestination.Current() = true;
        locomotion->Stop();
        return;
    }
    locomotion->Restore();
    // Bound before the order is sent: an arrival raised inside SendMove would otherwise go
    // unheard, and Complete would stay false.
    locomotion->destinationReached.SetBound({this, &MoveStaticActionNode::DestinationReachedHandler}, true);
    SendMove(destination);
}

bool MoveStaticActionNode::Complete()
{
    return RequireValidAgent() && _agentToDestination.Current();
}

void MoveStaticActionNode::Interrupt()
{
    // The lookup yields nothing for an agent that this node has not started for, so such an agent
    // is not stopped.
    if (const Ref<LocomotionModule> locomotion = FindDrivenLocomotion(CurrentAgent())) {
        locomotion->Stop();
    }
}

Vector3 MoveStaticActionNode::GetDestination()
{
    const std::optional<Vector3> place = FindPlace<Agent, Vector3>(*this, 0);
    // The parameter is read as a smart object only when it gave no place as an agent or a point.
    const Ref<SmartObject> smartObject = place ? nullptr : Parameter<SmartObject>(0);
    if (place && !HasFailed()) {
        return *place;
    }
    if (IsInScene(smartObject)) {
        return smartObject->Position();
    }
    // With the agent's own position as the fallback, the distance to the destination is zero. The
    // zero vector only fills the return value when there is no valid agent.
    return RequireValidAgent() ? CurrentAgent().actor->position : Math::ZERO;
}

void MoveStaticActionNode::SendMove(Vector3 destination)
{
    // Navigation is optional, so it is fetched without being required. Lacking it, or its support,
    // leads to a direct move instead of a failure.
    const Ref<NavigationModule> navigation = CurrentAgent().GetModule<NavigationModule>();
    if (navigation && navigation->NavigationSupport()) {
        navigation->FindPathTo(destination, /*move=*/true);
    } else if (const Ref<LocomotionModule> locomotion = RequireModule<LocomotionModule>()) {
        // Repeated here because a following move sends new orders from Step, without passing
        // through Start again.
        locomotion->Restore();
        locomotion->MoveTo(destination);
    }
}

void MoveStaticActionNode::Unbind()
{
    if (const Ref<LocomotionModule> locomotion = FindDrivenLocomotion(CurrentAgent())) {
        locomotion->destinationReached.SetBound({this, &MoveStaticActionNode::DestinationReachedHandler}, false);
    }
}

Ref<LocomotionModule> MoveStaticActionNode::FindDrivenLocomotion(const Agent& agent) const
{
    // An entry for the agent exists only after Start has found its modules, so its presence marks
    // the agents that this node drives.
    return agent.HasBody() && _agentToDestination.Contains(agent.id) ? agent.GetModule<LocomotionModule>() : nullptr;
}

void MoveStaticActionNode::DestinationReachedHandler(LocomotionModule& locomotion)
{
    // The event may come while another agent is current, so the flag is found through the owner.
    // Unbinding comes before Stop, so that an arrival raised by Stop would not lead back here.
    _agentToDestination.For(*locomotion.owner) = true;
    locomotion.destinationReached.SetBound({this, &MoveStaticActionNode::DestinationReachedHandler}, false);
    locomotion.Stop();
}

void MoveDynamicActionNode::Start()
{
    // The base gives the first order. What follows records the destination against which Step
    // measures later movement.
    Super::Start();
    const Vector3 destination = GetDestination();
    const float delta = Parameter<float>(1);
    _lastPosition.Current() = destination;
    // Stored squared to match the squared distance in Step: a delta of 2 is kept as 4, and a shift
    // of 1.5, which is 2.25 squared, sends nothing.
    _agentIdToSqrDelta.Current() = delta * delta;
    // Checked again because the delta is read only after the base has made its own check.
    RequireValidParameters();
}

void MoveDynamicActionNode::Step()
{
    const Vector3 destination = GetDestination();
    // The comparison is with the destination last sent, not with that of the previous step, so
    // slow drift adds up. With a delta of 2 and a target that moves 0.5 a step in one direction,
    // the fourth step reaches exactly 2 and the fifth sends the agent anew.
    if (RequireValidParameters() &&
        Math::DistanceSquared(destination, _lastPosition.Current()) > _agentIdToSqrDelta.Current()) {
        _lastPosition.Current() = destination;
        SendMove(destination);
    }
}

void StopActionNode::Step()
{
    if (const Ref<LocomotionModule> locomotion = RequireModule<LocomotionModule>()) {
        locomotion->Stop();
    }
}

void SetAgentOriginActionNode::Step()
{
    const Ref<Agent> agent = SceneParameter<Agent>(*this, 0);
    const Vector3 place = AgentOrPointParameter(*this, 1);
    if (!RequireValidParameters(WarnOn::CONSOLE)) {
        return;
    }
    // The actor and the scene object each hold a position, so both are set. The body follows last,
    // since it takes its origin from the actor.
    agent->actor->position = place;
    agent->actor->sceneObject->transform.SetPosition(place);
    if (const Ref<BodyModule> body = agent->GetModule<BodyModule>()) {
        body->SetOriginFromActor();
    }
}

void LookAtActionNode::Start()
{
    const Ref<Agent> turner = TargetOrSelf(0);
    const Ref<LocomotionModule> locomotion = IsInScene(turner) ? turner->GetModule<LocomotionModule>() : nullptr;
    if (!locomotion) {
        FailInvalidAgent();
        return;
    }
    // The turning agent may not be the current one, so its id is kept for Complete to find the
    // right flag.
    _currentAgentToTargetAgent.Current() = turner->id;
    // Cleared and bound before Turn, so that an end raised inside LookAt is neither missed nor
    // overwritten.
    _agentIdToLookAtComplete.For(*turner) = false;
    locomotion->lookedAt.SetBound({this, &LookAtActionNode::OnLookAtComplete}, true);

    Turn(*locomotion);
    if (HasFailed()) {
        LiveLogger::LogWarning(TypeName() + " Cannot look at a null target");
    }
}

void LookAtActionNode::Turn(LocomotionModule& locomotion)
{
    // An agent is handed over as itself, whereas a smart object or a point is reduced to a
    // position.
    if (HasParameter<Agent>(1)) {
        if (const Ref<Agent> target = SceneParameter<Agent>(*this, 1); !HasFailed()) {
            locomotion.LookAt(*target);
        }
    } else if (const std::optional<Vector3> place = FindPlace<SmartObject, Vector3>(*this, 1); place && !HasFailed()) {
        locomotion.LookAt(*place);
    }
}

bool LookAtActionNode::Complete()
{
    const Handle<Environment>& environment = CurrentAgent().GetEnvironment();
    // In an environment that is not running the node completes at once, whether or not the turn
    // has ended.
    if (environment && !environment->Running()) {
        return true;
    }
    // The flag belongs to the agent that turns, so two agents that turn the same third one share
    // it.
    return RequireValidAgent() && _agentIdToLookAtComplete.At(_currentAgentToTargetAgent.Current());
}

void LookAtActionNode::OnLookAtComplete(LocomotionModule& locomotion)
{
    locomotion.lookedAt.SetBound({this, &LookAtActionNode::OnLookAtComplete}, false);
    _agentIdToLookAtComplete.For(*locomotion.owner) = true;
}

} // namespace Quillon
