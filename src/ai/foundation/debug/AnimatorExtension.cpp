/*
 * Turns the current state of an animator into text. LogAnimator answers for a null pointer, then
 * joins the layer text and the parameter text; LogLayer and LogParameter take a reference and can
 * be called alone. FindFirstClip and Describe supply the clip and the entry for a single
 * parameter.
 */
#include "ai/foundation/debug/AnimatorExtension.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/animation/clips/AnimationClip.h"

#include <fmt/format.h>

namespace Quillon::AnimatorExtension {

namespace {

constexpr const char* NO_ANIMATOR = "No Animator";

// Null when the current state's hash matches no state of the layer, or when its motion yields no
// clip; LogLayer then prints no_clip.
const AnimationClip* FindFirstClip(const Animator& animator, int layer)
{
    const AnimatorGraph& graph = animator.Controller()->Graph();
    const int hash = animator.GetCurrentState(layer).fullPathHash;
    const auto state = std::ranges::find(graph.layers[layer].states, hash, &AnimatorState::fullPathHash);
    if (state == graph.layers[layer].states.end()) {
        return nullptr;
    }
    // The motion works out its shares from parameter values, so the animator's current ones are
    // copied in first.
    AnimatorParameters values(graph.parameters);
    for (const AnimatorParameter& parameter : graph.parameters) {
        values.Set(parameter.name, animator.GetFloat(parameter.name));
    }
    std::vector<ClipShare> shares;
    state->motion.Share(values, shares);
    return shares.empty() ? nullptr : animator.Controller()->ClipAt(shares.front().clip);
}

std::string Describe(const Animator& animator, const AnimatorParameter& parameter)
{
    // A parameter with both flags set counts as a trigger. One with neither is read as a float:
    // Speed at 1.5 gives "[F] Speed = 1.5".
    if (parameter.isTrigger || parameter.isBool) {
        const std::string_view value = animator.GetBool(parameter.name) ? "True" : "False";
        return fmt::format("[{}] {} = {}", parameter.isTrigger ? 'T' : 'B', parameter.name, value);
    }
    return fmt::format("[F] {} = {}", parameter.name, animator.GetFloat(parameter.name));
}

} // namespace

std::string LogAnimator(const Animator* animator)
{
    return animator ? LogLayer(*animator, Animator::ANY_LAYER) + LogParameter(*animator, {}) : NO_ANIMATOR;
}

std::string LogAnimator(const Animator* animator, int selectedLayer,
                        const std::vector<std::string_view>& selectedParameters)
{
    if (!animator) {
        return NO_ANIMATOR;
    }
    return LogLayer(*animator, selectedLayer) + "\n\t\t" + LogParameter(*animator, selectedParameters);
}

std::string LogLayer(const Animator& animator, int selectedLayer)
{
    std::string text;
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        // With 1 selected out of three layers, 0 and 2 are skipped; an index past the last layer
        // leaves the text empty.
        if (selectedLayer >= 0 && layer != selectedLayer) {
            continue;
        }
        const AnimatorStateInfo state = animator.GetCurrentState(layer);
        const AnimationClip* clip = FindFirstClip(animator, layer);
        text += fmt::format("Layer {} : Current State {} (Time {}). Current clip {}.", layer, state.fullPathHash,
                            state.normalizedTime, clip ? clip->name : "no_clip");
    }
    return text;
}

std::string LogParameter(const Animator& animator, const std::vector<std::string_view>& selectedParameters)
{
    if (!animator.Controller()) {
        return {};
    }
    std::vector<std::string> lines;
    for (const AnimatorParameter& parameter : animator.Controller()->Graph().parameters) {
        // Entries follow the graph's order, not that of the request, and a requested name that the
        // graph lacks is passed over.
        if (selectedParameters.empty() || Contains(selectedParameters, parameter.name)) {
            lines.push_back(Describe(animator, parameter));
        }
    }
    return Strings::Join(lines, selectedParameters.empty() ? "\n" : ",");
}

} // namespace Quillon::AnimatorExtension
