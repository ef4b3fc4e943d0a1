#pragma once

#include "engine/animation/clips/AnimatedProperty.h"
#include "engine/animation/clips/AnimationEvent.h"
#include "engine/animation/clips/KeyCurve.h"
#include "engine/animation/clips/RootMotion.h"
#include "engine/assets/Asset.h"

namespace Engine {

struct AnimationTrack
{
    static void Describe(TypeBuilder<AnimationTrack>& type);

    PropertyPath property;
    KeyCurve curve;
};

/// Keyframes on the properties of an object and of those beneath it, with events and root motion.
///
/// Its operations take normalised times, in which 1 is one play. Beyond 0..1 a clip repeats or holds its end.
class AnimationClip final : public Asset
{
    DECLARE_TYPE(AnimationClip, Asset);

public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    /// The reader of ".clips" files, which hold a list of named clips.
    static AssetList Read(AssetFile file);

    /// Seconds, above zero.
    float Length() const { return _length; }
    void SetLength(float seconds);

    float SecondsAt(float time) const;
    RootMotion RootMotionBetween(float from, float to) const;

    /// Whether a play moves or turns the whole object at all. One that does not steps by exactly nothing.
    bool HasRootMotion() const { return !rootPosition.IsEmpty() || !rootYaw.IsEmpty(); }

    /// Visits, in the order met, the events that a play passes. One at `to` is left for the next stretch, unless it
    /// lies at the very end of the clip.
    void VisitEventsBetween(float from, float to, FunctionRef<void(const AnimationEvent&)> visit) const;

    bool loop = false;
    std::vector<AnimationTrack> tracks;

    /// In order of time.
    std::vector<AnimationEvent> events;

    /// Where the whole object has got to, in the frame that it had at the start, and how far it has turned right (x).
    KeyCurve rootPosition;
    KeyCurve rootYaw;

private:
    /// Cuts a play into stretches that each lie within 0..1.
    void VisitStretches(float from, float to, FunctionRef<void(float, float)> visit) const;

    float _length = 1.0f;
};

} // namespace Engine
