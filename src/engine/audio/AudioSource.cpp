/*
 * Drives one mixer voice on behalf of a scene component. Play either lifts the pause from the
 * current voice or goes through PlayDelayed, which ends the old voice before it asks the mixer for
 * a new one. The public fields reach the voice only through UpdateVoice, at the start and again at
 * each late update, so changes to volume, pitch, loop or place are heard while the clip plays.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"

namespace Engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type)
{
    type.Field("clip", &AudioSource::clip);
    type.Field("bus", &AudioSource::bus);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("spatialBlend", &AudioSource::spatialBlend);
    type.Field("maxDistance", &AudioSource::maxDistance);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play()
{
    // A clip swapped during the pause does not match, so Play starts the new one instead.
    if (IsPaused() && _playedClip == clip) {
        _voice->isPaused = false;
    } else {
        PlayDelayed(0);
    }
}

void AudioSource::PlayDelayed(float seconds)
{
    // This comes before the check, so a call without a clip still ends the earlier sound.
    Stop();
    if (!clip || !IsActiveAndEnabled()) {
        return;
    }
    _playedClip = clip;
    _voice = Global<AudioMixer>().Play(clip);
    _voice->bus = &Global<AudioMixer>().Bus(bus);
    _voice->delay = seconds;
    // Gives the voice its volume and pitch now rather than at the next late update.
    UpdateVoice();
}

void AudioSource::Pause()
{
    if (_voice) {
        _voice->isPaused = true;
    }
}

void AudioSource::Stop()
{
    if (const Ref<Voice> voice = std::exchange(_voice, nullptr)) {
        voice->Stop();
    }
}

void AudioSource::SetClipTime(float seconds)
{
    if (_voice) {
        _voice->SetTime(seconds);
    }
}

void AudioSource::OnEnable()
{
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::UpdateVoice()
{
    if (!IsUnderWay()) {
        return;
    }
    _voice->volume = volume;
    _voice->pitch = pitch;
    _voice->isLooping = loop;

    const AudioListener* listener = spatialBlend > 0 ? AudioListener::Current() : nullptr;
    if (listener) {
        const Vector3 offset = GetTransform().Position() - listener->GetTransform().Position();
        // With a maxDistance of 500, a source 125 away has a nearness of 0.75, and a blend of 0.5
        // then scales the volume by 0.875.
        const float nearness = 1 - Math::InverseLerp(0.0f, maxDistance, Math::Length(offset));
        _voice->volume *= Math::Lerp(1.0f, nearness, spatialBlend);
        _voice->pan = spatialBlend * Math::Dot(Math::Normalize(offset), listener->GetTransform().Right());
    }
}

} // namespace Engine
