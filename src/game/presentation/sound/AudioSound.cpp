/*
 * Starts and stops one sound instance under the rules of its bus. A plain sound reads and updates
 * lastKey and eventCount on a bus it may share with others, while a cumulative one touches neither
 * and counts its users in _audioParameterValue, which it also sends to the event. A null instance
 * is skipped, so the bookkeeping goes on without it.
 */
#include "game/presentation/sound/AudioSound.h"

namespace Halberd {

AudioSound::AudioSound(std::string path, Ref<SoundInstance> eventInstance, Ref<AudioBus> audioBus)
    : path(std::move(path)), eventInstance(std::move(eventInstance)), audioBus(std::move(audioBus))
{
}

void AudioSound::Play()
{
    if (audioBus->lastKey == path) {
        return;
    }
    if (audioBus->concurentEventLimit > 0) {
        audioBus->StopAllEvent();
    }
    ++audioBus->eventCount;
    audioBus->Play(path);
    StartInstance();
}

void AudioSound::Stop()
{
    // With the key emptied the same path can play again; if it stayed, the next Play would return
    // early.
    audioBus->lastKey.clear();
    --audioBus->eventCount;
    StopInstance();
}

void AudioSound::SetVolume(float volume)
{
    _volume = volume;
    if (eventInstance) {
        eventInstance->volume = volume;
    }
}

void AudioSound::StartInstance()
{
    if (eventInstance) {
        eventInstance->Start();
    }
}

void AudioSound::StopInstance()
{
    if (eventInstance) {
        eventInstance->Stop(SoundStop::IMMEDIATE);
    }
}

CumulativeAudioSound::CumulativeAudioSound(std::string path, Ref<SoundInstance> eventInstance, Ref<AudioBus> audioBus,
                                           std::string parameterName)
    : AudioSound(std::move(path), std::move(eventInstance), std::move(audioBus)),
      audioParameterName(std::move(parameterName))
{
}

void CumulativeAudioSound::Play()
{
    if (_audioParameterValue <= 0) {
        StartInstance();
    }
    // Two Play calls give 1, then 2, with a single start; two Stop calls give 1, then 0 with the
    // stop.
    SetAudioParameterValue(_audioParameterValue + 1);
}

void CumulativeAudioSound::Stop()
{
    if (_audioParameterValue > 1) {
        SetAudioParameterValue(_audioParameterValue - 1);
    } else {
        StopForAll();
    }
}

void CumulativeAudioSound::StopForAll()
{
    SetAudioParameterValue(0);
    StopInstance();
}

void CumulativeAudioSound::SetAudioParameterValue(float value)
{
    _audioParameterValue = value;
    if (eventInstance) {
        eventInstance->parameters.Set(audioParameterName, value);
    }
}

} // namespace Halberd
