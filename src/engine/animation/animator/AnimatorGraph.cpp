/*
 * Registers the fields of graphs, layers, states and transitions by name, and reads a graph from
 * JSON bytes. Reading fills a new graph, then walks it from layers through states and transitions
 * down to nested motions, and throws FormatError at the first index that leads nowhere. Lookups
 * afterwards index the lists directly, so a graph that is filled or changed in another way has to
 * pass Validate() before it plays.
 */
#include "engine/animation/animator/AnimatorGraph.h"

#include "base/containers/Lists.h"
#include "engine/animation/animator/StateBehaviour.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/assets/ContentReader.h"

#include <fmt/format.h>

namespace Engine {
namespace {

void Require(bool isThere, std::string_view what)
{
    if (!isThere) {
        throw FormatError(fmt::format("The graph lacks a {} that it refers to", what));
    }
}

} // namespace

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type)
{
    type.Field("name", &AnimatorTransition::name);
    type.Field("target", &AnimatorTransition::target);
    type.Field("conditions", &AnimatorTransition::conditions);
    type.Field("exitTime", &AnimatorTransition::exitTime);
    type.Field("fade", &AnimatorTransition::fade);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type)
{
    type.Field("fullPathHash", &AnimatorState::fullPathHash);
    type.Field("shortNameHash", &AnimatorState::shortNameHash);
    type.Field("motion", &AnimatorState::motion);
    type.Field("speed", &AnimatorState::speed);
    type.Field("speedParameter", &AnimatorState::speedParameter);
    type.Field("transitions", &AnimatorState::transitions);
    type.Field("behaviours", &AnimatorState::behaviours);
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type)
{
    type.Field("name", &AnimatorLayer::name);
    type.Field("weight", &AnimatorLayer::weight);
    type.Field("isAdditive", &AnimatorLayer::isAdditive);
    type.Field("mask", &AnimatorLayer::mask);
    type.Field("states", &AnimatorLayer::states);
}

void AnimatorGraph::Describe(TypeBuilder<AnimatorGraph>& type)
{
    type.Field("parameters", &AnimatorGraph::parameters);
    type.Field("clips", &AnimatorGraph::clips);
    type.Field("behaviours", &AnimatorGraph::behaviours);
    type.Field("layers", &AnimatorGraph::layers);
}

AssetList AnimatorGraph::Read(AssetFile file)
{
    const Ref<AnimatorGraph> graph = New<AnimatorGraph>();
    ContentReader().Read(*graph, Json::Parse(file.bytes));
    // Checked before it is handed out: if this throws, the caller gets no graph at all rather than
    // one with bad indices.
    graph->Validate();
    return {graph};
}

AnimationClip* AnimatorGraph::ClipAt(int index) const
{
    return clips[index].Get();
}

void AnimatorGraph::Validate() const
{
    // An animator's run copies each behaviour through its reference, so none may be null. Clips
    // are not tested for null, only their indices are.
    Require(!Contains(behaviours, nullptr), "behaviour");
    for (const AnimatorLayer& layer : layers) {
        // A layer starts in its first state, so it needs at least one.
        Require(!layer.states.empty(), "state");
        for (const AnimatorState& state : layer.states) {
            Validate(layer, state);
        }
    }
}

void AnimatorGraph::Validate(const AnimatorLayer& layer, const AnimatorState& state) const
{
    Validate(state.motion);
    Require(state.speedParameter == Motion::NONE || HasIndex(parameters, state.speedParameter), "parameter");
    for (const int behaviour : state.behaviours) {
        Require(HasIndex(behaviours, behaviour), "behaviour");
    }
    for (const AnimatorTransition& transition : state.transitions) {
        // A target counts within its own layer: with three states, 0 to 2 pass and 3 throws, even
        // if another layer has more.
        Require(HasIndex(layer.states, transition.target), "state");
        for (const AnimatorCondition& condition : transition.conditions) {
            Require(HasIndex(parameters, condition.parameter), "parameter");
        }
    }
}

void AnimatorGraph::Validate(const Motion& motion) const
{
    Require(motion.clip == Motion::NONE || HasIndex(clips, motion.clip), "clip");
    // Only a motion with children needs an x parameter. The y parameter may be NONE even then.
    Require(motion.children.empty() || HasIndex(parameters, motion.xParameter), "parameter");
    Require(motion.yParameter == Motion::NONE || HasIndex(parameters, motion.yParameter), "parameter");
    for (const Motion& child : motion.children) {
        Validate(child);
    }
}

} // namespace Engine
