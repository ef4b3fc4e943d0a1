/*
 * Lists the fields of the sound settings for the type system and finds an audio source by its
 * configured name. Sounds refer to sources by name only, so the link is resolved when a sound
 * plays.
 */
#include "ai/runtime/perception/Audition.h"

#include "base/containers/Keys.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Quillon {

void AuditionSource::Describe(TypeBuilder<AuditionSource>& type)
{
    // The compiler does not tie these texts to the members, so renaming a field means changing
    // both.
    type.Field("name", &AuditionSource::name);
    type.Field("autoGenerate", &AuditionSource::autoGenerate);
    type.Field("source", &AuditionSource::source);
    type.Field("mixerGroup", &AuditionSource::mixerGroup);
    type.Field("loop", &AuditionSource::loop);
    type.Field("spacialBlend", &AuditionSource::spacialBlend);
}

void LocomotionSFX::Describe(TypeBuilder<LocomotionSFX>& type)
{
    // Whether the layer, the pace or both pick the clip depends on the two listen flags in
    // Audition.
    type.Field("logicLayer", &LocomotionSFX::logicLayer);
    type.Field("paceId", &LocomotionSFX::paceId);
    type.Field("clip", &LocomotionSFX::clip);
    type.Field("volume", &LocomotionSFX::volume);
}

void AnimationSFX::Describe(TypeBuilder<AnimationSFX>& type)
{
    type.Field("animationName", &AnimationSFX::animationName);
    type.Field("clip", &AnimationSFX::clip);
    type.Field("loop", &AnimationSFX::loop);
    // Has to match the name of an entry in `auditionSource`, or playing the sound throws.
    type.Field("auditionSourceName", &AnimationSFX::auditionSourceName);
    type.Field("volume", &AnimationSFX::volume);
    type.Field("offset", &AnimationSFX::offset);
}

void CustomSFX::Describe(TypeBuilder<CustomSFX>& type)
{
    type.Field("clipId", &CustomSFX::clipId);
    type.Field("clip", &CustomSFX::clip);
    type.Field("auditionSourceName", &CustomSFX::auditionSourceName);
    type.Field("volume", &CustomSFX::volume);
    // Handed to the source as the delay when the sound is played.
    type.Field("offset", &CustomSFX::offset);
}

void Audition::Describe(TypeBuilder<Audition>& type)
{
    type.Field("auditionUpdateType", &Audition::auditionUpdateType);
    // The two ranges are inherited from AuditionRanges but are described here with the rest.
    type.Field("receptionRange", &Audition::receptionRange);
    type.Field("emissionRange", &Audition::emissionRange);
    type.Field("auditionSource", &Audition::auditionSource);
    type.Field("listenLogicLayers", &Audition::listenLogicLayers);
    type.Field("listenPace", &Audition::listenPace);
    type.Field("playAtStart", &Audition::playAtStart);
    type.Field("locomotionSFXSource", &Audition::locomotionSFXSource);
    type.Field("minLocomotionSpeed", &Audition::minLocomotionSpeed);
    type.Field("logicLayerChannel", &Audition::logicLayerChannel);
    type.Field("locomotionSFX", &Audition::locomotionSFX);
    type.Field("animationSFX", &Audition::animationSFX);
    type.Field("customSFX", &Audition::customSFX);
}

AudioSource& Audition::SourceNamed(std::string_view name) const
{
    // Searches from the back so that the later of two equal names wins: among "a", "b", "a", the
    // name "a" gives the third entry. The end test must therefore use rend().
    const auto found = std::ranges::find(auditionSource.rbegin(), auditionSource.rend(), name, &AuditionSource::name);
    if (found == auditionSource.rend()) {
        ThrowKeyNotFound(DescribeKey(name));
    }
    return *found->source;
}

} // namespace Quillon
