/*
 * Places and turns battle effects by the agents they belong to. The two followers split the work:
 * one writes x and z and keeps the height, the other writes only the height, so both can serve the
 * same object. Each subscribes to the agent's modules in `Reset`, applies the current state at
 * once and lets go in `Stop`. The other components set a place or a direction once per reset; the
 * randomizing one listens to its effect from creation to destruction.
 */
#include "game/ui/battle/effects/TargetFxComponents.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BattleHelper.h"

#include <algorithm>
#include <cmath>

namespace Halberd {
namespace {

constexpr float RAD_TO_DEG = 57.29578f;

/// The first of that name under the object, inactive ones included, in hierarchy order.
Engine::SceneObject* FindBone(Engine::SceneObject& root, std::string_view name)
{
    return root.FindFirst([name](Engine::SceneObject& object) { return object.Name() == name; },
                          Engine::Inactive::INCLUDE);
}

} // namespace

void FellowTargetPositionXZFxComponent::Reset(Quillon::Agent& agent, Vector2 offset)
{
    _offset = offset;
    // The bone found for an earlier agent must not be used for this one.
    _headBoneTransform = nullptr;
    _archetypeModule = agent.GetModule<Quillon::ArchetypeModule>().Get();
    _locomotionModule = agent.GetModule<Quillon::LocomotionModule>().Get();
    if (Quillon::ArchetypeModule* archetype = _archetypeModule.Get()) {
        archetype->BindTagAdded(DEPLOY_TAG, {this, &Self::OnDeployTagAdded});
        archetype->BindTagRemoved(DEPLOY_TAG, {this, &Self::OnDeployTagRemoved});
        // The bindings report only later changes, so the handler that fits the present state is
        // called by hand. It also chooses between following the moves and following the head.
        if (archetype->HasTag(DEPLOY_TAG)) {
            OnDeployTagAdded(*archetype);
        } else {
            OnDeployTagRemoved(*archetype);
        }
        return;
    }
    // Without an archetype module there is no tag to watch, so the agent's moves are all that is
    // followed.
    if (Quillon::LocomotionModule* locomotion = _locomotionModule.Get()) {
        FollowMoves(true);
        OnTargetMoved(*locomotion);
    }
}

// Binds or unbinds the move handler; without a locomotion module it does nothing, so `Stop` may
// call it at any time.
void FellowTargetPositionXZFxComponent::FollowMoves(bool follow)
{
    if (_locomotionModule) {
        _locomotionModule->moved.SetBound({this, &Self::OnTargetMoved}, follow);
    }
}

// Hands the placing over from the move event to `OnLateUpdate`. The bone is searched for once and
// then kept until the next reset; if the agent has no body or no such bone, the effect stays where
// it is.
void FellowTargetPositionXZFxComponent::OnDeployTagAdded(Quillon::ArchetypeModule&)
{
    if (!_locomotionModule) {
        return;
    }
    FollowMoves(false);
    Quillon::Agent* agent = _locomotionModule->owner.Get();
    if (!_headBoneTransform && agent && agent->HasBody()) {
        _headBoneTransform = FindBone(*agent->actor->sceneObject, HEAD_BONE_NAME);
    }
    _isDirty = true;
}

void FellowTargetPositionXZFxComponent::OnDeployTagRemoved(Quillon::ArchetypeModule&)
{
    if (!_locomotionModule) {
        return;
    }
    FollowMoves(true);
    // Puts the effect back on the agent's place at once, as an agent that stands still would not
    // report a move.
    OnTargetMoved(*_locomotionModule);
    _isDirty = false;
}

void FellowTargetPositionXZFxComponent::OnTargetMoved(Quillon::LocomotionModule& locomotion)
{
    const Quillon::Agent* agent = locomotion.owner.Get();
    if (!agent || !agent->HasBody()) {
        return;
    }
    Engine::Transform& place = Owner().transform;
    const Vector3 actor = agent->actor->position;
    // An actor at (3, 0, 5) with an offset of (1, -2) puts the effect at x 4 and z 3, with its own
    // y unchanged.
    place.SetLocalPosition({actor.x + _offset.x, place.LocalPosition().y, actor.z + _offset.y});
}

void FellowTargetPositionXZFxComponent::OnLateUpdate()
{
    // `_isDirty` is not cleared after a write: it stays set until the tag is removed, so the head
    // is read again on every late update.
    if (!_isDirty || !_headBoneTransform) {
        return;
    }
    Engine::Transform& place = Owner().transform;
    const Vector3 head = _headBoneTransform->transform.Position();
    place.SetLocalPosition({head.x + _offset.x, place.LocalPosition().y, head.z + _offset.y});
}

void FellowTargetPositionXZFxComponent::Stop()
{
    if (Quillon::ArchetypeModule* archetype = _archetypeModule.Get()) {
        // The bindings are looked up first because `Stop` can come without a `Reset` before it, or
        // twice in a row.
        if (archetype->HasTagAddedBinding(DEPLOY_TAG, {this, &Self::OnDeployTagAdded})) {
            archetype->UnbindTagAdded(DEPLOY_TAG, {this, &Self::OnDeployTagAdded});
        }
        if (archetype->HasTagRemovedBinding(DEPLOY_TAG, {this, &Self::OnDeployTagRemoved})) {
            archetype->UnbindTagRemoved(DEPLOY_TAG, {this, &Self::OnDeployTagRemoved});
        }
    }
    FollowMoves(false);
}

const OrderedMap<std::string, float>& FellowTargetPositionYFxComponent::CROUCHING_Y_OFFSETS()
{
    static const OrderedMap<std::string, float> heights = {{"ManStd", 1.3f}, {"FemStd", 1.3f}};
    return heights;
}

const OrderedMap<std::string, float>& FellowTargetPositionYFxComponent::STANDING_Y_OFFSETS()
{
    static const OrderedMap<std::string, float> heights = {{"ManStd", 1.6f}, {"FemStd", 1.6f}, {"ManHvy", 2.2f}};
    return heights;
}

// Needs both the animation and the blackboard module; if one is missing, it logs an error and
// leaves the height alone.
void FellowTargetPositionYFxComponent::Reset(Quillon::Agent& agent, float offsetY)
{
    _offsetY = offsetY;
    _animationModule = agent.GetModule<Quillon::AnimationModule>().Get();
    _blackboardModule = agent.GetModule<Quillon::BlackboardModule>().Get();
    if (!_animationModule) {
        LiveLogger::LogError(agent.Name() + " has no animation module.");
        return;
    }
    if (!_blackboardModule) {
        LiveLogger::LogError(agent.Name() + " has no blackboard module.");
        return;
    }
    // The config has to be there before the first `OnPoseChanged`, which returns early without it.
    _targetConfig = BattleHelper::GetBlackboardSoldierConfig(agent);
    _animationModule->poseChanged.SetBound({this, &Self::OnPoseChanged}, true);
    const Engine::Animator* animator = _animationModule->GetAnimator(0);
    // The event tells only of later changes, so the present pose is read from the animator.
    // Without an animator the soldier counts as standing.
    const bool crouching = animator && animator->GetBool(BOOL_POSE_CROUCH);
    OnPoseChanged(*_animationModule, 0, crouching ? CROUCH : STAND);
}

void FellowTargetPositionYFxComponent::OnPoseChanged(Quillon::AnimationModule&, int, const std::string& pose)
{
    // Other poses leave the height as the last crouch or stand set it.
    if ((pose != CROUCH && pose != STAND) || !_targetConfig) {
        return;
    }
    const OrderedMap<std::string, float>& heights = pose == CROUCH ? CROUCHING_Y_OFFSETS() : STANDING_Y_OFFSETS();
    Engine::Transform& place = Owner().transform;
    Vector3 position = place.LocalPosition();
    const float* height = heights.Find(_targetConfig->morphology);
    // A crouching "ManStd" with an offset of 0.2 gets a height of 1.3 + 0.2 = 1.5.
    position.y = (height ? *height : position.y) + _offsetY;
    place.SetLocalPosition(position);
}

void FellowTargetPositionYFxComponent::Stop()
{
    if (_animationModule) {
        _animationModule->poseChanged.SetBound({this, &Self::OnPoseChanged}, false);
    }
}

// The direction is levelled first, so that a height difference never turns the effect sideways.
float YawTowards(Vector3 direction)
{
    const Vector3 level = Math::Normalize(Math::Flatten(direction));
    if (Math::LengthSquared(level) == 0) {
        return 0;
    }
    // Rounding can push the dot product of two unit vectors just past 1, where `acos` gives no
    // number, hence the clamp. The arc cosine has no sign, so the side comes from x: (-1, 5, 0) is
    // levelled to (-1, 0, 0) and gives -90.
    const float yaw = std::acos(std::clamp(Math::Dot(level, Math::FORWARD), -1.0f, 1.0f)) * RAD_TO_DEG;
    return level.x < 0 ? -yaw : yaw;
}

void InitToTargetDirectionFxComponent::Reset(Vector3 source, Vector3 target)
{
    // Any tilt or roll the effect had is replaced by 0.
    Owner().transform.SetLocalEulerAngles({0, YawTowards(target - source), 0});
}

void InitToTargetPositionXZFxComponent::Reset(Vector3 target)
{
    Owner().transform.SetLocalPosition({target.x, 0, target.z});
}

void InitToTargetPositionRandomizeComponent::Describe(TypeBuilder<InitToTargetPositionRandomizeComponent>& type)
{
    type.Field("heightToZero", &Self::heightToZero);
    type.Field("radius", &Self::radius);
}

// Bound once for the object's life, so that each reset of the effect draws a new point. Without an
// effect beside it nothing is bound, which is why `OnReset` can use `fxBehaviour` unchecked.
void InitToTargetPositionRandomizeComponent::OnCreate()
{
    fxBehaviour = Owner().GetComponent<AbstractInGameFxBehaviour>();
    if (fxBehaviour) {
        fxBehaviour->Reseted.SetBound({this, &Self::OnReset}, true);
    }
}

void InitToTargetPositionRandomizeComponent::OnDestroy()
{
    if (fxBehaviour) {
        fxBehaviour->Reseted.SetBound({this, &Self::OnReset}, false);
    }
}

void InitToTargetPositionRandomizeComponent::OnReset(int)
{
    AbstractInGameFxBehaviour& effect = *fxBehaviour;
    if (!effect.targetedAgent || !effect.targetedAgent->actor) {
        return;
    }
    // With a radius of 2 the point lies up to 2 units from the agent in any direction, height
    // included. Setting y to 0 afterwards leaves the distance along the ground within the radius.
    Vector3 point = effect.targetedAgent->actor->position + Global<Random>().InsideUnitSphere() * radius;
    if (heightToZero) {
        point.y = 0;
    }
    // The effect's own position is set together with the transform, so that the two agree.
    effect.position = point;
    Owner().transform.SetLocalPosition(point);
}

} // namespace Halberd
