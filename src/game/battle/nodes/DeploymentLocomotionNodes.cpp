/*
 * Moves agents and adjusts how they are placed: one node sends an agent to a spot, one stores snap
 * targets for a later animation, one shifts an agent onto its hip bone and one strips tags when a
 * tree ends. The targets come from node parameters, and the work is done by modules taken from the
 * agent, or on its actor directly. Every Complete here returns true, even after a bad parameter,
 * so callers learn of a failure from the node's failed state and not from the result. Only the tag
 * node carries data from one call to another: Complete stores the list and Terminate consumes it.
 */
#include "game/battle/nodes/DeploymentLocomotionNodes.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "base/math/Vector.h"
#include "base/text/Strings.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/SoldierAnimationModule.h"

namespace Halberd {

namespace {

using Quillon::WarnOn;

} // namespace

bool GuideActionNode::Complete()
{
    // An agent without a locomotion module is not a failure: the node completes and nothing moves.
    const Ref<Quillon::Agent> guided = Parameter<Quillon::Agent>(0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return true;
    }
    Vector3 destination;
    if (!GetDestination(*guided, destination)) {
        FailInvalidParameter(0, WarnOn::CONSOLE);
        return true;
    }
    const Ref<Quillon::LocomotionModule> locomotion = GetModuleFromAgent<Quillon::LocomotionModule>(guided.Get());
    if (!locomotion) {
        return true;
    }
    const Ref<Quillon::BodyModule> body = GetModuleFromAgent<Quillon::BodyModule>(guided.Get());
    // Squared lengths are compared, strictly. With a radius of 0.5, an agent 0.4 away gives 0.16 <
    // 0.25 and is stopped, while one exactly 0.5 away is still sent. Without a body the radius is
    // 0 and the test can't pass, so the agent is sent even when it already stands on the spot.
    const float radius = body ? body->body->boundingBoxRadius : 0.0f;
    if (Math::DistanceSquared(guided->actor->position, destination) < radius * radius) {
        locomotion->Stop();
        return true;
    }
    locomotion->Restore();
    const Ref<Quillon::NavigationModule> navigation = GetModuleFromAgent<Quillon::NavigationModule>(guided.Get());
    const Ref<SoldierAnimationModule> animation = guided->GetModule<SoldierAnimationModule>();
    // A path needs the navigation module, its support and the animation module together. If one of
    // them is absent, the locomotion module gets the bare destination instead.
    if (navigation && navigation->NavigationSupport() && animation) {
        animation->FollowNewPath(navigation->FindPathTo(destination, false), false);
    } else {
        locomotion->MoveTo(destination);
    }
    return true;
}

bool GuideActionNode::GetDestination(const Quillon::Agent& targetAgent, Vector3& destination)
{
    // The types are tried in turn and the first match wins. For an agent or a smart object, the
    // failed state is checked before the pointer is used, because reading the parameter is what
    // reveals that the object is gone.
    if (HasParameter<Quillon::Agent>(1)) {
        const Ref<Quillon::Agent> agent = Parameter<Quillon::Agent>(1);
        if (HasFailed()) {
            return false;
        }
        destination = agent->actor->position;
    } else if (HasParameter<Vector3>(1)) {
        destination = Parameter<Vector3>(1);
    } else if (HasParameter<Quillon::SmartObject>(1)) {
        const Ref<Quillon::SmartObject> smartObject = Parameter<Quillon::SmartObject>(1);
        if (HasFailed()) {
            return false;
        }
        destination = smartObject->Position();
    } else {
        // The agent's own position is at distance 0, so with a body of non-zero radius Complete
        // stops it: leaving out parameter 1 amounts to an order to halt.
        destination = targetAgent.actor->position;
    }
    return true;
}

bool OverrideNonInPlaceSnapActionNode::Complete()
{
    const Ref<Quillon::Agent> agent = Parameter<Quillon::Agent>(0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return true;
    }
    const Ref<NonInPlaceModule> nonInPlace = GetModuleFromAgent<NonInPlaceModule>(agent.Get());
    if (!nonInPlace) {
        FailInvalidParameter(0, WarnOn::CONSOLE);
        return true;
    }
    // A parameter 1 that is left out still returns true, so the facing can be overridden alone.
    // Only a rejected position keeps the facing from being touched.
    if (OverrideSnapPosition(*nonInPlace)) {
        OverrideSnapLookAt(*nonInPlace);
    }
    return true;
}

bool OverrideNonInPlaceSnapActionNode::OverrideSnapPosition(NonInPlaceModule& nonInPlace)
{
    if (HasParameter<Vector3>(1)) {
        nonInPlace.snapPosition = Parameter<Vector3>(1);
        nonInPlace.useSnapPosition = true;
    } else if (HasParameter<Quillon::SmartObject>(1)) {
        const Ref<Quillon::SmartObject> spot = Parameter<Quillon::SmartObject>(1);
        nonInPlace.snapPosition = spot->Position();
        if (!RequireValidParameter(1, WarnOn::CONSOLE)) {
            return false;
        }
        nonInPlace.useSnapPosition = true;
    }
    return true;
}

bool OverrideNonInPlaceSnapActionNode::OverrideSnapLookAt(NonInPlaceModule& nonInPlace)
{
    if (HasParameter<Vector3>(2)) {
        // The value is stored together with its flag: writing the point alone would leave
        // useSnapLookAt as it was.
        nonInPlace.snapLookAt = Parameter<Vector3>(2);
        nonInPlace.useSnapLookAt = true;
    } else if (HasParameter<Quillon::SmartObject>(2)) {
        const Ref<Quillon::SmartObject> spot = Parameter<Quillon::SmartObject>(2);
        nonInPlace.snapLookAt = spot->Position();
        if (!RequireValidParameter(2, WarnOn::CONSOLE)) {
            return false;
        }
        nonInPlace.useSnapLookAt = true;
    } else if (HasParameter<Quillon::Agent>(2)) {
        const Ref<Quillon::Agent> followed = Parameter<Quillon::Agent>(2);
        if (!RequireValidParameter(2, WarnOn::CONSOLE)) {
            return false;
        }
        // An agent is handed over as its scene object and not as a point, under a separate flag,
        // so the facing can keep up with an agent that moves after this node has run.
        nonInPlace.syncSnapLookAt = followed->actor->sceneObject;
        nonInPlace.useSyncSnapLookAt = true;
    }
    return true;
}

bool ResyncRootToBipActionNode::Complete()
{
    const Ref<Quillon::Agent> agent = Parameter<Quillon::Agent>(0);
    if (!RequireValidParameter(0)) {
        return true;
    }
    Engine::SceneObject* bip = agent->actor->sceneObject->Find(HIP_BONE_PATH);
    if (!bip) {
        // Without the bone there is nothing to catch up with.
        FailInvalidParameter(0);
        return true;
    }
    const Vector3 hip = bip->transform.LocalPosition();
    // The hip's height is dropped so that the agent keeps its own. An actor at (10, 0, 5) with the
    // hip at (0.3, 0.9, -0.2) ends at (10.3, 0, 4.8).
    const Vector3 position = agent->actor->position + Vector3(hip.x, 0, hip.z);
    agent->actor->position = position;
    // The actor's position and the scene transform are separate values, so both get the same
    // result here.
    agent->actor->sceneObject->transform.SetPosition(position);
    return true;
}

bool RemoveTagAfterBTEndingActionNode::Complete()
{
    if (!RequireValidAgent()) {
        return true;
    }
    std::vector<std::string>& tags = _agentIdToTagsToRemove.Current();
    tags = Strings::Split(Parameter<std::string>(0), ',');
    return true;
}

void RemoveTagAfterBTEndingActionNode::Terminate()
{
    if (!IsCurrentAgentValid()) {
        return;
    }
    // Find gives null for an agent with no recorded list, for instance when the tree ends before
    // Complete has run for it.
    std::vector<std::string>* tags = _agentIdToTagsToRemove.Find(CurrentAgent().id);
    const Ref<Quillon::ArchetypeModule> archetype = GetModuleFromAgent<Quillon::ArchetypeModule>(&CurrentAgent());
    if (!tags || !archetype) {
        return;
    }
    // Each removal runs the archetype's rules, which may start another run of this node: work on a copy.
    const std::vector<std::string> toRemove = std::exchange(*tags, {});
    // The stored list is already empty at this point. A second ending without a new run removes
    // nothing, and tags recorded by a run that starts during this loop stay in place for that
    // run's own ending.
    for (const std::string& tag : toRemove) {
        archetype->RemoveTag(tag);
    }
}

} // namespace Halberd
