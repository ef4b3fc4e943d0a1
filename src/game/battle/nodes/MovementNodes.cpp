/*
 * Moves soldiers across the arena and finds the places they are sent to. The moving nodes begin in
 * Start, keep their state by agent and are polled through Complete; fleeing also steers in Step,
 * which raises the flag that Complete returns. Since that state outlasts a run, Start clears it
 * before anything can fail, or Complete would act on an earlier destination. The last stretch of a
 * move is walked by the animation module, one step at a time, and counts as over once the animator
 * has stopped. The remaining nodes do their work in a single Complete call.
 */
#include "game/battle/nodes/MovementNodes.h"

#include "ai/nodes/trees/TreeOperands.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"
#include "base/math/Rotation.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "game/helpers/battle/TagHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

using Quillon::Agent;
using Quillon::WarnOn;

/// The distance a flee point lies from the agent, in metres.
constexpr float FLEE_STEP = 2.0f;

/// Where the first flee point of a run is compared from, beside the agent fled from.
constexpr Vector3 FIRST_FLEE_OFFSET{10.0f, 10.0f, 10.0f};

// Reads the scene object's transform, which is stored apart from the actor's own position. The
// agent must have its actor and scene object.
Vector3 ScenePosition(const Agent& agent)
{
    return agent.actor->sceneObject->transform.Position();
}

/// Starts one walk step of the soldier towards the point, in its own frame: x to its right, z forward.
void WalkTowards(const Agent& agent, SoldierAnimationModule& animation, Vector3 point,
                 std::optional<Vector3> destination)
{
    // The inverse orientation turns the world direction into the soldier's frame. For a soldier
    // facing along world x with the point 3 metres ahead, the local direction is (0, 0, 1):
    // nothing to the side, 1 forward, and a length of 3.
    const Vector3 offset = point - agent.actor->position;
    const Vector3 local = Math::Inverse(agent.actor->Orientation()) * Math::Normalize(offset);
    animation.WalkOnce(local.x, local.z, Math::Length(offset), destination);
}

} // namespace

void RunAwayActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
    if (!RequireValidAgent()) {
        return;
    }
    Agent& agent = CurrentAgent();
    // The modules are looked up on the agent's first run and kept for later ones as handles. Each
    // use locks its handle, and an empty one merely skips the call.
    if (!_agentIdToLocomotion.Contains(agent.id)) {
        _agentIdToLocomotion.For(agent) = agent.GetModule<Quillon::LocomotionModule>().Get();
        _agentIdToNavigation.For(agent) = agent.GetModule<Quillon::NavigationModule>().Get();
    }
    _agentIdToComplete.For(agent) = false;
    // An empty target tells the first Step of this run to seed its comparison point again.
    _agentIdToCurrentTarget.For(agent).Reset();
    const float delta = NumberParameter(1);
    const float safeDistance = NumberParameter(2);
    // Both distances are kept squared, to be compared with squared distances in Step: a delta of
    // 0.5 is stored as 0.25.
    _agentIdToSqrDelta.For(agent) = delta * delta;
    _agentIdToSqrMinDist.For(agent) = safeDistance * safeDistance;
}

// Each step either finds the agent far enough away, stops it and raises the completion flag, or
// aims at a point directly opposite the agent fled from. A new path is requested just when that
// point has shifted enough since the last request.
void RunAwayActionNode::Step()
{
    if (!IsCurrentAgentValid()) {
        Fail();
        return;
    }
    const Ref<Agent> fled = Parameter<Agent>(0);
    if (!RequireValidParameter(0) || !fled) {
        return;
    }
    Agent& agent = CurrentAgent();
    Vector3& lastFleePoint = _agentIdToLastRunAwayPos.For(agent);
    Handle<Agent>& currentTarget = _agentIdToCurrentTarget.For(agent);
    // The target merely marks that this run has been seeded; the flight itself reads parameter 0
    // at each step. The seed lies about 17 metres from the agent fled from, so that the first flee
    // point normally differs from it by more than the delta and a path is requested at once.
    if (!currentTarget) {
        currentTarget = fled.Get();
        lastFleePoint = fled->actor->position + FIRST_FLEE_OFFSET;
    }
    const Vector3 position = agent.actor->position;
    if (Math::DistanceSquared(position, fled->actor->position) > _agentIdToSqrMinDist.For(agent)) {
        if (const Ref<Quillon::LocomotionModule> locomotion = _agentIdToLocomotion.For(agent).Lock()) {
            locomotion->Stop();
        }
        lastFleePoint = fled->actor->position;
        _agentIdToComplete.For(agent) = true;
        return;
    }
    // With the agent at x = 4 and the other at x = 1, the direction to the other is -1, so the
    // flee point is at x = 4 + 2 = 6.
    const Vector3 fleePoint = position - FLEE_STEP * Math::Normalize(fled->actor->position - position);
    // A small shift leaves the current path running; without this test a path would be searched at
    // each step.
    if (Math::DistanceSquared(fleePoint, lastFleePoint) <= _agentIdToSqrDelta.For(agent)) {
        return;
    }
    if (const Ref<Quillon::NavigationModule> navigation = _agentIdToNavigation.For(agent).Lock()) {
        navigation->FindPathTo(fleePoint, /*move=*/true);
    }
    _agentIdToLastRunAwayPos.For(agent) = fleePoint;
}

bool RunAwayActionNode::Complete()
{
    return _agentIdToComplete.Current();
}

void RunAwayActionNode::Interrupt()
{
    // The agent may already be gone when the tree is interrupted, and then there is no movement
    // left to stop.
    if (!IsCurrentAgentValid()) {
        return;
    }
    if (const Ref<Quillon::LocomotionModule> locomotion = _agentIdToLocomotion.Current().Lock()) {
        locomotion->Stop();
    }
}

void RunAwayActionNode::Terminate()
{
    if (IsCurrentAgentValid()) {
        _agentIdToCurrentTarget.Current().Reset();
    }
}

// The first type that matches parameter 0 decides. An agent without a body or a smart object
// outside the scene gives no destination, rather than falling through to the next type.
std::optional<Vector3> LastMoveActionNode::FindDestination()
{
    if (HasParameter<Agent>(0)) {
        const Ref<Agent> agent = Parameter<Agent>(0);
        return agent && agent->HasBody() ? std::optional(ScenePosition(*agent)) : std::nullopt;
    }
    if (HasParameter<Quillon::SmartObject>(0)) {
        const Ref<Quillon::SmartObject> smartObject = Parameter<Quillon::SmartObject>(0);
        return Quillon::IsInScene(smartObject) ? std::optional(smartObject->actor->transform.Position()) : std::nullopt;
    }
    if (HasParameter<Vector3>(0)) {
        return Parameter<Vector3>(0);
    }
    return std::nullopt;
}

void LastMoveActionNode::Start()
{
    // Cleared before the checks, so that after a failed start Complete finds no destination and
    // fails too.
    destinationByAgentId.Current().reset();
    const std::optional<Vector3> destination = FindDestination();
    if (!destination || !IsCurrentAgentValid()) {
        Fail();
        return;
    }
    BindTreeInherentInteruption();
    Agent& agent = CurrentAgent();
    destinationByAgentId.For(agent) = destination;
    if (const Ref<FeedbackModule> feedback = agent.GetModule<FeedbackModule>()) {
        feedback->EnableAbility(false);
    }
    const Ref<SoldierAnimationModule> animation = GetModuleFromAgent<SoldierAnimationModule>(&agent);
    // A soldier already close enough takes no step, and Complete goes straight on to the cover.
    // The precision is compared with a squared distance, so it is in square metres.
    if (!animation || Math::DistanceSquared(agent.actor->position, *destination) <= AnimatorHelper::WALK_PRECISION) {
        return;
    }
    WalkTowards(agent, *animation, *destination, destination);
    // The step starts within this tick, so that Complete does not take the soldier as already stopped.
    if (auto* animator = agent.actor->sceneObject->GetComponent<Engine::Animator>()) {
        animator->Update(Engine::Time::Delta());
    }
}

// Waits for the animator to stop, then tries to put the soldier on the cover it holds, if any. The
// node completes whether or not that succeeds, and without an animation module it does not wait at
// all.
bool LastMoveActionNode::Complete()
{
    Agent& agent = CurrentAgent();
    if (!destinationByAgentId.For(agent)) {
        Fail();
        return true;
    }
    const Ref<SoldierAnimationModule> animation = GetModuleFromAgent<SoldierAnimationModule>(&agent);
    if (animation && !animation->animatorIsInStoppedState()) {
        return false;
    }
    const Ref<Quillon::SmartObjectModule> smartObjects = GetModuleFromAgent<Quillon::SmartObjectModule>(&agent);
    if (!smartObjects) {
        return true;
    }
    Ref<Quillon::SmartObject> spot = smartObjects->GetCurrentSmartObject(SmartObjectHelper::COVER_LAYER);
    // The out-of-cover layer is consulted just when the cover layer holds nothing.
    if (!spot) {
        spot = smartObjects->GetCurrentSmartObject(SmartObjectHelper::OUT_OF_COVER_LAYER);
    }
    if (spot && spot->HasComponent<AbstractCoverSmartObjectComponent>()) {
        AbstractCoverSmartObjectComponent::GetComponentFromSmartObject(*spot)->TryPutAgentOnCover();
    }
    return true;
}

void MoveStaticWithOffestActionNode::Start()
{
    if (!RequireValidAgent()) {
        return;
    }
    Agent& agent = CurrentAgent();
    const Ref<Quillon::SmartObjectModule> smartObjects = agent.GetModule<Quillon::SmartObjectModule>();
    _agentIdToSmartObjectModule.For(agent) = smartObjects.Get();
    // The soldier gives up its spot on both layers before it sets off, so that it does not hold a
    // cover it has left.
    if (smartObjects) {
        smartObjects->Cease(SmartObjectHelper::COVER_LAYER);
        smartObjects->Cease(SmartObjectHelper::OUT_OF_COVER_LAYER);
    }
    const Ref<SoldierAnimationModule> animation = agent.GetModule<SoldierAnimationModule>();
    _agentIdToStrafingModule.For(agent) = animation.Get();
    Unbind();
    if (animation) {
        animation->pathOffset = NumberParameter(1);
    }
    // Emptied before the base class starts, since a failure there returns early: Complete then
    // fails instead of walking to the previous run's destination.
    _agentIdToDestination.For(agent).reset();
    Super::Start();
    if (HasFailed()) {
        return;
    }
    const Vector3 destination = GetDestination();
    _agentIdToDestination.For(agent) = destination;
    const Ref<Quillon::BodyModule> body = agent.GetModule<Quillon::BodyModule>();
    const float radius = body ? body->body->boundingBoxRadius : 0.0f;
    // Within the body's own radius there is no path to wait for: at 0.4 metres with a radius of
    // 0.5, 0.16 is below 0.25 and Complete goes straight to the closing steps. Without a body the
    // radius is 0, so a path is expected at any distance.
    _agentIdToFollowsPath.For(agent) = Math::DistanceSquared(agent.actor->position, destination) >= radius * radius;
}

// First waits for the path to end and the animator to stop, then closes the remaining gap. Each
// closing step returns false, so the distance is measured again once the soldier has stopped, and
// another step follows if it is still too far.
bool MoveStaticWithOffestActionNode::Complete()
{
    Agent& agent = CurrentAgent();
    const Ref<SoldierAnimationModule> animation = _agentIdToStrafingModule.For(agent).Lock();
    const std::optional<Vector3> destination = _agentIdToDestination.For(agent);
    if (!animation || !destination) {
        Fail();
        return true;
    }
    const bool isPathOver = animation->IsReadyToMove() || !_agentIdToFollowsPath.For(agent);
    if (!isPathOver || !animation->animatorIsInStoppedState()) {
        return false;
    }
    if (Math::DistanceSquared(agent.actor->position, *destination) <= DEFAULT_PRECISION) {
        return true;
    }
    WalkTowards(agent, *animation, *destination, std::nullopt);
    return false;
}

bool SnapAgentActionNode::Complete()
{
    const Ref<Agent> agent = Quillon::SceneParameter<Agent>(*this, 0);
    const std::optional<Vector3> point = Quillon::FindPlace<Vector3, Quillon::SmartObject>(*this, 1);
    if (HasFailed()) {
        FailInvalidParameters(WarnOn::CONSOLE);
        return true;
    }
    if (!point) {
        Fail();
        return true;
    }
    // Keeps the agent's own height: an agent at height 1 sent to (3, 5, 7) lands at (3, 1, 7).
    const Vector3 placed{point->x, agent->actor->position.y, point->z};
    agent->actor->position = placed;
    // Actor and transform are written together, as other nodes here read one or the other and
    // would disagree about where the agent is.
    agent->actor->sceneObject->transform.SetPosition(placed);
    return true;
}

// Moves nothing itself: it leaves the destination on the blackboard and a tag on the archetype for
// whatever reads them. The destination goes first, so that a reader of the tag finds it in place.
// An agent lacking either module still completes the node.
bool MoveInSandboxActionNode::Complete()
{
    const Ref<Agent> agent = TargetOrSelf(0);
    const Vector3 destination = Parameter<Vector3>(1);
    if (HasFailed() || !agent) {
        FailInvalidParameter(0, WarnOn::CONSOLE);
        return true;
    }
    if (const Ref<Quillon::BlackboardModule> blackboard = GetModuleFromAgent<Quillon::BlackboardModule>(agent.Get())) {
        blackboard->data->Set<Vector3>(BlackboardHelper::TARGET_POSITION, destination);
    }
    if (const Ref<Quillon::ArchetypeModule> archetype = GetModuleFromAgent<Quillon::ArchetypeModule>(agent.Get())) {
        archetype->AddTag(TagHelper::MOVE);
    }
    return true;
}

bool FindGroundPositionBetweenTwoAgentActionNode::Complete()
{
    const Ref<Agent> a = Quillon::SceneParameter<Agent>(*this, 0);
    const Ref<Agent> b = Quillon::SceneParameter<Agent>(*this, 1);
    if (HasFailed()) {
        FailInvalidParameters(WarnOn::CONSOLE);
        return true;
    }
    const Vector3 from = Math::Flatten(ScenePosition(*a));
    const Vector3 to = Math::Flatten(ScenePosition(*b));
    // When parameter 3 is true, parameter 2 is a length in metres from the first agent, otherwise
    // a fraction of the distance. For agents 10 metres apart, 0.3 gives a point 3 metres along, or
    // 0.3 metres with the flag. Nothing clamps it, so a fraction of 1.5 lies beyond the second
    // agent.
    const bool isLength = GetNumParameters() > 3 && HasParameter<bool>(3) && Parameter<bool>(3);
    const float length = isLength ? 1.0f : Math::Distance(from, to);
    const Vector3 ground = Math::Flatten(from + Math::Normalize(to - from) * NumberParameter(2) * length);
    SetOutput<Vector3>(0, ground);
    return true;
}

bool FindArenaAnchorActionNode::IsInFront(const Agent& agent, const Quillon::SmartObject& anchor)
{
    const Vector3 toAnchor = Math::Normalize(anchor.actor->transform.Position() - agent.actor->position);
    // Positive for less than 90 degrees off the agent's forward direction; an anchor exactly to
    // the side is not in front.
    return Math::Dot(toAnchor, agent.actor->sceneObject->transform.Forward()) > 0;
}

// Takes the first anchor of the layer that has no children and, unless facing is skipped, lies in
// front of the agent. The order of the layer decides, not the distance. With no anchor at all the
// output is written empty and the node still completes.
bool FindArenaAnchorActionNode::Complete()
{
    if (!RequireValidAgent()) {
        return true;
    }
    Agent& agent = CurrentAgent();
    const Ref<Quillon::Environment> world = agent.GetEnvironment().Lock();
    const std::vector<Ref<Quillon::SmartObject>> anchors =
        world ? world->GetSmartObjectsByLayer(Parameter<std::string>(0)) : std::vector<Ref<Quillon::SmartObject>>();
    const bool skipFacing = HasParameter<bool>(1) && Parameter<bool>(1);
    Ref<Quillon::SmartObject> chosen;
    for (const Ref<Quillon::SmartObject>& anchor : anchors) {
        if (!anchor->actor) {
            LiveLogger::LogError(
                fmt::format("Anchor smart object {0} has no valid scene object: make sure that the game "
                            "is not in the sandbox and that no smart object is left over from a "
                            "previous arena",
                            anchor->id));
            continue;
        }
        if (anchor->actor->ChildCount() == 0 && (skipFacing || IsInFront(agent, *anchor))) {
            chosen = anchor;
            break;
        }
    }
    // Falls back on the layer's first anchor, which may have children, lie behind the agent or
    // lack a scene object.
    if (!chosen && !anchors.empty()) {
        chosen = anchors.front();
    }
    // The scene object is tested first because the fallback may have none, and IsInFront reads its
    // transform.
    if (chosen && !skipFacing && (!chosen->actor || !IsInFront(agent, *chosen))) {
        LiveLogger::LogWarning("Using anchor " + chosen->name + " not in front of agent " + agent.Name());
    }
    SetOutput<Quillon::SmartObject>(0, chosen);
    return true;
}

} // namespace Halberd
