#pragma once

#include "engine/audio/SoundInstance.h"
#include "game/presentation/sound/AudioBus.h"

namespace Halberd {

/// The one playable sound of an event path.
class AudioSound : public Object
{
public:
    /// Without an instance the sound keeps all its rules, in silence.
    AudioSound(std::string path, Ref<SoundInstance> eventInstance, Ref<AudioBus> audioBus);

    /// Does nothing when this is the last sound started on its bus, so that states can share one music.
    virtual void Play();
    virtual void Stop();

    /// Stops it however many have asked for it.
    virtual void StopForAll() { Stop(); }

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    const std::string path;
    const Ref<SoundInstance> eventInstance;
    const Ref<AudioBus> audioBus;

protected:
    void StartInstance();
    void StopInstance();

private:
    float _volume = 1;
};

/// A loop that plays while anybody uses it, such as the fire of an automatic weapon. A parameter of its event tells how
/// many do.
class CumulativeAudioSound final : public AudioSound
{
public:
    CumulativeAudioSound(std::string path, Ref<SoundInstance> eventInstance, Ref<AudioBus> audioBus,
                         std::string parameterName);

    void Play() override;
    void Stop() override;
    void StopForAll() override;

    float AudioParameterValue() const { return _audioParameterValue; }
    void SetAudioParameterValue(float value);

    const std::string audioParameterName;

private:
    float _audioParameterValue = 0;
};

} // namespace Halberd
