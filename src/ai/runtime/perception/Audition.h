#pragma once

#include "ai/navigation/ground/LogicLayerChannelEnum.h"
#include "ai/runtime/perception/UpdateMethod.h"
#include "ai/runtime/sensors/SensorRanges.h"
#include "base/types/Type.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Quillon {

/// One of an agent's audio sources, by which its sounds name it.
struct AuditionSource
{
    std::string name = "key";

    /// Has the audition module make `source`, as a child of the agent's scene object, with the three settings below.
    bool autoGenerate = false;
    Handle<AudioSource> source;

    /// The path of a sound bus.
    std::string mixerGroup = "bus:/";
    bool loop = true;
    /// 1 is fully positional, 0 flat.
    float spacialBlend = 1.0f;

    static void Describe(TypeBuilder<AuditionSource>& type);
};

/// The footsteps for one kind of ground at one pace.
struct LocomotionSFX
{
    /// The name of a layer effect.
    std::string logicLayer = "layer";
    int paceId = 0;
    Ref<AudioClip> clip;
    float volume = 1.0f;

    static void Describe(TypeBuilder<LocomotionSFX>& type);
};

/// A sound that plays when an animator state is entered.
struct AnimationSFX
{
    /// The state's full path.
    std::string animationName = "layer.animation";
    Ref<AudioClip> clip;
    bool loop = false;
    std::string auditionSourceName;
    float volume = 1.0f;
    /// A delay, in seconds.
    float offset = 0.0f;

    static void Describe(TypeBuilder<AnimationSFX>& type);
};

/// A sound that is played by name.
struct CustomSFX
{
    std::string clipId = "Key";
    Ref<AudioClip> clip;
    std::string auditionSourceName;
    float volume = 1.0f;
    /// A delay, in seconds.
    float offset = 0.0f;

    static void Describe(TypeBuilder<CustomSFX>& type);
};

/// An agent's ears and voice. Of two sources or sounds with one key, the later counts.
class Audition final : public Object, public AuditionRanges
{
    DECLARE_TYPE(Audition, Object);

public:
    UpdateMethod auditionUpdateType = UpdateMethod::ON_CALL;
    std::vector<AuditionSource> auditionSource;

    /// What chooses the footsteps: the ground under the agent, its pace, or both.
    bool listenLogicLayers = false;
    bool listenPace = false;

    /// Plays one of the custom sounds, chosen at random, when the agent joins its world.
    bool playAtStart = false;

    /// The name of the source that plays the footsteps.
    std::string locomotionSFXSource;
    float minLocomotionSpeed = 0.02f;
    LogicLayerChannelEnum logicLayerChannel = LogicLayerChannelEnum::SFX;

    std::vector<LocomotionSFX> locomotionSFX;
    std::vector<AnimationSFX> animationSFX;
    std::vector<CustomSFX> customSFX;

    static void Describe(TypeBuilder<Audition>& type);

    /// Throws KeyNotFoundError for an unknown name, and NullError for a source that is not there.
    AudioSource& SourceNamed(std::string_view name) const;
};

} // namespace Quillon
