#pragma once

#include "engine/animation/clips/AnimationClip.h"

namespace Engine {

/// A clip whose tracks have been matched with the properties of one mixer.
struct BoundClip
{
    struct Channel
    {
        const AnimationTrack* track;
        int slot;

        /// For a rotation that holds one value throughout, its quaternion, so that it is not made again each frame.
        std::optional<Vector4> fixedTurn;

        /// For such a rotation laid on as a change, the turn that it made at the weight of these bits. A layer's
        /// weight seldom changes from one frame to the next.
        struct ScaledTurn
        {
            uint32_t weightBits;
            Quaternion turn;
        };
        mutable std::optional<ScaledTurn> scaledTurn;
    };

    Ref<AnimationClip> clip;
    std::vector<Channel> channels;
};

/// Blends clips, layer upon layer, and writes the result to the scene. Each property starts from its rest value, the
/// one that it had when a clip first reached it. It returns to that value, and is then left alone, when no clip plays
/// it.
class PoseMixer
{
public:
    /// Tracks that lead nowhere are left out. A mask names the only objects that count, each with all beneath it.
    BoundClip Bind(SceneObject& root, Ref<AnimationClip> clip, const std::vector<std::string>& mask = {});

    /// Gathers a clip for the next call of Override. What the weights lack of 1 is left to the layers below.
    void Gather(const BoundClip& bound, float time, float weight);

    /// Lays the gathered clips over the pose.
    void Override(float layerWeight);

    /// Takes the clip's values as changes: it moves, turns and scales the pose from where it is.
    void Add(const BoundClip& bound, float time, float weight);

    /// Writes the pose and begins the next.
    void Apply();

    /// Returns every property to rest and forgets it. The clips bound so far must not be used again.
    void Release();

private:
    struct Slot
    {
        AnimatedProperty property;
        Vector4 rest;
        Vector4 value;
        Vector4 gathered;
        float gatheredWeight = 0.0f;
        bool isDriven = false;
        bool wasDriven = false;
    };

    int SlotOf(const AnimatedProperty& property);

    /// A change of rotation at a weight. One that holds throughout is turned again only when the weight changes.
    static Quaternion ScaledTurnOf(const BoundClip::Channel& channel, float seconds, float weight);

    std::vector<Slot> _slots;
    std::vector<int> _gatheredSlots;
};

} // namespace Engine
