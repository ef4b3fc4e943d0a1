#pragma once

#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/animator/AnimatorParameters.h"
#include "engine/animation/animator/Motion.h"

namespace Engine {

class StateBehaviour;

struct AnimatorTransition
{
    static void Describe(TypeBuilder<AnimatorTransition>& type);

    /// By which code may recognise it. Often empty.
    std::string name;

    /// An index into the layer's states.
    int target = 0;
    std::vector<AnimatorCondition> conditions;

    /// The normalised time that the state must have reached. In a loop, one up to 1 comes round once in every cycle.
    std::optional<float> exitTime;

    /// Seconds over which the pose goes over to the new state.
    float fade = 0.0f;
};

/// A state with everything that applies to it: the machines that it lies in have left only its path, and their
/// transitions and behaviours.
struct AnimatorState
{
    static void Describe(TypeBuilder<AnimatorState>& type);

    int fullPathHash = EMPTY_ANIMATION_HASH;
    int shortNameHash = EMPTY_ANIMATION_HASH;
    Motion motion;
    float speed = 1.0f;

    /// A parameter that multiplies the speed.
    int speedParameter = Motion::NONE;

    /// The first that is open is taken.
    std::vector<AnimatorTransition> transitions;

    /// Indices into the graph's behaviours, the outermost machine's first.
    std::vector<int> behaviours;
};

struct AnimatorLayer
{
    static void Describe(TypeBuilder<AnimatorLayer>& type);

    std::string name;
    float weight = 1.0f;
    bool isAdditive = false;

    /// The objects that the layer may animate, each with all beneath it. Empty for all.
    std::vector<std::string> mask;

    /// The layer starts in the first.
    std::vector<AnimatorState> states;
};

/// The layers, states and transitions that animators share.
class AnimatorGraph final : public AnimatorController
{
    DECLARE_TYPE(AnimatorGraph, AnimatorController);

public:
    static void Describe(TypeBuilder<AnimatorGraph>& type);

    /// The reader of ".animator" files.
    static AssetList Read(AssetFile file);

    const AnimatorGraph& Graph() const override { return *this; }
    AnimationClip* ClipAt(int index) const override;

    /// Throws when an index leads nowhere. Animators rely on this and do not check again.
    void Validate() const;

    std::vector<AnimatorParameter> parameters;
    std::vector<Ref<AnimationClip>> clips;

    /// The originals of which each animator makes its copies.
    std::vector<Ref<StateBehaviour>> behaviours;
    std::vector<AnimatorLayer> layers;

private:
    void Validate(const AnimatorLayer& layer, const AnimatorState& state) const;
    void Validate(const Motion& motion) const;
};

} // namespace Engine
