#pragma once

#include "base/types/Type.h"

namespace Engine {

class AnimatorParameters;

/// The share that one of a graph's clips has in a motion.
struct ClipShare
{
    int clip = 0;

    /// Its share of the pose. The shares of one motion add up to 1 at most.
    float weight = 1.0f;

    /// Its share of the root motion. This is not held to a sum, so that a blend moves exactly as far as it is told to.
    float travel = 1.0f;
};

/// What a state plays: nothing, a clip, or a blend of other motions, which all run at the same normalised time.
///
/// A blend over one parameter mixes the two children next to its value. A blend over two takes its children as
/// directions round an optional one at the origin, and mixes the origin with the two that enclose the point.
struct Motion
{
    static constexpr int NONE = -1;

    static void Describe(TypeBuilder<Motion>& type);

    /// Appends the clips that play with these parameters. Inline for a clip alone, which most states play every frame.
    void Share(const AnimatorParameters& parameters, std::vector<ClipShare>& shares, float weight = 1.0f,
               float travel = 1.0f) const
    {
        if (!children.empty()) {
            ShareBlend(parameters, shares, weight, travel);
        } else if (clip != NONE) {
            shares.push_back({clip, weight, travel});
        }
    }

    bool PlaysNothing() const { return clip == NONE && children.empty(); }

    /// An index into the graph's clips.
    int clip = NONE;

    int xParameter = NONE;
    int yParameter = NONE;

    /// Over one parameter, in rising order of `position.x`.
    std::vector<Motion> children;

    /// Where this motion lies in its parent's blend.
    Vector2 position;

private:
    void ShareBlend(const AnimatorParameters& parameters, std::vector<ClipShare>& shares, float weight,
                    float travel) const;
};

} // namespace Engine
