#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Quillon {
class Agent;
class AnimationModule;
class ArchetypeModule;
class BlackboardModule;
class LocomotionModule;
} // namespace Quillon

namespace Halberd {

class AbstractInGameFxBehaviour;
class SoldierConfig;

/// Keeps its effect over an agent on the ground plane, at its own height: on the agent's head bone every frame while
/// the agent carries the tag "DEPLOY", and on the agent's place whenever it moves otherwise.
class FellowTargetPositionXZFxComponent final : public Component
{
    DECLARE_TYPE(FellowTargetPositionXZFxComponent, Component);

public:
    static constexpr char HEAD_BONE_NAME[] = "Bip Head";
    static constexpr char DEPLOY_TAG[] = "DEPLOY";

    static void Describe(TypeBuilder<FellowTargetPositionXZFxComponent>& type) {}

    /// x is added to the world x, y to the world z.
    void Reset(Quillon::Agent& agent, Vector2 offset);
    void Stop();

    void OnDeployTagAdded(Quillon::ArchetypeModule& archetype);
    void OnDeployTagRemoved(Quillon::ArchetypeModule& archetype);
    void OnTargetMoved(Quillon::LocomotionModule& locomotion);

protected:
    void OnLateUpdate() override;

private:
    void FollowMoves(bool follow);

    Vector2 _offset{0.0f};
    Handle<Quillon::ArchetypeModule> _archetypeModule;
    Handle<Quillon::LocomotionModule> _locomotionModule;
    Handle<Engine::SceneObject> _headBoneTransform;
    bool _isDirty = false;
};

/// Sets its effect's height from the pose of the soldier it follows: above the head, standing or crouching.
class FellowTargetPositionYFxComponent final : public Component
{
    DECLARE_TYPE(FellowTargetPositionYFxComponent, Component);

public:
    static constexpr char CROUCH[] = "Crouch";
    static constexpr char STAND[] = "Stand";
    static constexpr char BOOL_POSE_CROUCH[] = "Pose_Crouch";

    /// Heights by morphology; one that is missing keeps the effect's height.
    static const OrderedMap<std::string, float>& CROUCHING_Y_OFFSETS();
    static const OrderedMap<std::string, float>& STANDING_Y_OFFSETS();

    static void Describe(TypeBuilder<FellowTargetPositionYFxComponent>& type) {}

    void Reset(Quillon::Agent& agent, float offsetY);
    void Stop();

    void OnPoseChanged(Quillon::AnimationModule& module, int stateMachineIndex, const std::string& pose);

private:
    float _offsetY = 0;
    Handle<Quillon::AnimationModule> _animationModule;
    Handle<Quillon::BlackboardModule> _blackboardModule;
    Ref<SoldierConfig> _targetConfig;
};

/// Degrees about the vertical that turn the forward axis towards a direction seen from above, negative towards -x;
/// 0 for a vertical or zero direction.
float YawTowards(Vector3 direction);

/// Turns its effect about the vertical towards a point, once per reset.
class InitToTargetDirectionFxComponent final : public Component
{
    DECLARE_TYPE(InitToTargetDirectionFxComponent, Component);

public:
    static void Describe(TypeBuilder<InitToTargetDirectionFxComponent>& type) {}

    void Reset(Vector3 source, Vector3 target);
};

/// Puts its effect on the ground under a point, once per reset.
class InitToTargetPositionXZFxComponent final : public Component
{
    DECLARE_TYPE(InitToTargetPositionXZFxComponent, Component);

public:
    static void Describe(TypeBuilder<InitToTargetPositionXZFxComponent>& type) {}

    void Reset(Vector3 target);
};

/// Places its effect at random within `radius` of its targeted agent at every reset, and keeps it there.
class InitToTargetPositionRandomizeComponent final : public Component
{
    DECLARE_TYPE(InitToTargetPositionRandomizeComponent, Component);

public:
    static void Describe(TypeBuilder<InitToTargetPositionRandomizeComponent>& type);

    void OnReset(int uniqueId);

    /// Puts the point on the ground.
    bool heightToZero = false;
    /// World units.
    float radius = 1;
    Handle<AbstractInGameFxBehaviour> fxBehaviour;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Halberd
