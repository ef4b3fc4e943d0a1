#pragma once

#include "base/math/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBus.h"

namespace Engine {

/// A number by which the game steers sound, either for one instance of an event or for all.
struct SoundParameter
{
    static void Describe(TypeBuilder<SoundParameter>& type);

    float minimum = 0;
    float maximum = 1;
    float initial = 0;

    /// Units a second at which the value follows a new target. 0 is at once.
    float seekSpeed = 0;
};

/// One of the voices that an event plays together.
struct SoundLayer
{
    static void Describe(TypeBuilder<SoundLayer>& type);

    /// Indices of the bank's clips. Each start picks one.
    std::vector<int> clips;
    float volume = 1;

    /// Each start is up to this share higher or lower, so that repeats do not sound alike.
    float pitchSpread = 0;
    /// Each start comes up to this many seconds late, so that starts of one frame, as of soldiers who fire together,
    /// strike apart rather than as one sound of their summed loudness.
    float delaySpread = 0;

    /// Factors on the volume, by the name of one of the event's parameters or of a global one.
    OrderedMap<std::string, Curve> volumeBy;
};

/// A sound as the game names it, by a path such as "event:/UI/Click".
class SoundEvent final : public Object
{
    DECLARE_TYPE(SoundEvent, Object);

public:
    static void Describe(TypeBuilder<SoundEvent>& type);

    std::string bus = "bus:/";
    bool isLooping = false;

    /// Seconds.
    float fadeOut = 0.1f;
    OrderedMap<std::string, SoundParameter> parameters;
    std::vector<SoundLayer> layers;
};

/// Events, buses and global parameters that are loaded together, with the clips that the events play.
///
/// Stored as a line of JSON, which also lists the size of each clip, followed by the clips' wave files.
class SoundBank final : public Object
{
    DECLARE_TYPE(SoundBank, Object);

public:
    static void Describe(TypeBuilder<SoundBank>& type);

    /// Throws a FormatError when the bytes are damaged. The clips keep the file, and play their samples in it.
    static Ref<SoundBank> FromFile(const Ref<const TextAsset>& file);
    std::string ToBytes() const;

    std::vector<std::string> buses;
    /// The level of each bus that the bank sets, by its path: one of `buses`.
    OrderedMap<std::string, float> levels;
    /// The buses that duck under another, by their paths: of `buses`.
    OrderedMap<std::string, SoundDuck> ducks;
    OrderedMap<std::string, SoundParameter> parameters;
    OrderedMap<std::string, Ref<SoundEvent>> events;
    std::vector<Ref<AudioClip>> clips;

private:
    void Validate() const;
};

} // namespace Engine
