#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"
#include "base/object/Handle.h"
#include "base/types/Type.h"

namespace Engine {
class Animator;
}

namespace Quillon {

/// A stance of an animator. Its bool parameter, `relatedTrigger`, is true while it is the current one.
struct AnimationPose
{
    std::string name;
    /// The last pose so marked is taken at the start.
    bool defaultPose = false;
    std::string relatedTrigger;

    static void Describe(TypeBuilder<AnimationPose>& type);
};

struct ClipInformation
{
    std::string name;
    float duration = 0.0f;
    Handle<Animator> animator;

    static void Describe(TypeBuilder<ClipInformation>& type);
};

/// One of an agent's animators, and how the animation module drives it.
struct AnimatorWrapper
{
    /// Relays the notices of the animator's state watchers.
    bool listenChangedStates = false;
    Handle<Animator> animator;
    bool hasPose = false;
    std::vector<AnimationPose> poses;

    // Parameters that receive the engine's speed, the current pace's id and the engine's angle at every tick.
    bool bindSpeed = false;
    std::string speedKey = "Speed";
    bool bindPace = false;
    std::string paceKey = "Pace";
    bool bindAngle = false;
    std::string angleKey = "Angle";

    /// Starts in a random state of `randomList`, at a random time.
    bool randomize = false;
    std::vector<std::string> randomList;
    int numStates = 0;
    std::vector<ClipInformation> stateToClip;

    // Kept by the animation module.
    /// The full-path hash of the watched state that was entered last.
    int currentAnimation = 0;
    OrderedMap<std::string, AnimationPose> animationPoses;
    std::optional<AnimationPose> currentPose;

    static void Describe(TypeBuilder<AnimatorWrapper>& type);

    /// Throws before the first switch of pose.
    const std::string& GetCurrentPoseName() const;
};

/// An agent's animators, shared by its scene component, its animation module and its actor.
class AnimationCollection final : public Object
{
    DECLARE_TYPE(AnimationCollection, Object);

public:
    /// An animator's place here is its id.
    std::vector<AnimatorWrapper> animatorWrappers;

    // Made in its own file: the descriptor's factory names this constructor, and one made in each file that reads
    // this header would bring along the class's virtual functions, the destruction of the animators among them.
    AnimationCollection();

    static void Describe(TypeBuilder<AnimationCollection>& type);

    /// True when any of the animators moves its object.
    bool AppliesRootMotion() const;
};

} // namespace Quillon
