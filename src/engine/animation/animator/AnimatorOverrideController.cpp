/*
 * Plays a graph with some of its clips swapped, by keeping a list of replacements parallel to the
 * graph's clips and falling back to the graph's own clip where an entry is null. Setting the base
 * makes that list, and the calls that take names write to it through SetClip(). Both ways end in
 * ClipsReplaced(), so that whoever keeps results worked out from the clips can tell that they are
 * out of date.
 */
#include "engine/animation/animator/AnimatorOverrideController.h"

#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/animation/clips/AnimationClip.h"

#include <fmt/format.h>

namespace Engine {

void AnimatorOverrideController::Describe(TypeBuilder<AnimatorOverrideController>& type)
{
    // The controller has to be set before the clips: without it there are no entries, so
    // SetClips() would throw for its first name, and setting it later puts a new list in place of
    // the replacements.
    type.Setter("controller", &AnimatorOverrideController::SetBase).Required();
    type.Setter("clips", &AnimatorOverrideController::SetClips);
}

AnimatorOverrideController::AnimatorOverrideController(const Ref<AnimatorController>& base)
{
    SetBase(base);
}

const AnimatorGraph& AnimatorOverrideController::Graph() const
{
    return *_graph;
}

AnimationClip* AnimatorOverrideController::ClipAt(int index) const
{
    return _replacements[index] ? _replacements[index].Get() : _graph->ClipAt(index);
}

Ref<AnimationClip> AnimatorOverrideController::GetClip(std::string_view originalName) const
{
    for (const auto& [original, replacement] : GetOverrides()) {
        if (original->name == originalName) {
            return replacement ? replacement : original;
        }
    }
    return nullptr;
}

bool AnimatorOverrideController::SetClip(std::string_view originalName, const Ref<AnimationClip>& replacement)
{
    bool isKnown = false;
    for (size_t index = 0; index < _replacements.size(); ++index) {
        // The search goes on after a match, for several places may hold clips of one name and each
        // is replaced. A null clip has no name to match.
        if (_graph->clips[index] && _graph->clips[index]->name == originalName) {
            _replacements[index] = replacement;
            isKnown = true;
        }
    }
    ClipsReplaced();
    return isKnown;
}

std::vector<AnimatorOverrideController::ClipOverride> AnimatorOverrideController::GetOverrides() const
{
    std::vector<ClipOverride> overrides;
    for (size_t index = 0; index < _replacements.size(); ++index) {
        if (_graph->clips[index]) {
            overrides.emplace_back(_graph->clips[index], _replacements[index]);
        }
    }
    return overrides;
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipOverride>& overrides)
{
    for (const auto& [original, replacement] : overrides) {
        SetClip(original->name, replacement);
    }
}

void AnimatorOverrideController::SetBase(const Ref<AnimatorController>& base)
{
    _graph = &base->Graph();
    const auto* other = Cast<AnimatorOverrideController>(base);
    // A copy, so later changes to the other controller do not show here. It fits because both have
    // the same graph.
    _replacements = other ? other->_replacements : std::vector<Ref<AnimationClip>>(_graph->clips.size());
    ClipsReplaced();
}

void AnimatorOverrideController::SetClips(const OrderedMap<std::string, Ref<AnimationClip>>& replacements)
{
    for (const auto& [originalName, replacement] : replacements) {
        // Replacements made before the unknown name stay in place.
        if (!SetClip(originalName, replacement)) {
            throw KeyNotFoundError(fmt::format("The graph plays no clip named '{}'", originalName));
        }
    }
}

} // namespace Engine
