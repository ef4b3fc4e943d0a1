#pragma once

#include "engine/animation/animator/AnimatorController.h"

namespace Engine {

/// A graph with some of its clips replaced, each found by the name of the original. Changes take hold at once in every
/// animator that plays it, and no state is lost.
class AnimatorOverrideController final : public AnimatorController
{
    DECLARE_TYPE(AnimatorOverrideController, AnimatorController);

public:
    /// An original clip and its replacement, which is null when there is none.
    using ClipOverride = std::pair<Ref<AnimationClip>, Ref<AnimationClip>>;

    static void Describe(TypeBuilder<AnimatorOverrideController>& type);

    AnimatorOverrideController() = default;

    /// Starts with the clips that `base` plays, so this also copies another override controller.
    explicit AnimatorOverrideController(const Ref<AnimatorController>& base);

    const AnimatorGraph& Graph() const override;
    AnimationClip* ClipAt(int index) const override;

    /// The clip that plays under this name, replaced or not. Null for an unknown name.
    Ref<AnimationClip> GetClip(std::string_view originalName) const;

    /// Null brings the original back. An unknown name changes nothing and gives false.
    bool SetClip(std::string_view originalName, const Ref<AnimationClip>& replacement);

    /// One pair for each clip of the graph.
    std::vector<ClipOverride> GetOverrides() const;
    void ApplyOverrides(const std::vector<ClipOverride>& overrides);

private:
    void SetBase(const Ref<AnimatorController>& base);

    /// Throws for an unknown name.
    void SetClips(const OrderedMap<std::string, Ref<AnimationClip>>& replacements);

    Ref<const AnimatorGraph> _graph;

    /// Parallel to the graph's clips.
    std::vector<Ref<AnimationClip>> _replacements;
};

} // namespace Engine
