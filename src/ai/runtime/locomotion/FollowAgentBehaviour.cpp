/*
 * Steers a follower towards a leader, or towards a slot beside it, by alternating two actions.
 * CheckDistance recomputes the target, picks a speed from the distances and hands over to
 * SearchPath, which issues the move and hands back. When the follower has arrived or the leader is
 * gone, CheckDistance stops the agent and does not ask for a path. Distances are compared as
 * squares, so the thresholds are squared once when they are set.
 */
#include "ai/runtime/locomotion/FollowAgentBehaviour.h"

#include "ai/navigation/terrain/TerrainUtils.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "ai/runtime/modules/BodyModule.h"

namespace Quillon {

namespace {

constexpr const char* SEARCH_PATH = "searchPath";
constexpr const char* CHECK_DISTANCE = "checkDistance";

/// The room that is kept between the two bodies.
constexpr float CLEARANCE = 1.0f;

float Square(float value)
{
    return value * value;
}

float RadiusOf(const Agent& agent)
{
    return agent.GetModule<BodyModule>()->body->boundingSphereRadius;
}

} // namespace

// With an offset of length 2 and an `optimalDist` of 3, the threshold is 5 squared, which is 25.
FollowAgentBehaviour::FollowAgentBehaviour(Handle<Agent> followedAgent, float optimalDist, Vector3 offset)
    : _followedAgent(followedAgent), _offset(offset), _sqrOptimalDist(Square(Math::Length(offset) + optimalDist))
{
}

void FollowAgentBehaviour::Initialize(Agent& owner)
{
    _followedLocomotion = _followedAgent->GetModule<LocomotionModule>();
    _locomotion = owner.GetModule<LocomotionModule>();
    _sqrDistToStart = Square(RadiusOf(owner));
    // Two radii of 0.5 and the clearance of 1 give 4, so the bodies count as too close when their
    // centres are less than 2 apart.
    _bodySqrMagnitude = Square(RadiusOf(owner) + RadiusOf(*_followedAgent) + CLEARANCE);
    // ComputeTarget reads `_locomotion`, so this has to follow its assignment.
    _targetPosition = ComputeTarget(owner);
    BindAction({this, &FollowAgentBehaviour::SearchPath}, SEARCH_PATH);
    BindAction({this, &FollowAgentBehaviour::CheckDistance}, CHECK_DISTANCE);
}

void FollowAgentBehaviour::CheckDistance(Agent& owner)
{
    if (!_followedAgent || !_followedAgent->IsValid()) {
        _locomotion->Stop();
        return;
    }
    _targetPosition = ComputeTarget(owner);
    const float sqrToLeader = Math::DistanceSquared(owner.actor->position, _followedAgent->actor->position);
    const float sqrToTarget = Math::DistanceSquared(owner.actor->position, _targetPosition);

    Engine& engine = *_locomotion->engine;
    // Closeness to the leader outranks the distance to the slot. Only the target speed drops to
    // zero; the path is still refreshed.
    if (sqrToLeader < _bodySqrMagnitude) {
        engine.SetTargetSpeed(0.0f);
    } else if (sqrToTarget > _sqrOptimalDist) {
        // Far from the target, the follower catches up at its full speed.
        engine.SetTargetSpeed(engine.maxSpeed);
    } else if (sqrToTarget < _sqrOptimalDist && sqrToTarget > _sqrDistToStart && _locomotion->Running()) {
        // Only a follower that is already running matches the leader's pace. One at rest in this
        // band falls through to Stop and sets off again only beyond the optimal distance, which
        // avoids constant stopping and starting.
        engine.SetTargetSpeed(_followedLocomotion->engine->speed);
    } else {
        _locomotion->Stop();
        return;
    }
    SetNextAction(SEARCH_PATH);
}

void FollowAgentBehaviour::SearchPath(Agent& owner)
{
    if (const Ref<NavigationModule> navigation = owner.GetModule<NavigationModule>()) {
        navigation->FindPathTo(_targetPosition, true);
    } else {
        _locomotion->MoveTo(_targetPosition);
        _locomotion->Restore();
    }
    SetNextAction(CHECK_DISTANCE);
}

Vector3 FollowAgentBehaviour::ComputeTarget(const Agent& owner) const
{
    const Actor& leader = *_followedAgent->actor;
    Vector3 target = leader.position;
    // From farther away the leader itself is the goal; the slot, turned with the leader, counts
    // only once the follower is near.
    if (Math::DistanceSquared(owner.actor->position, leader.position) <= _sqrOptimalDist) {
        target += leader.Orientation() * _offset;
    }
    const Engine& engine = *_locomotion->engine;
    if (engine.useTerrainHeight && engine.terrain) {
        target.y = TerrainUtils::GetHeight(*engine.terrain, target.x, target.z, true);
    }
    return target;
}

} // namespace Quillon
